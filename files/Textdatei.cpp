/*
 * Reads the game's text files into lines, turning Windows-1252 bytes into UTF-8 and refusing
 * anything that is not a regular file within a byte limit. ReadTextLines opens the file with
 * ReadContent, which enforces the limit as it reads, and then hands the bytes to TextLines, which
 * converts and splits them. ParseNumber and CompleteRecords work on the lines that result.
 * CTextCache sits in front of ReadTextLines, keeping each path's lines and reading the file again
 * only when its write time or size has changed.
 */
#include "files/Textdatei.h"

#include "core/Texte.h"
#include "files/Deskriptor.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Encodes one code point in one, two or three bytes; for example 0xE9 becomes 0xC3 0xA9. Codes of
// 0x800 or more take the three-byte form.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr unsigned kCp1252High[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

} // namespace

// Text that is already valid UTF-8 is returned unchanged, so converting a second time does
// nothing.
std::string ToUtf8(const std::string& text) {
    if (IsValidUtf8(text))
        return text;
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0xA0 up, like bytes below 0x80, keep their value as the code point; only
        // 0x80..0x9F go through the table.
        AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c);
    }
    return out;
}

// A final newline adds no empty line, because the loop stops once start reaches the end, and empty
// content gives no lines. "a\r\n\nb" gives "a", "" and "b", and only a CR at a line's end is
// dropped.
std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

namespace {

// Character and block devices both count as "a device"; any other type that is not a folder, pipe
// or socket falls through to the last text.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

std::string TooLarge(std::uintmax_t maxBytes) {
    return "larger than the " + std::to_string(maxBytes) + " bytes such a file can hold";
}

// Non-blocking open, so a pipe named instead of a file cannot hold the program in open(); the
// type is then checked on what was opened, not on a name that may have changed meanwhile.
CGeleseneZeilen ReadContent(const std::filesystem::path& path, std::uintmax_t maxBytes,
                            std::string& content) {
    CGeleseneZeilen result;
    const CDeskriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        result.error = std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = KindOf(info.st_mode) + ", not a file";
        return result;
    }
    // The size from fstat allows an early refusal without reading anything, and the read loop
    // below checks the limit again.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.error = std::to_string(info.st_size) + " bytes, " + TooLarge(maxBytes);
        return result;
    }
    // A file may grow while it is read, and some report no size at all: the limit holds for
    // what is read, not for what the size said.
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = std::strerror(errno);
            return result;
        }
        if (got == 0)
            break;
        // A file of exactly maxBytes is read in full; with a limit of 65536 and 65536 bytes
        // already held, any further byte refuses the file.
        if (content.size() + static_cast<size_t>(got) > maxBytes) {
            result.error = TooLarge(maxBytes);
            return result;
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    return result;
}

} // namespace

CGeleseneZeilen TextLines(const std::string& content) {
    CGeleseneZeilen result;
    result.lines = SplitLines(ToUtf8(content));
    // This is judged on the raw content before conversion, and empty content counts as ended.
    result.lastLineEnded = content.empty() || content.back() == '\n';
    return result;
}

CGeleseneZeilen ReadTextLines(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::string content;
    CGeleseneZeilen result = ReadContent(path, maxBytes, content);
    // On failure the result carries only the error and no lines.
    if (!result)
        return result;
    return TextLines(content);
}

// The value is held near INT_MAX + 1 so that "-2147483648" negates to exactly INT_MIN while
// "+2147483648" clamps to INT_MAX. For example, "  +12abc" gives 12 and "-" gives 0.
int ParseNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    return static_cast<int>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
}

// For example, seven lines at three per record give 2; a record length of zero or less gives 0.
int CompleteRecords(const std::vector<std::string>& lines, int linesPerRecord) {
    return linesPerRecord > 0 ? static_cast<int>(lines.size()) / linesPerRecord : 0;
}

// The clock can be replaced, so the recheck interval can be driven without waiting.
CTextCache::CTextCache(std::chrono::steady_clock::duration recheck, CClock clock)
    : m_recheck(recheck), m_clock(std::move(clock)) {}

const std::vector<std::string>* CTextCache::Lines(const std::filesystem::path& path,
                                                  std::uintmax_t maxBytes) {
    const auto now = m_clock();
    auto it = m_entries.find(path.string());
    // Within the recheck interval the disk is not asked at all, but a call with a different
    // maxBytes always goes on to check.
    if (it != m_entries.end() && it->second.maxBytes == maxBytes &&
        now - it->second.checked < m_recheck)
        return &it->second.lines;
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    // The size is not asked when the write time already failed. Either failure drops the entry, so
    // a file that has vanished is not served from the cache.
    const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    if (ec) {
        m_entries.erase(path.string());
        return nullptr;
    }
    // An unchanged write time and size only restart the interval, and the lines kept are reused.
    if (it != m_entries.end() && it->second.time == time && it->second.size == size &&
        it->second.maxBytes == maxBytes) {
        it->second.checked = now;
        return &it->second.lines;
    }
    auto file = ReadTextLines(path, maxBytes);
    if (!file) {
        m_entries.erase(path.string());
        return nullptr;
    }
    // The returned pointer points into the map entry, so a later call for the same path that reads
    // the file again or erases its entry changes or invalidates what it points to.
    auto& entry = m_entries[path.string()];
    entry = {time, size, maxBytes, now, std::move(file.lines)};
    return &entry.lines;
}
