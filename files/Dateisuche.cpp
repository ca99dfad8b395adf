#include "files/Dateisuche.h"

#include <algorithm>
#include <cctype>

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::filesystem::path FindFile(const std::vector<std::filesystem::path>& dataDirs,
                               const std::string& name) {
    std::error_code ec;
    const std::filesystem::path path(name);
    // A configuration carried over from Windows names files like "C:\Spiele\Fragen.kxf":
    // where that path does not exist here, the file name alone is looked up.
    const size_t backslash = name.rfind('\\');
    if (backslash != std::string::npos && !std::filesystem::exists(path, ec))
        return FindFile(dataDirs, name.substr(backslash + 1));
    if (name.empty() || path.has_parent_path())
        return path;
    std::vector<std::filesystem::path> dirs{"."};
    dirs.insert(dirs.end(), dataDirs.begin(), dataDirs.end());
    for (const auto& dir : dirs)
        if (std::filesystem::exists(dir / path, ec))
            return dir == "." ? path : dir / path;
    // Names are matched like on the system the game came from: "fragen.kxf" finds "Fragen.kxf".
    for (const auto& dir : dirs)
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (EqualsIgnoringCase(entry.path().filename().string(), name))
                return entry.path();
    return path;
}
