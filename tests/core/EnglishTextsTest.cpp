// The English game shows English everywhere: every text of the German table has an English
// text of its own that keeps the German one's place holders.

#include "AmericanEnglish.h"
#include "core/Texte.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// Texts that read the same in both languages.
const std::set<std::string> kSameInBothLanguages = {"Bank", "in", "&OK", "Name:", "%"};

// Both tables sit below the gap between the language bases.
constexpr int kLastOffset = kEnglish - kGerman - 1;

std::map<int, std::string> GermanTexts() {
    std::map<int, std::string> texts;
    for (int offset = 0; offset <= kLastOffset; ++offset)
        if (const std::string& text = LoadText(kGerman, offset); !text.empty())
            texts[offset] = text;
    return texts;
}

// "%1", "%#2", "%S"...: what the game fills in; a translation must keep every one of them.
std::multiset<std::string> PlaceHolders(const std::string& text) {
    static const std::regex placeHolder(R"(%#?[0-9A-Z])");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeHolder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// Letters and words that only a German text has.
bool LooksGerman(const std::string& text) {
    static const std::regex german(
        R"(ä|ö|ü|Ä|Ö|Ü|ß|\bTaler\b|\b(und|oder|nicht|Sie|Ihr|Ihre|der|das)\b)");
    return std::regex_search(text, german);
}

TEST(EnglishTextsTest, EveryGermanTextHasItsOwnEnglishText) {
    const auto german = GermanTexts();
    ASSERT_GT(german.size(), 300u) << "the German table was not read";
    for (const auto& [offset, text] : german) {
        const std::string& english = LoadText(kEnglish, offset);
        if (!kSameInBothLanguages.count(text)) {
            EXPECT_NE(english, text) << "offset " << offset << " is German in the English game";
        }
        EXPECT_FALSE(LooksGerman(english)) << "offset " << offset << ": " << english;
        EXPECT_EQ(PlaceHolders(english), PlaceHolders(text))
            << "offset " << offset << ": " << english;
    }
}

TEST(EnglishTextsTest, TheEnglishGameSpeaksAmericanEnglish) {
    for (int offset = 0; offset <= kLastOffset; ++offset) {
        const std::string& english = LoadText(kEnglish, offset);
        EXPECT_TRUE(BritishWords(english).empty()) << "offset " << offset << ": " << english;
    }
}

// Texts a player once met with a fault in them, each as it reads now.
TEST(EnglishTextsTest, MendedTextsReadAsMended) {
    const struct {
        int base;
        int offset;
        const char* text;
    } mended[] = {
        {kEnglish, 43, "Empty shop"},
        {kEnglish, 171, "Hardware shops"},
        {kEnglish, 173, "Music shops"},
        {kEnglish, 34, "Newsstand"},
        {kEnglish, 355, "Newsstand"},
        {kEnglish, 137, "Another one goes broke"},
        {kEnglish, 238, "Recycled paper"},
        {kEnglish, 583, "Rounds to sit out after three doubles in a row:"},
        {kGerman, 63, "Nachricht für"},
        {kGerman, 237, "Himmlisch"},
        {kGerman, 251, "Folgenden Betrag abheben:"},
        {kGerman, 302, "Preis für Katastrophenwarnungen:"},
    };
    for (const auto& m : mended)
        EXPECT_EQ(LoadText(m.base, m.offset), m.text) << m.offset;
    for (int offset = 0; offset <= kLastOffset; ++offset) {
        const std::string& german = LoadText(kGerman, offset);
        const std::string& english = LoadText(kEnglish, offset);
        // "muß" also finds "mußte"; no word boundary after the 'ß', whose bytes are no letters.
        static const std::regex oldSpelling(R"(\b(daß|muß|bißchen))");
        EXPECT_FALSE(std::regex_search(german, oldSpelling)) << "offset " << offset;
        EXPECT_EQ(german.find("  "), std::string::npos) << "offset " << offset;
        EXPECT_EQ(english.find("insurances"), std::string::npos) << "offset " << offset;
    }
}

TEST(EnglishTextsTest, NoEnglishTextWithoutAGermanOne) {
    for (int offset = 0; offset <= kLastOffset; ++offset)
        if (!LoadText(kEnglish, offset).empty()) {
            EXPECT_FALSE(LoadText(kGerman, offset).empty()) << "offset " << offset;
        }
}

// The checks must see the faults they are there for.
TEST(EnglishTextsTest, ChecksSeeGermanWordsAndLostPlaceHolders) {
    const struct {
        const char* text;
        bool german;
    } words[] = {
        {"Bargeld", false}, // a German word the list does not know passes; equality catches it
        {"Kündigen", true},
        {"1500 Taler", true},
        {"Sie sind dran.", true},
        {"Geld und Ehre", true},
        {"Stake the die for a dollar", false},
        {"W$1500", false},
        {"Standard", false},
    };
    for (const auto& w : words)
        EXPECT_EQ(LooksGerman(w.text), w.german) << w.text;
    EXPECT_EQ(PlaceHolders("Baut %#2 Stufen für %1 (%S, 50 %)"),
              (std::multiset<std::string>{"%#2", "%1", "%S"}));
    EXPECT_NE(PlaceHolders("Buys %S."), PlaceHolders("Buys %S for %1."));
}

} // namespace
