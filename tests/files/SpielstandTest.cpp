/*
 * Tests reading, writing, refusing and mending a saved game of 986 text lines: four player blocks
 * of 16 lines, forty field blocks of 23 lines, then the current player and the ignorance pot (64 +
 * 920 + 2 = 986). CHandSpielstand builds those lines in file order, and HandWrittenGame fills it
 * with one known game. The fixture opens a fresh document in SetUp and writes the lines with CRLF
 * endings into a temporary folder. Parameter tables overwrite single lines, addressed by the
 * 0-based indices from PlayerLine, FieldLine and kCurrentLine. They then check that the load is
 * refused, that derived values are mended, or that a path holding no saved game is turned away
 * with its reason.
 */
#include "files/Spielstand.h"

#include "TestPaths.h"
#include "Testordner.h"
#include "core/KontorixDoc.h"
#include "core/Pruefung.h"
#include "core/texts/Dateien.h"
#include "files/Konfiguration.h"
#include "files/Textdatei.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Index of a line in a saved game (line numbers from 1 within a player or field block).
constexpr size_t PlayerLine(int player, int line) {
    return 16 * player + line - 1;
}
constexpr size_t FieldLine(int field, int line) {
    return 64 + 23 * field + line - 1;
}
// 984 = 64 + 23 * 40 is the index right after the last field block. The ignorance pot follows on
// the 986th line.
constexpr size_t kCurrentLine = 984;

// Builds a saved game line by line in the order of the file, by hand.
class CHandSpielstand {
public:
    // The values are pushed as given and their count is not checked. Every caller must pass
    // exactly fifteen, or later blocks drift away from the indices PlayerLine computes.
    void Player(const std::string& name, std::vector<int> fifteen) {
        lines.push_back(name);
        for (int v : fifteen)
            lines.push_back(std::to_string(v));
    }
    // Writes one 23-line field block, with all insurance flags zero by default. Only five prices
    // and five yields are written, as in the loader's file, so the sixth of each never appears
    // here.
    void Field(const std::array<int, 5>& prices, const std::array<int, 5>& yields, int owner,
               int level, int pieces, const std::array<int, 10>& insured = {}) {
        for (int v : prices)
            lines.push_back(std::to_string(v));
        for (int v : yields)
            lines.push_back(std::to_string(v));
        for (int v : {owner, level, pieces})
            lines.push_back(std::to_string(v));
        for (int v : insured)
            lines.push_back(std::to_string(v));
    }
    // Copies the first five prices and yields of field i from FieldData. The block matches the
    // catalogue unless owner, level or pieces are given.
    void CatalogueField(int i, int owner = -1, int level = 0, int pieces = 0) {
        const auto& data = FieldData(i);
        Field({data.prices[0], data.prices[1], data.prices[2], data.prices[3], data.prices[4]},
              {data.yields[0], data.yields[1], data.yields[2], data.yields[3], data.yields[4]},
              owner, level, pieces);
    }
    std::vector<std::string> lines;
};

