#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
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

// Files read again only when they change on disk: a mail card or a question is drawn on many
// turns, and the simulator plays hundreds of thousands of them.
class CTextCache {
public:
    // Nothing when the file cannot be read.
    const std::vector<std::string>* Lines(const std::filesystem::path& path);

private:
    struct CEintrag {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::vector<std::string> lines;
    };
    std::unordered_map<std::string, CEintrag> m_entries;
};
