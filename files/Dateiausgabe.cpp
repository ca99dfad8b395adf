#include "files/Dateiausgabe.h"

#include "files/Deskriptor.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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

// The file a name stands for: saving over a symbolic link writes where it points, so the link
// stays. A loop of links ends somewhere; the write then fails there.
fs::path FollowLinks(fs::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec)))
            break;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// One of our temporary files: ".<name>.<number>-<number>-<number>.tmp".
bool IsOurTemporary(const std::string& name) {
    const std::string suffix = ".tmp";
    if (name.size() < 1 + suffix.size() || name.front() != '.' || !name.ends_with(suffix))
        return false;
    const std::string stem = name.substr(1, name.size() - 1 - suffix.size());
    const auto dot = stem.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    int dashes = 0;
    bool digits = false;
    for (const char c : stem.substr(dot + 1)) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits = true;
        else if (c == '-' && digits && dashes < 2) {
            ++dashes;
            digits = false;
        } else
            return false;
    }
    return digits && dashes == 2;
}

// What a write cut short left behind (the program killed in the middle of a save). A temporary
// file younger than this may belong to a save in progress in another window.
constexpr auto kStaleAfter = std::chrono::minutes(2);

void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || !IsOurTemporary(it->path().filename().string()))
            continue;
        const auto written = it->last_write_time(entryError);
        if (!entryError && now - written > kStaleAfter)
            fs::remove(it->path(), entryError);
    }
}

bool WriteAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Written and on the disk before it gets the old file's name: after a power cut the name
// holds either the old content or the new, never an empty file. A file that is replaced keeps
// its permissions.
bool WriteTemporary(const fs::path& temporary, const fs::path& target, const std::string& content) {
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;
    const CDeskriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.Get() < 0)
        return false;
    if (replacing && ::fchmod(fd.Get(), mode) != 0)
        return false;
    return WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0;
}

// The rename itself is on the disk only once the folder is.
void SyncFolder(const fs::path& folder) {
    const CDeskriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

} // namespace

bool WriteFileAtomically(const fs::path& name, const std::string& content) {
    if (!name.has_filename())
        return false;
    const fs::path path = FollowLinks(name);
    RemoveStaleTemporaries(path.parent_path());
    const fs::path temporary = TemporaryName(path);
    std::error_code ec;
    if (WriteTemporary(temporary, path, content)) {
        fs::rename(temporary, path, ec);
        if (!ec) {
            SyncFolder(path.parent_path());
            return true;
        }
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