// A game in the large layout: Anna owns fields 1 and 3 (price of 3 changed to 1600), Bodo owns
// field 5 at stage 3 with flood insurance and sits out, Carla went bankrupt, Anna's and Dieter's
// pieces stand on field 5 (screen position 303, 583), Dieter has the turn.
std::vector<std::string> HandWrittenGame() {
    // The byte-for-byte test below shows that every number here is one the loader keeps or derives
    // unchanged. This includes the credit lines, 3600 for player 0 and 6000 for player 1, and the
    // screen pair 303, 583 for field 5.
    CHandSpielstand s;
    //        takes in   cash    deposit credit wealth  x    y    pos comp panel    home     out
    s.Player("Anna Berger", {1, 1, 12000, 5000, 3600, 40000, 303, 583, 5, 0, 700, 5, 700, 35, 0});
    // The position -1 is the lowest one the loader accepts. The x, y pair 700, 135 repeats the
    // home pair near the end, and the final 2 is the rounds to sit out.
    s.Player("Bodo", {1, 1, -800, 0, 6000, 21000, 700, 135, -1, 1, 700, 105, 700, 135, 2});
    // The second value 0 puts player 2 out of the game while still taking part. The mending cases
    // use this for fields such a player might own and for a turn that lands on them.
    s.Player("Carla", {1, 0, 0, 0, 0, 0, 700, 235, -1, 1, 700, 205, 700, 235, 0});
    s.Player("Dieter", {1, 1, 30000, 0, 0, 30000, 303, 583, 5, 0, 700, 305, 700, 335, 0});
    // Every field not named here is copied from the catalogue with owner -1, level 0 and no
    // pieces.
    for (int i = 0; i < kFieldCount; ++i) {
        if (i == 1)
            s.CatalogueField(1, 0);
        else if (i == 3)
            s.Field({1600, 800, 900, 1000, 1300}, {500, 550, 600, 650, 900}, 0, 0, 0);
        else if (i == 5)
            s.Field({6000, 4000, 5000, 5500, 6000}, {2000, 2000, 2000, 1600, 4800}, 1, 3, 2,
                    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        else
            s.CatalogueField(i);
    }
    s.lines.push_back("3");    // Dieter's turn
    s.lines.push_back("4500"); // ignorance pot
    return s.lines;
}

// Each test gets its own temporary folder and a document opened by SetUp before the test body
// runs.
class SpielstandTest : public ::testing::Test {
protected:
    void SetUp() override { OpenDocument(doc); }

    std::filesystem::path File() const { return folder / "Partie.kxs"; }

    // Each change replaces the whole line at a 0-based index of HandWrittenGame before the file is
    // written, so several changes can hit one block. An index past 985 would be out of range.
    CDateiErgebnis LoadWith(std::vector<std::pair<size_t, std::string>> changes) {
        auto lines = HandWrittenGame();
        for (const auto& [index, text] : changes)
            lines[index] = text;
        WriteBytes(File(), Crlf(lines));
        return LoadGame(doc, File());
    }

    // Checks the state a refused load must leave: default first name, title "New game", no shop
    // sold, everyone active at home with 30000 cash. Callers set ignorancePot to a non-zero value
    // first, so a load that left the old document untouched fails the first check.
    void ExpectFreshGame() const {
        EXPECT_EQ(doc.ignorancePot, 0);
        EXPECT_EQ(doc.current, 0);
        EXPECT_EQ(doc.players[0].name, "Vezuv");
        EXPECT_EQ(doc.SoldShopCount(), 0);
        EXPECT_EQ(doc.title, "New game");
        for (const auto& p : doc.players) {
            EXPECT_TRUE(p.Active());
            EXPECT_EQ(p.position, kHome);
            EXPECT_EQ(p.cash, 30000);
        }
    }

    CTestordner folder;
    CKontorixDoc doc{CDokumentStart{folder.Path(), {}, kEnglish, true, 1}};
};

TEST_F(SpielstandTest, HandWrittenGameLandsInEveryMember) {
    WriteBytes(File(), Crlf(HandWrittenGame()));
    ASSERT_TRUE(LoadGame(doc, File()));

    const CSpieler& anna = doc.players[0];
    EXPECT_EQ(anna.name, "Anna Berger");
    EXPECT_EQ(anna.cash, 12000);
    EXPECT_EQ(anna.fixedDeposit, 5000);
    // The credit line is read back through CreditLimit. A mending case below shows that this value
    // is computed from owned fields, not taken from the file.
    EXPECT_EQ(doc.CreditLimit(0), 3600);
    EXPECT_EQ(anna.wealth, 40000);
    EXPECT_EQ(anna.position, 5);
    EXPECT_FALSE(anna.miesFace);
    const CSpieler& bodo = doc.players[1];
    EXPECT_TRUE(bodo.computer);
    EXPECT_EQ(bodo.cash, -800);
    EXPECT_EQ(bodo.roundsToSitOut, 2);
    EXPECT_TRUE(bodo.miesFace); // sits out
    EXPECT_FALSE(doc.players[2].inGame);
    EXPECT_TRUE(doc.players[2].takesPart);

    // Five prices, then five yields; the sixth of each stays the catalogue's.
    const auto& catalogue = FieldData(3);
    EXPECT_EQ(doc.fields[3].prices,
              (std::array<int, 6>{1600, 800, 900, 1000, 1300, catalogue.prices[5]}));
    EXPECT_EQ(doc.fields[3].yields,
              (std::array<int, 6>{500, 550, 600, 650, 900, catalogue.yields[5]}));
    EXPECT_EQ(doc.fields[5].owner, 1);
    EXPECT_EQ(doc.fields[5].level, 3); // the line before the pieces here (2)
    EXPECT_EQ(doc.PiecesOn(5), 2);
    EXPECT_TRUE(doc.fields[5].insured[0]);
    EXPECT_FALSE(doc.fields[5].insured[1]);
    EXPECT_EQ(doc.current, 3);
    EXPECT_EQ(doc.ignorancePot, 4500);
    EXPECT_EQ(doc.title, "Partie");
    // CheckInvariants yields nullopt when the loaded game breaks none of the rules it checks.
    EXPECT_EQ(CheckInvariants(doc), std::nullopt);
}

// Equal bytes mean the writer reproduces CRLF line ends and every derived value of the hand game
// exactly.
TEST_F(SpielstandTest, WritesTheHandWrittenGameBackByteForByte) {
    const std::string original = Crlf(HandWrittenGame());
    WriteBytes(File(), original);
    ASSERT_TRUE(LoadGame(doc, File()));
    const auto copy = folder / "Kopie.kxs";
    ASSERT_TRUE(SaveGame(doc, copy));
    EXPECT_EQ(ReadBytes(copy), original);
    // The hand-built game must have kSavedGameLines lines, the count the loader demands.
    EXPECT_EQ(SplitLines(original).size(), static_cast<size_t>(kSavedGameLines));
}

// Changes values spread over players and fields of the fresh document, confirms they form a valid
// game, then loads the saved file into a second, separately opened document.
TEST_F(SpielstandTest, RoundTripGivesBackTheSameGame) {
    doc.players[0].name = "Vezuv der Große";
    doc.players[2].computer = true;
    doc.players[3].takesPart = doc.players[3].inGame = false;
    doc.fields[26].owner = 2;
    doc.fields[27].owner = 2;
    doc.fields[26].level = 3;
    doc.fields[27].prices = {7000, 1, 2, 3, 4, 5};
    doc.fields[27].yields = {10, 20, 30, 40, 50, 60};
    doc.fields[26].insured[9] = true;
    doc.players[2].cash = -9000;
    doc.players[2].wealth = 123456;
    doc.players[1].fixedDeposit = 777;
    doc.players[1].position = 30;
    doc.current = 2;
    doc.ignorancePot = 31000;
    ASSERT_EQ(CheckInvariants(doc), std::nullopt);
    ASSERT_TRUE(SaveGame(doc, File()));

    CKontorixDoc other(CDokumentStart{folder.Path(), {}, kEnglish, true, 9});
    OpenDocument(other);
    ASSERT_TRUE(LoadGame(other, File()));
    // Comparing SavedGameLines covers every written value. The checks after it cover a non-ASCII
    // name and the sixth stage price and yield, which the file leaves out.
    EXPECT_EQ(SavedGameLines(other), SavedGameLines(doc));
    EXPECT_EQ(other.players[0].name, "Vezuv der Große");
    EXPECT_EQ(other.fields[27].prices[4], 4);
    // The last stage's price and yield are not in the file: the catalogue's come back.
    EXPECT_EQ(other.fields[27].prices[5], FieldData(27).prices[5]);
    EXPECT_EQ(other.fields[27].yields[5], FieldData(27).yields[5]);
}

// Configuration values and per-turn counters are not part of a saved game. Loading must reset the
// counters and marks, and must take the configuration back from disk, overriding what was set
// after it was written.
TEST_F(SpielstandTest, LoadingStartsFromAFreshGameAndTheConfiguration) {
    doc.configDir = folder.Path();
    doc.players[0].wealthCap = 60000;
    doc.players[1].questionFile = "eigene.kxf";
    ASSERT_TRUE(WriteConfiguration(doc));
    doc.players[1].wealthCap = 1;
    doc.players[1].questionFile = "andere.kxf";
    doc.players[0].doublesInARow = 2;
    doc.players[0].insurancePause = 3;
    doc.players[0].MarkTradeAttempted(9);
    doc.fields[9].marked = true;

    WriteBytes(File(), Crlf(HandWrittenGame()));
    ASSERT_TRUE(LoadGame(doc, File()));
    // Player 1 gets the 60000 set on player 0 before the configuration was written, not the 1 set
    // on player 1 afterwards.
    EXPECT_EQ(doc.players[1].wealthCap, 60000);
    EXPECT_EQ(doc.players[1].questionFile, "eigene.kxf");
    EXPECT_EQ(doc.players[0].doublesInARow, 0);
    EXPECT_EQ(doc.players[0].insurancePause, CSpieler::kInsurancePause);
    EXPECT_FALSE(doc.players[0].TradeAttempted(9));
    EXPECT_FALSE(doc.fields[9].marked);
}

// One refusal case: a label used as the test name and the lines to overwrite.
struct CVerweigerung {
    const char* what;
    std::vector<std::pair<size_t, std::string>> changes;
};

class SpielstandVerweigerungTest : public SpielstandTest,
                                   public ::testing::WithParamInterface<CVerweigerung> {};

// LoadGame replaces the game even on refusal: the pot of 999 must be gone and a fresh game in its
// place.
TEST_P(SpielstandVerweigerungTest, RefusesTheFileAndKeepsTheFreshGame) {
    doc.ignorancePot = 999;
    const auto result = LoadWith(GetParam().changes);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, kLoadMessage);
    ExpectFreshGame();
}

