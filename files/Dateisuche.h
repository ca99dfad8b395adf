#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// A name without a folder: the current folder first, then the data folders. A name that is
// found nowhere comes back as it was given.
std::filesystem::path FindFile(const std::vector<std::filesystem::path>& dataDirs,
                               const std::string& name);

// The folder inside a data folder that holds the English versions of the pictures with words.
inline constexpr const char* kEnglishPictureFolder = "en";

// A picture in the game's language. In English a shipped board picture is looked for in the
// English picture folder of each search folder just before the name itself there, so a
// picture of the player's own in the current folder still comes first; a German game and
// every other name search as FindFile does.
std::filesystem::path FindPicture(const std::vector<std::filesystem::path>& dataDirs,
                                  const std::string& name, int languageBase);

// The name of a picture's variant, always a PNG: drawn in the colour-blind-safe colours
// ("-safe") and/or at twice the pixels for dense screens ("@2x", which Qt's image reader turns
// into the picture's pixel ratio). "Brett10.bmp" gives "Brett10-safe@2x.png".
std::string PictureVariant(const std::string& name, bool safeColours, bool doubled);

// FindFile that remembers where each name was found: a question or mail file is needed on many
// turns, and looking for a name in another case lists whole folders. A remembered file that is
// gone is looked for again at once; every name is looked for again once `recheck` has passed,
// so a file put into a folder that comes first is noticed then.
class CDateisuche {
public:
    using CClock = std::function<std::chrono::steady_clock::time_point()>;

    explicit CDateisuche(std::chrono::steady_clock::duration recheck = std::chrono::seconds(1),
                         CClock clock = std::chrono::steady_clock::now);

    // Valid until the next call.
    const std::filesystem::path& Find(const std::vector<std::filesystem::path>& dataDirs,
                                      const std::string& name);

private:
    struct CFund {
        std::filesystem::path path;
        bool exists = false;
        std::chrono::steady_clock::time_point searched;
    };

    std::chrono::steady_clock::duration m_recheck;
    CClock m_clock;
    std::vector<std::filesystem::path> m_dataDirs;
    std::unordered_map<std::string, CFund> m_found;
};
