/*
 * Turns a name from the game's settings into a path on this system: a bare name is looked for in
 * the current folder and then in each data folder, first exactly and then ignoring case.
 * FindPicture puts the English picture folder ahead of that search for shipped board pictures, and
 * CDateisuche keeps FindFile's answers per name.
 */
#include "files/Dateisuche.h"

#include "core/Layout.h"
#include "core/Texte.h"

#include <algorithm>
#include <cctype>

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The current folder, then the data folders.
std::vector<std::filesystem::path>
SearchFolders(const std::vector<std::filesystem::path>& dataDirs) {
    std::vector<std::filesystem::path> dirs{"."};
    dirs.insert(dirs.end(), dataDirs.begin(), dataDirs.end());
    return dirs;
}

} // namespace

std::filesystem::path FindFile(const std::vector<std::filesystem::path>& dataDirs,
                               const std::string& name) {
    std::error_code ec;
    const std::filesystem::path path(name);
    // A configuration carried over from Windows names files like "C:\Spiele\Fragen.kxf":
    // where that path does not exist here, the file name alone is looked up.
    const size_t backslash = name.rfind('\\');
    // A name ending in a backslash is thus looked up as the empty name and comes back empty.
    if (backslash != std::string::npos && !std::filesystem::exists(path, ec))
        return FindFile(dataDirs, name.substr(backslash + 1));
    // An empty name, or one that names a folder, comes back as given without any lookup.
    if (name.empty() || path.has_parent_path())
        return path;
    const auto dirs = SearchFolders(dataDirs);
    // The first exact match wins; in the current folder the bare name is returned, so the path
    // stays relative. A folder that cannot be listed is passed over in the case-blind pass below.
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

std::string PictureVariant(const std::string& name, bool safeColours, bool doubled) {
    // replace_extension() with no argument drops the extension: "Brett10.bmp" with neither flag
    // gives "Brett10.png", and "-safe" always comes before "@2x".
    const std::string stem = std::filesystem::path(name).replace_extension().string();
    return stem + (safeColours ? "-safe" : "") + (doubled ? "@2x" : "") + ".png";
}

namespace {

bool IsShippedBoardPictureOrVariant(const std::string& name) {
    if (IsShippedBoardPicture(name))
        return true;
    for (int pattern = 1; pattern <= kBoardPatternCount; ++pattern)
        for (const bool large : {false, true})
            for (const bool safe : {false, true})
                for (const bool doubled : {false, true})
                    if (name == PictureVariant(BoardPictureFor(pattern, large), safe, doubled))
                        return true;
    return false;
}

} // namespace

std::filesystem::path FindPicture(const std::vector<std::filesystem::path>& dataDirs,
                                  const std::string& name, int languageBase) {
    if (languageBase == kEnglish && IsShippedBoardPictureOrVariant(name)) {
        std::error_code ec;
        for (const auto& dir : SearchFolders(dataDirs)) {
            const auto english = dir / kEnglishPictureFolder / name;
            if (std::filesystem::exists(english, ec))
                return dir == "." ? english.lexically_relative(dir) : english;
            // A plain copy in a folder before any English one ends the detour, and FindFile then
            // returns that copy, since it searches the same folders in the same order.
            if (std::filesystem::exists(dir / name, ec))
                break;
        }
    }
    return FindFile(dataDirs, name);
}

CDateisuche::CDateisuche(std::chrono::steady_clock::duration recheck, CClock clock)
    : m_recheck(recheck), m_clock(std::move(clock)) {}

const std::filesystem::path& CDateisuche::Find(const std::vector<std::filesystem::path>& dataDirs,
                                               const std::string& name) {
    // Folders are compared by their exact spelling; any change to the list, its order included,
    // empties the cache.
    const bool sameDirs =
        std::equal(dataDirs.begin(), dataDirs.end(), m_dataDirs.begin(), m_dataDirs.end(),
                   [](const auto& a, const auto& b) { return a.native() == b.native(); });
    if (!sameDirs) {
        m_dataDirs = dataDirs;
        m_found.clear();
    }
    const auto now = m_clock();
    auto [it, added] = m_found.try_emplace(name);
    CFund& entry = it->second;
    std::error_code ec;
    // A known name is searched again once recheck has passed, or at once when the file it was
    // found as is gone. A name not found stays unfound until recheck passes; with one second, a
    // hit at 0.0 s asked for again at 0.5 s costs one exists check.
    if (added || now - entry.searched >= m_recheck ||
        (entry.exists && !std::filesystem::exists(entry.path, ec))) {
        entry.path = FindFile(dataDirs, name);
        entry.exists = std::filesystem::exists(entry.path, ec);
        entry.searched = now;
    }
    return entry.path;
}