// Refused before anything is applied: a game in progress keeps every value.
TEST_P(SpielstandVerweigerungTest, RefusedLinesLeaveTheGameInProgressAsItWas) {
    // ApplySavedGame takes the lines directly, without a file. The hand game is applied first and
    // then altered so the state matches no file. A refused apply must leave SavedGameLines exactly
    // as before.
    ASSERT_TRUE(ApplySavedGame(doc, HandWrittenGame()));
    doc.ignorancePot = 777;
    doc.current = 1;
    doc.players[0].cash = 4321;
    doc.fields[3].level = 2;
    const auto before = SavedGameLines(doc);
    auto lines = HandWrittenGame();
    for (const auto& [index, text] : GetParam().changes)
        lines[index] = text;
    EXPECT_FALSE(ApplySavedGame(doc, lines));
    EXPECT_EQ(SavedGameLines(doc), before);
}

// Each case either puts one value outside its range or makes a sum pass INT_MAX (2147483647).
// Player 0's cash of 2147481000 plus credit 3600 gives 2147484600, and a deposit of 2147470000
// plus cash 12000 and credit 3600 gives 2147485600. "nobody plays" clears the in-game line of
// players 0 and 3 and the takes-part line of player 1, while player 2 is already out.
const std::vector<CVerweigerung> kVerweigerungen = {
    {"position beyond the board", {{PlayerLine(0, 10), "40"}}},
    {"position before home", {{PlayerLine(3, 10), "-2"}}},
    {"owner who is no player", {{FieldLine(1, 11), "4"}}},
    {"owner below nobody", {{FieldLine(4, 11), "-2"}}},
    {"level beyond the last stage", {{FieldLine(5, 12), "6"}}},
    {"negative level", {{FieldLine(5, 12), "-1"}}},
    {"current player beyond the last", {{kCurrentLine, "4"}}},
    {"negative current player", {{kCurrentLine, "-1"}}},
    {"nobody plays", {{PlayerLine(0, 3), "0"}, {PlayerLine(1, 2), "0"}, {PlayerLine(3, 3), "0"}}},
    {"negative price", {{FieldLine(8, 1), "-1"}}},
    {"negative yield", {{FieldLine(8, 10), "-5"}}},
    {"stage prices beyond any amount", {{FieldLine(8, 2), "2147483000"}}},
    {"visit fee beyond any amount", {{FieldLine(8, 9), "2147483000"}}},
    {"cash and credit beyond any amount", {{PlayerLine(0, 4), "2147481000"}}},
    {"cash, credit and deposit beyond any amount", {{PlayerLine(0, 5), "2147470000"}}},
    {"negative deposit", {{PlayerLine(1, 5), "-1"}}},
};

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// becomes '_'. For example, "cash, credit and deposit beyond any amount" turns into
// cash__credit_and_deposit_beyond_any_amount.
INSTANTIATE_TEST_SUITE_P(Werte, SpielstandVerweigerungTest, ::testing::ValuesIn(kVerweigerungen),
                         [](const auto& param) {
                             std::string name = param.param.what;
                             for (auto& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// One mending case: the lines to change and a check run on the loaded document.
struct CAusbesserung {
    const char* what;
    std::vector<std::pair<size_t, std::string>> changes;
    std::function<void(const CKontorixDoc&)> expect;
};

class SpielstandAusbesserungTest : public SpielstandTest,
                                   public ::testing::WithParamInterface<CAusbesserung> {};

// The load must succeed, the check must see the derived value rather than the written one, and the
// mended game must still pass CheckInvariants.
TEST_P(SpielstandAusbesserungTest, MendsWhatFollowsFromTheOtherValues) {
    ASSERT_TRUE(LoadWith(GetParam().changes));
    GetParam().expect(doc);
    EXPECT_EQ(CheckInvariants(doc), std::nullopt);
}

const std::vector<CAusbesserung> kAusbesserungen = {
    {"credit limit is the sum of the purchase prices",
     {{PlayerLine(0, 6), "99"}, {PlayerLine(3, 6), "5000"}},
     [](const CKontorixDoc& d) {
         // Writing 99 and 5000 changes nothing. Player 0 owns fields 1 and 3, with field 3 priced
         // at 1600, and player 3 owns no field, so that limit is 0.
         EXPECT_EQ(d.CreditLimit(0), 3600);
         EXPECT_EQ(d.CreditLimit(3), 0);
     }},
    {"pieces here are counted",
     {{FieldLine(5, 13), "0"}, {FieldLine(6, 13), "3"}},
     [](const CKontorixDoc& d) {
         // Players 0 and 3 stand on field 5, so its count is 2 whatever the file says. Field 6,
         // with nobody on it, gets 0.
         EXPECT_EQ(d.PiecesOn(5), 2);
         EXPECT_EQ(d.PiecesOn(6), 0);
     }},
    {"a special field has no owner",
     {{FieldLine(7, 11), "0"}, {FieldLine(7, 12), "3"}},
     [](const CKontorixDoc& d) {
         EXPECT_EQ(d.fields[7].owner, kNobody);
         EXPECT_EQ(d.fields[7].level, 0);
     }},
    {"a player out of the game owns nothing",
     {{FieldLine(9, 11), "2"}, {FieldLine(9, 12), "3"}},
     [](const CKontorixDoc& d) {
         // Owner 2 is out of the game, so the field goes back to nobody at stage 0. That player's
         // credit limit stays 0 because nothing is owned.
         EXPECT_EQ(d.fields[9].owner, kNobody);
         EXPECT_EQ(d.fields[9].level, 0);
         EXPECT_EQ(d.CreditLimit(2), 0);
     }},
    {"a shop without owner has no stages",
     {{FieldLine(4, 12), "4"}},
     [](const CKontorixDoc& d) { EXPECT_EQ(d.fields[4].level, 0); }},
    {"the turn passes from a player out of the game to the next",
     {{kCurrentLine, "2"}},
     [](const CKontorixDoc& d) { EXPECT_EQ(d.current, 3); }},
    {"the next player after the last is the first",
     {{kCurrentLine, "3"}, {PlayerLine(3, 2), "0"}},
     [](const CKontorixDoc& d) { EXPECT_EQ(d.current, 0); }},
    {"a player out of the game stands at home",
     {{PlayerLine(2, 10), "12"}, {PlayerLine(2, 8), "1"}},
     [](const CKontorixDoc& d) {
         // The written position 12 and x of 1 are replaced: the player goes home, x is written
         // back as 700 like the other home pairs, and nobody counts as standing on field 12.
         EXPECT_EQ(d.players[2].position, kHome);
         EXPECT_EQ(SavedGameLines(d)[PlayerLine(2, 8)], "700");
         EXPECT_EQ(d.PiecesOn(12), 0);
     }},
    {"negative rounds to sit out are none",
     {{PlayerLine(3, 16), "-3"}},
     [](const CKontorixDoc& d) {
         // A negative count is raised to 0, and with no rounds left to sit out, miesFace is false.
         EXPECT_EQ(d.players[3].roundsToSitOut, 0);
         EXPECT_FALSE(d.players[3].miesFace);
     }},
    {"screen positions come from the layout in use",
     {{PlayerLine(0, 8), "1"},
      {PlayerLine(0, 9), "2"},
      {PlayerLine(1, 14), "500"},
      {PlayerLine(1, 13), "80"},
      {PlayerLine(1, 8), "9999"}},
     [](const CKontorixDoc& d) {
         // Screen, panel and home coordinates are recomputed, so each of the five changed lines
         // gets back the hand game's value.
         const auto lines = SavedGameLines(d);
         EXPECT_EQ(lines[PlayerLine(0, 8)], "303"); // field 5
         EXPECT_EQ(lines[PlayerLine(0, 9)], "583");
         EXPECT_EQ(lines[PlayerLine(1, 14)], "700"); // the home
         EXPECT_EQ(lines[PlayerLine(1, 13)], "105"); // the panel's row
         EXPECT_EQ(lines[PlayerLine(1, 8)], "700");
     }},
};

INSTANTIATE_TEST_SUITE_P(Werte, SpielstandAusbesserungTest, ::testing::ValuesIn(kAusbesserungen),
                         [](const auto& param) {
                             std::string name = param.param.what;
                             for (auto& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Path of a file in the fuzz corpus for saved games, below the source directory.
std::filesystem::path Corpus(const std::string& name) {
    return std::filesystem::path(KONTORIX_SOURCE_DIR) / "fuzz" / "corpus" / "spielstand" / name;
}

// What is no saved game, or only part of one: refused with the load message and a reason that
// names the fault, without waiting for a pipe and without throwing.
struct CKeinSpielstand {
    // Label turned into the test name.
    const char* what;
    // Creates or names the path to load, given the test folder.
    std::function<std::filesystem::path(const CTestordner&)> make;
    // Fragment that must appear in the refusal reason.
    const char* reason;
};

class SpielstandKeinSpielstandTest : public SpielstandTest,
                                     public ::testing::WithParamInterface<CKeinSpielstand> {};

// The reason is matched as a substring, so it may say more than the fragment. On a mismatch the
// full reason is printed.
TEST_P(SpielstandKeinSpielstandTest, IsRefusedWithItsReasonAndLeavesTheFreshGame) {
    doc.ignorancePot = 999;
    const auto result = LoadGame(doc, GetParam().make(folder));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, kLoadMessage);
    EXPECT_NE(result.reason.find(GetParam().reason), std::string::npos) << result.reason;
    ExpectFreshGame();
}

// Each case gives a path without one complete saved game: a folder, a FIFO with no writer, a
// character device, an oversized file, cut corpus files and files cut by hand. Opening the FIFO
// for reading in the usual blocking way would wait for a writer, so this case passes only if the
// loader does not do that.
const std::vector<CKeinSpielstand> kKeineSpielstaende = {
    {"a folder",
     [](const CTestordner& f) {
         std::filesystem::create_directory(f / "Ordner.kxs");
         return f / "Ordner.kxs";
     },
     "a folder, not a file"},
    {"a pipe nobody writes to",
     [](const CTestordner& f) {
         ::mkfifo((f / "Rohr.kxs").c_str(), 0600);
         return f / "Rohr.kxs";
     },
     "a pipe, not a file"},
    {"a device", [](const CTestordner&) { return std::filesystem::path("/dev/zero"); },
     "a device, not a file"},
    {"a file larger than any saved game",
     [](const CTestordner& f) {
         // A valid game followed by kSavedGameBytes blanks is too large on size alone, even though
         // its first 986 lines are valid.
         WriteBytes(f / "Gross.kxs", Crlf(HandWrittenGame()) + std::string(kSavedGameBytes, ' '));
         return f / "Gross.kxs";
     },
     "such a file can hold"},
    {"cut off after line 500", [](const CTestordner&) { return Corpus("trunc-500.kxs"); },
     "500 lines, a saved game has 986"},
    {"cut off in the middle of a line",
     [](const CTestordner&) { return Corpus("trunc-bytes.kxs"); }, "line 494 is cut off"},
    {"the last line cut off",
     [](const CTestordner& f) {
         std::string text = Crlf(HandWrittenGame());
         // The file then ends without a line break, so the last line counts as cut off rather than
         // missing.
         text.resize(text.size() - 3); // "4500\r\n" becomes "450"
         WriteBytes(f / "Kurz.kxs", text);
         return f / "Kurz.kxs";
     },
     "line 986 is cut off"},
    {"one line short",
     [](const CTestordner& f) {
         auto lines = HandWrittenGame();
         // Dropping the ignorance pot leaves 985 complete lines.
         lines.pop_back();
         WriteBytes(f / "Kurz.kxs", Crlf(lines));
         return f / "Kurz.kxs";
     },
     "985 lines, a saved game has 986"},
};

INSTANTIATE_TEST_SUITE_P(Dateien, SpielstandKeinSpielstandTest,
                         ::testing::ValuesIn(kKeineSpielstaende), [](const auto& param) {
                             std::string name = param.param.what;
                             for (auto& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// The reason names the line, the value and the limit, so that two refusals tell apart.
TEST_F(SpielstandTest, ARefusedValueIsNamedWithItsLineAndLimit) {
    EXPECT_EQ(LoadWith({{PlayerLine(0, 10), "40"}}).reason, "line 10: position 40 outside -1..39");
    EXPECT_EQ(LoadWith({{FieldLine(5, 12), "6"}}).reason, "line 191: stage 6 outside 0..5");
    EXPECT_EQ(LoadWith({{kCurrentLine, "4"}}).reason, "line 985: current player 4 outside 0..3");
    EXPECT_EQ(LoadWith({{PlayerLine(1, 5), "-1"}}).reason, "line 21: fixed deposit -1 below 0");
}

// A name as long as the player setup takes stays whole; a longer one is cut there, and a tab or
// another control character would shift the columns of a list.
TEST_F(SpielstandTest, LoadedNamesAreCutToTheLengthTheSetupTakes) {
    auto lines = HandWrittenGame();
    lines[PlayerLine(0, 1)] = std::string(kMaxNameLength, 'a');
    lines[PlayerLine(1, 1)] = std::string(50000, 'b');
    lines[PlayerLine(2, 1)] = "Carla\tvon\x01Kontorien";
    // Two two-byte UTF-8 letters follow kMaxNameLength - 1 letters, and the cut keeps one of them.
    // The limit therefore counts characters and never splits one.
    lines[PlayerLine(3, 1)] = std::string(kMaxNameLength - 1, 'd') + "\xC3\xBC\xC3\xBC";
    WriteBytes(File(), Crlf(lines));
    ASSERT_TRUE(LoadGame(doc, File()));
    EXPECT_EQ(doc.players[0].name, std::string(kMaxNameLength, 'a'));
    EXPECT_EQ(doc.players[1].name, std::string(kMaxNameLength, 'b'));
    // The tab and the \x01 each become a blank.
    EXPECT_EQ(doc.players[2].name, "Carla von Kontorien");
    EXPECT_EQ(doc.players[3].name, std::string(kMaxNameLength - 1, 'd') + "\xC3\xBC");
}

TEST_F(SpielstandTest, ExtraLinesAtTheEndAreIgnored) {
    auto lines = HandWrittenGame();
    lines.insert(lines.end(), {"7", "Spielstand von Hand verlängert", ""});
    WriteBytes(File(), Crlf(lines));
    ASSERT_TRUE(LoadGame(doc, File()));
    EXPECT_EQ(doc.ignorancePot, 4500);
}

TEST_F(SpielstandTest, NamesWithBlanksLongNamesAndLineBreaksKeepTheLinesInStep) {
    doc.players[0].name = "Vezuv von und zu Kontorien";
    doc.players[1].name = std::string(kMaxNameLength, 'n');
    // A line break inside a name would add a line and shift every later value. The file still has
    // kSavedGameLines lines, and the break comes back as a blank.
    doc.players[2].name = "zwei\nZeilen";
    doc.ignorancePot = 77;
    ASSERT_TRUE(SaveGame(doc, File()));
    EXPECT_EQ(SplitLines(ReadBytes(File())).size(), static_cast<size_t>(kSavedGameLines));
    ASSERT_TRUE(LoadGame(doc, File()));
    EXPECT_EQ(doc.players[0].name, "Vezuv von und zu Kontorien");
    EXPECT_EQ(doc.players[1].name, std::string(kMaxNameLength, 'n'));
    EXPECT_EQ(doc.players[2].name, "zwei Zeilen");
    EXPECT_EQ(doc.ignorancePot, 77);
}

TEST_F(SpielstandTest, ReadsLineFeedsAndWindowsText) {
    auto lines = HandWrittenGame();
    // Lines end in a bare "\n", and the name holds the single byte 0xFC, which is not valid UTF-8.
    // The loader reads it as Windows text, giving the UTF-8 "Jürgen".
    lines[0] = "J\xFCrgen";
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    WriteBytes(File(), text);
    ASSERT_TRUE(LoadGame(doc, File()));
    EXPECT_EQ(doc.players[0].name, "Jürgen");
    EXPECT_EQ(doc.ignorancePot, 4500);
}

TEST_F(SpielstandTest, MissingFileLeavesTheFreshGame) {
    doc.ignorancePot = 5;
    // A missing file gets the load message and also resets the document, as the pot of 5 must
    // vanish.
    const auto result = LoadGame(doc, folder / "gibt es nicht.kxs");
    EXPECT_EQ(result.message, kLoadMessage);
    ExpectFreshGame();
}

TEST_F(SpielstandTest, FailedSaveReportsAndLeavesTheOldFileWhole) {
    const std::string original = Crlf(HandWrittenGame());
    WriteBytes(File(), original);
    {
        // Inside readOnly's scope SaveGame must report kSaveMessage. After the scope, the old file
        // must be unchanged and still the only entry in the folder.
        CSchreibschutz readOnly(folder.Path());
        EXPECT_EQ(readOnly.Run([&] { return SaveGame(doc, File()).message; }), kSaveMessage);
    }
    EXPECT_EQ(ReadBytes(File()), original);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Partie.kxs"});
}

TEST_F(SpielstandTest, SavingOverAFolderOrIntoNoFolderFails) {
    std::filesystem::create_directory(folder / "Ordner.kxs");
    EXPECT_EQ(SaveGame(doc, folder / "Ordner.kxs").message, kSaveMessage);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Ordner.kxs"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Ordner.kxs"}); // no temporary file left
    // A file in a missing subfolder and an empty path fail with the same message.
    EXPECT_EQ(SaveGame(doc, folder / "fehlt" / "P.kxs").message, kSaveMessage);
    EXPECT_EQ(SaveGame(doc, "").message, kSaveMessage);
}

TEST_F(SpielstandTest, AGameLoadedFromAFolderWithADotIsTitledByItsFileName) {
    // Only the file name gives the title; neither the dot in "Alt.1" nor the leading dot of
    // ".local" counts.
    const auto dotted = folder / ".local" / "Alt.1";
    std::filesystem::create_directories(dotted);
    WriteBytes(dotted / "P.kxs", Crlf(HandWrittenGame()));
    ASSERT_TRUE(LoadGame(doc, dotted / "P.kxs"));
    EXPECT_EQ(doc.title, "P");
}

TEST(TitleFromPath, IsTheFileNameBeforeItsLastDot) {
    // The title is the file name up to its last dot. Both slashes and backslashes end the folder
    // part, and a name with no dot or nothing before its dot gives an empty title.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/anna/Spiele/Partie1.kxs", "Partie1"},
        {"/home/anna/Alt.1/P.kxs", "P"},
        {"./Partie.kxs", "Partie"},
        {"/home/anna/.local/share/Partie.kxs", "Partie"},
        {"C:\\Spiele\\Partie1.kxs", "Partie1"},
        {"C:\\Alt.1\\P.kxs", "P"},
        {"P.kxs", "P"},
        {"/tmp/x.y.kxs", "x.y"},
        {"/home/anna/Alt.1/ohne Punkt", ""},
        {"ohne Punkt", ""},
        {"/home/anna/.kxs", ""},
        {"", ""},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(TitleFromPath(path), title) << path;
}

} // namespace
