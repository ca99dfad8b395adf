#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Writes the content to a temporary file in the same folder, puts it on the disk and renames it
// over the old file, so a failed write or a power cut never leaves a half-written file. False on
// any error; the old file is then untouched. The new file keeps the old one's permissions; over a
// symbolic link, the file it points to is written. Temporary files that a write cut short left
// in the folder (our names, older than two minutes) are removed.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content);

// The temporary file beside path that WriteFileAtomically writes first: hidden, ending in
// ".tmp", and a name of its own on every call.
std::filesystem::path TemporaryName(const std::filesystem::path& path);

// The game's text files: every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// A text that must stay on its line: a line break inside it would shift all following lines.
std::string OneLine(std::string text);
