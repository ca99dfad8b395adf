#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The game's text files: lines end in CR LF or LF; text that is not valid UTF-8 is read
// as Windows-1252 so files written on Windows still read. Lines are read whole.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);
std::vector<std::string> SplitLines(const std::string& content);

// Decimal number like the C library reads it: leading blanks and a sign, stops at the first
// other character; nothing readable gives 0. Values beyond the int range are clamped.
int ParseNumber(const std::string& text);

// Turns Windows-1252 text into UTF-8 unless it already is valid UTF-8.
std::string ToUtf8(const std::string& text);

// Lines of complete records of n lines each; what follows the last complete record is dropped.
int CompleteRecords(const std::vector<std::string>& lines, int linesPerRecord);
