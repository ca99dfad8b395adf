/*
 * Keeps each layer's includes inside the include paths by flagging any include line whose path
 * contains "..", whichever folder it would reach. The first test pins the pattern down on sample
 * lines. The second reads every line of every file under the layer folders and reports each
 * include that climbs out, together with its file.
 */
#include "TestPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

// An include whose path holds "..": from a layer's folder it reaches the folder of another
// layer past the link order, whichever layer that is.
bool ClimbsOut(const std::string& line) {
    // The ".." must sit inside the quoted or angled path. A comment that mentions ../README.md has
    // no #include and is not matched.
    static const std::regex climbing(R"(^\s*#\s*include\s*["<][^">]*\.\.)");
    // The plain search lets the many lines without ".." skip the regex.
    return line.find("..") != std::string::npos && std::regex_search(line, climbing);
}

TEST(LayerWallTest, AnIncludeThatClimbsOutOfItsFolderIsFound) {
    const struct {
        const char* line;
        bool climbs;
    } rows[] = {
        {R"(#include "../engine/Oberflaeche.h")", true},
        {R"(#include "core/../engine/Oberflaeche.h")", true},
        {R"(#include <core/../engine/Oberflaeche.h>)", true},
        {R"(  #  include "..\engine\Oberflaeche.h")", true},
        {R"(#include "engine/Oberflaeche.h")", false},
        {R"(#include <vector>)", false},
        {R"(// see "../README.md")", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ClimbsOut(row.line), row.climbs) << row.line;
}

TEST(LayerWallTest, NoLayerIncludesPastItsFolder) {
    const std::filesystem::path source(KONTORIX_SOURCE_DIR);
    int files = 0;
    for (const char* layer : {"core", "files", "ai", "engine", "models", "net", "ui"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / layer)) {
            if (!entry.is_regular_file())
                continue;
            ++files;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);)
                EXPECT_FALSE(ClimbsOut(line))
                    << entry.path().string() << ':' << ++number << ": " << line;
        }
    EXPECT_GT(files, 100) << "the source folders were not found";
}

} // namespace
