#include "files/Dateiausgabe.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// A name nobody else uses: two programs saving into the same folder never share it.
fs::path TemporaryName(const fs::path& path) {
    static std::mt19937_64 generator{std::random_device{}()};
    const auto tag = std::to_string(generator());
    std::string name = ".";
    name += path.filename().string();
    name += ".";
    name += tag;
    name += ".tmp";
    return path.parent_path() / name;
}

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
