#include "files/Dateiausgabe.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

// The counter keeps two names of this program apart, whichever threads ask; the clock and a
// fresh random draw keep them apart from another program saving into the same folder.
fs::path TemporaryName(const fs::path& path) {
    static std::atomic<unsigned long long> counter{0};
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::string name = ".";
    name += path.filename().string();
    name += ".";
    name += std::to_string(std::random_device{}());
    name += "-";
    name += std::to_string(ticks);
    name += "-";
    name += std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
    name += ".tmp";
    return path.parent_path() / name;
}

namespace {

bool WriteTemporary(const fs::path& temporary, const std::string& content) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close(); // flushes: a full medium shows here
    return !out.fail();
}

} // namespace

bool WriteFileAtomically(const fs::path& path, const std::string& content) {
    if (!path.has_filename())
        return false;
    const fs::path temporary = TemporaryName(path);
    std::error_code ec;
    if (WriteTemporary(temporary, content)) {
        fs::rename(temporary, path, ec);
        if (!ec)
            return true;
    }
    fs::remove(temporary, ec);
    return false;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string content;
    for (const auto& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content;
}

std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}
