#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// The largest file each reader takes. Every format but the question and mail files has a fixed
// number of short lines, so a file far beyond what the program writes is no file of the game;
// the question and mail limits leave room for forty times the shipped files.
inline constexpr std::uintmax_t kSavedGameBytes = 64 * 1024;
inline constexpr std::uintmax_t kConfigurationBytes = 64 * 1024;
inline constexpr std::uintmax_t kHighScoreBytes = 64 * 1024;
inline constexpr std::uintmax_t kSettingsBytes = 64 * 1024;
inline constexpr std::uintmax_t kQuestionFileBytes = 4 * 1024 * 1024;
inline constexpr std::uintmax_t kMailFileBytes = 512 * 1024;
// The log kept beside the autosave: a long game writes a few hundred kilobytes.
inline constexpr std::uintmax_t kAutosaveLogBytes = 32 * 1024 * 1024;

// The lines of a text file, or why it was not read.
struct CGeleseneZeilen {
    std::vector<std::string> lines;
    bool lastLineEnded = true; // false: the file stops inside its last line
    std::string error;         // empty when the file was read
    explicit operator bool() const { return error.empty(); }
};

// The game's text files: lines end in CR LF or LF; text that is not valid UTF-8 is read
// as Windows-1252 so files written on Windows still read. Lines are read whole. Only a regular
// file of at most maxBytes is read: a folder, a pipe, a device or a socket is refused without
// waiting for it, and nothing is thrown.
CGeleseneZeilen ReadTextLines(const std::filesystem::path& path, std::uintmax_t maxBytes);
// The same for content already in memory.
CGeleseneZeilen TextLines(const std::string& content);
std::vector<std::string> SplitLines(const std::string& content);

// Decimal number like the C library reads it: leading blanks and a sign, stops at the first
// other character; nothing readable gives 0. Values beyond the int range are clamped.
int ParseNumber(const std::string& text);

// Turns Windows-1252 text into UTF-8 unless it already is valid UTF-8.
std::string ToUtf8(const std::string& text);

// Lines of complete records of n lines each; what follows the last complete record is dropped.
int CompleteRecords(const std::vector<std::string>& lines, int linesPerRecord);

// Files read again only when they change on disk: a mail card or a question is drawn on many
// turns, and the simulator plays hundreds of thousands of them. Whether a file changed is asked
// of the disk at most once per `recheck`, so a file edited during a game is noticed then.
class CTextCache {
public:
    using CClock = std::function<std::chrono::steady_clock::time_point()>;

    explicit CTextCache(std::chrono::steady_clock::duration recheck = std::chrono::seconds(1),
                        CClock clock = std::chrono::steady_clock::now);

    // Nothing when the file cannot be read or is larger than maxBytes.
    const std::vector<std::string>* Lines(const std::filesystem::path& path,
                                          std::uintmax_t maxBytes);

private:
    struct CEintrag {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::uintmax_t maxBytes = 0;
        std::chrono::steady_clock::time_point checked;
        std::vector<std::string> lines;
    };
    std::chrono::steady_clock::duration m_recheck;
    CClock m_clock;
    std::unordered_map<std::string, CEintrag> m_entries;
};
