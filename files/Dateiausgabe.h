#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Writes the content to a temporary file in the same folder and renames it over the old
// file, so a failed write never leaves a half-written file. False on any error; the old file
// is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content);

// The temporary file beside path that WriteFileAtomically writes first: hidden, ending in
// ".tmp", and a name of its own on every call.
std::filesystem::path TemporaryName(const std::filesystem::path& path);

// The game's text files: every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// A text that must stay on its line: a line break inside it would shift all following lines.
std::string OneLine(std::string text);
