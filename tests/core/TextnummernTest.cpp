/*
 * Ties the named text offsets in the core/texts headers to the German text table. Every named
 * offset must load a non-empty text, and no offset may carry two names. The runs of field, level,
 * disaster and chain names must start and end on known texts with no gap between. A chain number
 * off the table gives an empty name, and the layers must not call LoadText or TableMessage with a
 * bare number.
 */
#include "TestPaths.h"
#include "core/Katalog.h"
#include "core/KontorixDoc.h"
#include "core/Texte.h"
#include "core/texts/Brett.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::filesystem::path Source(const std::string& relative) {
    return std::filesystem::path(KONTORIX_SOURCE_DIR) / relative;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The named offsets as the area headers write them, name by value.
std::map<std::string, int> NamedOffsets() {
    // Only constants written exactly this way, with a decimal literal, are collected; an offset
    // computed from another constant is not seen.
    const std::regex constant(R"(inline constexpr int (k\w+) = (\d+);)");
    std::map<std::string, int> named;
    // directory_iterator does not descend into subfolders, so only headers directly in core/texts
    // are read.
    for (const auto& entry : std::filesystem::directory_iterator(Source("core/texts"))) {
        const std::string header = ReadFile(entry.path());
        for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it)
            named[(*it)[1]] = std::stoi((*it)[2]);
    }
    return named;
}

TEST(TextnummernTest, EveryNamedOffsetHasAGermanText) {
    const auto named = NamedOffsets();
    ASSERT_GT(named.size(), 100u) << "the header was not read";
    for (const auto& [name, offset] : named)
        EXPECT_FALSE(LoadText(kGerman, offset).empty()) << name << " = " << offset;
}

TEST(TextnummernTest, NoOffsetHasTwoNames) {
    std::map<int, std::string> byOffset;
    for (const auto& [name, offset] : NamedOffsets()) {
        // emplace leaves the map unchanged when the offset is already present, and the iterator
        // then points at the name found first.
        const auto [it, fresh] = byOffset.emplace(offset, name);
        EXPECT_TRUE(fresh) << offset << " is both " << it->second << " and " << name;
    }
}

struct CReihe {
    const char* what;
    int first;
    int last;
    std::string firstText;
    std::string lastText;
};

class TextReiheTest : public ::testing::TestWithParam<CReihe> {};

TEST_P(TextReiheTest, ARunOfTextsStartsAndEndsWhereItShould) {
    const CReihe& row = GetParam();
    EXPECT_EQ(LoadText(kGerman, row.first), row.firstText);
    EXPECT_EQ(LoadText(kGerman, row.last), row.lastText);
    // Every offset between the two ends must load some text, so a gap inside a run fails.
    for (int offset = row.first; offset <= row.last; ++offset)
        EXPECT_FALSE(LoadText(kGerman, offset).empty()) << offset;
}

// Chain numbers start at 1 and the other runs at 0, so the chain run ends at kChainCount itself.
INSTANTIATE_TEST_SUITE_P(
    Runs, TextReiheTest,
    ::testing::Values(CReihe{"Fields", FieldNameOffset(0), FieldNameOffset(kFieldCount - 1),
                             "Startfeld", "Schwärmer-Reisen"},
                      CReihe{"Levels", LevelNameOffset(0), LevelNameOffset(kTopLevel),
                             "Leeres Geschäft", "Nutzungsvertrag"},
                      CReihe{"Disasters", DisasterNameOffset(0),
                             DisasterNameOffset(kDisasterCount - 1), "Hochwasser",
                             "Wildgewordene Mieter"},
                      CReihe{"Chains", ChainNameOffset(1), ChainNameOffset(kChainCount),
                             "Apotheken", "Sanitärwaren"}),
    [](const auto& row) { return std::string(row.param.what); });

// The texts on either side of the chain names are no chain's name.
TEST(TextnummernTest, AChainNumberOffTheTableHasNoName) {
    const CKontorixDoc doc(CDokumentStart{{}, {}, kGerman, true, 1});
    EXPECT_EQ(doc.ChainName(1), "Apotheken");
    EXPECT_EQ(doc.ChainName(0), "");
    EXPECT_EQ(doc.ChainName(kChainCount + 1), "");
}

// Texts are asked for by name in the game's layers and the window, never by a bare number.
TEST(TextnummernTest, TheLayersAskForTextsByName) {
    // Matches a call whose arguments, before any nested bracket, hold a number that starts a word.
    // LoadText(kGerman, 42) is caught. In LoadText(kGerman, FieldNameOffset(3)) the search stops
    // at the inner bracket, and k12 has no word start before its digits.
    const std::regex bare(R"((LoadText|TableMessage)\([^()]*\b\d)");
    for (const char* layer : {"core", "files", "ai", "engine", "models", "ui"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Source(layer))) {
            const std::string text = ReadFile(entry.path());
            std::smatch found;
            EXPECT_FALSE(std::regex_search(text, found, bare))
                << entry.path() << ": " << found.str();
        }
    }
}

} // namespace
