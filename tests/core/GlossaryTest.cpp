/*
 * Checks that every word of a source file's name is either a German term from the first column of
 * GLOSSARY.md's tables or one of the English words listed here. Words splits a name into
 * lower-case words after spelling special letters out in ASCII. GlossaryTerms sends each table
 * row's first cell through the same splitter, so both sides are compared in the same form. Listed
 * lets a word of a name match a term that differs from it only by a common ending. The second test
 * walks the source folders and reports each unlisted word together with its file.
 */
#include "TestPaths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The words of a name in lower case, umlauts spelt out as file names spell them:
// "Spielleitung_Besuch" gives spielleitung and besuch, "CAusbauDlg" c, ausbau and dlg.
std::vector<std::string> Words(const std::string& name) {
    // Each entry's first string is a multi-byte sequence, compared byte for byte at the current
    // position. Its second string is the ASCII spelling put in its place, so the regex below,
    // which knows only ASCII letters, still sees one word.
    static const std::pair<std::string_view, std::string_view> kSpelt[] = {
        {"\xC3\xA4", "ae"}, {"\xC3\xB6", "oe"}, {"\xC3\xBC", "ue"}, {"\xC3\x84", "Ae"},
        {"\xC3\x96", "Oe"}, {"\xC3\x9C", "Ue"}, {"\xC3\x9F", "ss"}};
    std::string spelt;
    for (size_t i = 0; i < name.size();) {
        const auto umlaut = std::find_if(std::begin(kSpelt), std::end(kSpelt), [&](const auto& s) {
            return name.compare(i, s.first.size(), s.first) == 0;
        });
        if (umlaut != std::end(kSpelt)) {
            spelt += umlaut->second;
            i += umlaut->first.size();
        } else {
            spelt += name[i++];
        }
    }
    // Three alternatives, tried in order at each position. A run of capitals followed by a
    // capitalised word gives the run without its last capital, so XMLReader yields xml and reader.
    // One optional capital with lower-case letters or digits gives an ordinary word. Any other run
    // of capitals is taken whole. Underscores, spaces, backticks and brackets match nothing and so
    // only separate words.
    static const std::regex word("[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z0-9]+|[A-Z]+");
    std::vector<std::string> words;
    for (auto it = std::sregex_iterator(spelt.begin(), spelt.end(), word);
         it != std::sregex_iterator(); ++it) {
        std::string w = it->str();
        // Lower-casing after the split, not before, keeps the capitals the regex needs to find
        // where words begin.
        std::transform(w.begin(), w.end(), w.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        words.push_back(w);
    }
    return words;
}

// The words of the glossary's German column: the first cell of every row of its tables.
std::set<std::string> GlossaryTerms(const std::filesystem::path& glossary) {
    std::set<std::string> terms;
    std::ifstream in(glossary);
    for (std::string line; std::getline(in, line);) {
        // Only table rows start with a pipe, and the separator row under each header holds dashes
        // and is skipped. A header row is read like any other row.
        if (line.rfind("|", 0) != 0 || line.find("---") != std::string::npos)
            continue;
        // The cell runs from after the leading pipe up to the next pipe. For "| Buchung | booking
        // |", end is 10 and the substring is " Buchung ", whose only word is buchung. A row
        // without a second pipe gives the whole rest of the line.
        const size_t end = line.find('|', 1);
        for (const auto& w : Words(line.substr(1, end == std::string::npos ? end : end - 1)))
            terms.insert(w);
    }
    return terms;
}

// A word of a file name that the glossary lists, also in the plural or with an ending.
bool Listed(const std::set<std::string>& terms, const std::string& word) {
    // Tries each ending in both directions: the word plus the ending as a listed plural, or the
    // word minus the ending as a listed singular. With the term buchung, the word buchungen loses
    // en and matches. The size check keeps the stripped stem from being empty.
    for (const char* ending : {"", "e", "n", "en", "er", "s"}) {
        const std::string_view e(ending);
        if (terms.count(word + ending) || (word.size() > e.size() && word.ends_with(e) &&
                                           terms.count(word.substr(0, word.size() - e.size()))))
            return true;
    }
    return false;
}

// The English words of the file names: anything else in a name is a German word, which the
// glossary must list. A new English word goes here, a new German one into GLOSSARY.md.
constexpr std::array kEnglishWords{
    "accessible", "american",    "app",        "art",        "autosave", "bare",        "bass",
    "bench",      "bmp",         "board",      "buttons",    "card",     "cards",       "catalogue",
    "chart",      "check",       "checks",     "click",      "client",   "code",        "colour",
    "command",    "computer",    "conductor",  "connection", "content",  "context",     "debt",
    "deps",       "dialog",      "dice",       "die",        "disaster", "dlg",         "doc",
    "drawings",   "driver",      "drums",      "dsp",        "end",      "english",     "faces",
    "field",      "fields",      "file",       "files",      "frame",    "framing",     "front",
    "fuzz",       "game",        "games",      "geometry",   "glossary", "guard",       "help",
    "high",       "hint",        "history",    "host",       "icon",     "icons",       "info",
    "install",    "instruments", "jingles",    "join",       "keyboard", "kontorix",    "label",
    "labels",     "landing",     "language",   "layer",      "layout",   "leisure",     "limit",
    "link",       "load",        "loss",       "mail",       "main",     "map",         "markers",
    "markup",     "mastering",   "melody",     "midi",       "mixer",    "mnemonic",    "mode",
    "money",      "music",       "my",         "name",       "package",  "page",        "pane",
    "panel",      "parts",       "patterns",   "piano",      "picture",  "pictures",    "piece",
    "pieces",     "plain",       "portraits",  "preview",    "probe",    "property",    "protocol",
    "question",   "quiz",        "reader",     "recipes",    "refusal",  "report",      "rng",
    "save",       "scene",       "scenery",    "score",      "screen",   "screenshots", "seat",
    "setup",      "sharp",       "sheet",      "shots",      "sim",      "simulator",   "sound",
    "special",    "splash",      "start",      "startbench", "state",    "street",      "style",
    "suits",      "tempo",       "test",       "text",       "texts",    "things",      "token",
    "toolbar",    "topic",       "tournament", "turn",       "ui",       "undo",        "view",
    "vision",     "visit",       "voices",     "wall",       "wav",      "wave",        "window",
    "wnd",        "writer",      "xvfb"};

TEST(GlossaryTest, WordsOfANameAreFound) {
    EXPECT_EQ(Words("Spielleitung_Besuch"), (std::vector<std::string>{"spielleitung", "besuch"}));
    EXPECT_EQ(Words("MainFrameTest"), (std::vector<std::string>{"main", "frame", "test"}));
    // Backticks are not word characters and fall away. C comes out as a word of its own because Au
    // starts a new capitalised word.
    EXPECT_EQ(Words("`CAusbauDlg`"), (std::vector<std::string>{"c", "ausbau", "dlg"}));
    EXPECT_EQ(Words("Stärke (Leicht)"), (std::vector<std::string>{"staerke", "leicht"}));
    EXPECT_EQ(Words("board_labels_test"), (std::vector<std::string>{"board", "labels", "test"}));
    const std::set<std::string> terms{"buchung", "textnummer", "farbe"};
    for (const char* word : {"buchungen", "textnummern", "farben", "farbe"})
        EXPECT_TRUE(Listed(terms, word)) << word;
    // buch is a prefix of buchung, but neither buch plus an allowed ending nor buch minus one is a
    // term.
    EXPECT_FALSE(Listed(terms, "buch"));
}

// So that an English-speaking maintainer can read every file's name.
TEST(GlossaryTest, EveryGermanWordOfAFileNameIsListed) {
    const std::filesystem::path source(KONTORIX_SOURCE_DIR);
    const std::set<std::string> terms = GlossaryTerms(source / "GLOSSARY.md");
    // An unread glossary would give almost no terms, and stopping here gives one clear failure
    // instead of one per file.
    ASSERT_GT(terms.size(), 100u) << "the glossary was not read";
    int files = 0;
    for (const char* folder :
         {"core", "files", "ai", "engine", "models", "net", "ui", "tools", "tests"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            const auto& path = entry.path();
            const std::string ext = path.extension().string();
            // Only sources and scripts are checked. The folders' own names are never split.
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".sh"))
                continue;
            ++files;
            // The stem drops the extension, so board_labels_test.cpp is checked as board, labels
            // and test.
            for (const auto& word : Words(path.stem().string()))
                EXPECT_TRUE(Listed(terms, word) ||
                            std::find(kEnglishWords.begin(), kEnglishWords.end(), word) !=
                                kEnglishWords.end())
                    << path.lexically_relative(source).string() << ": '" << word
                    << "' is in neither GLOSSARY.md's German column nor the English words here";
        }
    // A walk that visits few files would pass without checking anything, so the count must clear a
    // floor.
    EXPECT_GT(files, 300) << "the source folders were not found";
}

} // namespace
