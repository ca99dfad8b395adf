#include "files/Konfiguration.h"

#include "Testordner.h"
#include "core/KontorixDoc.h"
#include "core/texts/Dateien.h"
#include "files/Textdatei.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

constexpr const char* kComment = "Kontorix für Windows 95/NT Initialisierungsdatei";

// A configuration written by hand, every value different from the default, so that a value
// read into the wrong member shows.
std::vector<std::string> HandWrittenLines() {
    std::vector<std::string> lines = {
        kComment,
        "Anna Berger",
        "1",
        "1",
        "0",
        "45000",
        "Fragen.kxf",
        "Bodo",
        "1",
        "1",
        "1",
        "30000",
        "eigene Fragen.kxf",
        "Carla",
        "0",
        "0",
        "1",
        "25000",
        "Questions.kxf",
        "Dieter",
        "1",
        "1",
        "1",
        "-500",
        "/home/dieter/quiz.kxf",
    };
    for (int f = 0; f < kFieldCount; ++f)
        lines.push_back("Klang" + std::to_string(f) + ".wav");
    const std::vector<std::string> rest = {
        "255",         // 66 board colour: red
        "0",           // 67 notice: computer visits a shop
        "12",          // 68 shops sold before building
        "DejaVu Sans", // 69 font
        "100",         "700", "1",
        "0",                            // 73 computer negotiates eagerly
        "4500",                         // 74 knowledge bonus
        "0",           "1",             // 75, 76 notices: start bonus, computer deposit
        "65280",                        // 77 card game colour: green
        "16711680",                     // 78 dice game colour: blue
        "1",           "1",   "0",      // 79..81 play fully, only when buying, music
        "Walzer.mid",                   // 82
        "0",                            // 83 sound on
        "5",                            // 84 insurance factor
        "0",                            // 85 notice: computer insurance
        "0",           "1",   "0", "1", // 86..89 deposits, insurance, disasters, income on vacation
        "7000",                         // 90 warnings price
        "0",                            // 91 notice: computer buys warnings
        "0",                            // 92 computers buy from players
        "4",                            // 93 board pattern
        "1",                            // 94 negotiation on vacation
        "250000",                       // 95 largest disaster amount
        "3500",                         // 96 default stake
        "0",                            // 97 stake limited to cash
        "1",           "2",   "3", "4", "5", "6", "7", "8", // 98..105 card values
        "900000",                                           // 106 wealth cap
        "1000",                                             // 107 language
        "3",                                                // 108 dice-game bank
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// Each test gets its own temporary folder and a document that looks there for its configuration.
// File() is the path in that folder that ReadConfiguration and WriteConfiguration use.
class KonfigurationTest : public ::testing::Test {
protected:
    // The document is opened before the test body writes or reads any file.
    void SetUp() override { OpenDocument(doc); }

    std::filesystem::path File() const { return folder / "Kontorix32.ini"; }

    // The file with one line replaced (line numbers as in the file, from 1).
    void WriteWith(int lineNumber, const std::string& text) {
        // Starts from the hand-written file, so only the replaced line differs from known values.
        // A lineNumber of 1 replaces the comment line.
        auto lines = HandWrittenLines();
        lines[lineNumber - 1] = text;
        WriteBytes(File(), Crlf(lines));
    }

    // What a new game does: a fresh game, then the configuration.
    CKonfigErgebnis NewGame() {
        // Resetting first matters: a member the read does not touch would otherwise still show the
        // state of an earlier step of the same test.
        doc.ResetGameState();
        return ReadConfiguration(doc);
    }

    // Declared before doc, so the folder exists when doc is built from its path, and doc is
    // destroyed before the folder.
    CTestordner folder;
    CKontorixDoc doc{CDokumentStart{folder.Path(), {}, kEnglish, true, 1}};
};

TEST_F(KonfigurationTest, HandWrittenFileLandsInEveryMember) {
    WriteBytes(File(), Crlf(HandWrittenLines()));
    const auto result = NewGame();

    EXPECT_EQ(result.outcome, EKonfiguration::Read);
    EXPECT_TRUE(result.file.ok);
    EXPECT_EQ(doc.players[0].name, "Anna Berger");
    EXPECT_EQ(doc.players[0].cash, 45000);
    EXPECT_EQ(doc.players[0].wealth, 45000);
    EXPECT_EQ(doc.players[1].questionFile, "eigene Fragen.kxf");
    EXPECT_TRUE(doc.players[1].computer);
    EXPECT_FALSE(doc.players[2].takesPart);
    EXPECT_FALSE(doc.players[2].inGame);
    EXPECT_EQ(doc.players[3].cash, -500);
    EXPECT_EQ(doc.players[3].questionFile, "/home/dieter/quiz.kxf");
    EXPECT_EQ(doc.fieldSounds[0], "Klang0.wav");
    EXPECT_EQ(doc.fieldSounds[39], "Klang39.wav");
    // Colour numbers keep red in the low byte: 255 gives {255,0,0}, 65280 gives {0,255,0} and
    // 16711680 gives {0,0,255}.
    EXPECT_EQ(doc.boardColour, (CFarbe{255, 0, 0}));
    EXPECT_EQ(doc.cardGameColour, (CFarbe{0, 255, 0}));
    EXPECT_EQ(doc.diceGameColour, (CFarbe{0, 0, 255}));
    EXPECT_EQ(doc.messages, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(doc.shopsSoldBeforeBuilding, 12);
    EXPECT_EQ(doc.messageFont.face, "DejaVu Sans");
    EXPECT_EQ(doc.messageFont.size, 100);
    EXPECT_EQ(doc.messageFont.weight, 700);
    EXPECT_EQ(doc.messageFont.italic, 1);
    EXPECT_FALSE(doc.computerNegotiatesEagerly);
    EXPECT_EQ(doc.knowledgeBonus, 4500);
    EXPECT_TRUE(doc.soundPlayFully);
    EXPECT_TRUE(doc.soundOnlyWhenBuying);
    EXPECT_FALSE(doc.backgroundMusic);
    EXPECT_EQ(doc.musicFile, "Walzer.mid");
    EXPECT_FALSE(doc.soundOn);
    EXPECT_EQ(doc.insuranceFactor, 5);
    EXPECT_FALSE(doc.depositsOn);
    EXPECT_TRUE(doc.insuranceOn);
    EXPECT_FALSE(doc.disastersOn);
    EXPECT_TRUE(doc.incomeOnVacation);
    EXPECT_EQ(doc.warningsPrice, 7000);
    EXPECT_FALSE(doc.computersBuyFromPlayers);
    EXPECT_EQ(doc.boardPattern, 4);
    EXPECT_TRUE(doc.negotiationOnVacation);
    EXPECT_EQ(doc.largestDisasterAmount, 250000);
    EXPECT_EQ(doc.defaultStake, 3500);
    EXPECT_FALSE(doc.stakeLimitedToCash);
    EXPECT_EQ(doc.cardValues, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (const auto& p : doc.players)
        EXPECT_EQ(p.wealthCap, 900000);
    EXPECT_EQ(doc.languageBase, kGerman);
    EXPECT_EQ(doc.diceBankSetting, 3);
}

// Passes only if every line read is written back in exactly the form it was read, with the comment
// line and CRLF endings included. A member that is read but not written, or written with other
// formatting, would change a byte.
TEST_F(KonfigurationTest, WritesTheHandWrittenFileBackByteForByte) {
    const std::string original = Crlf(HandWrittenLines());
    WriteBytes(File(), original);
    NewGame();
    ASSERT_TRUE(WriteConfiguration(doc));
    EXPECT_EQ(ReadBytes(File()), original);
}

TEST_F(KonfigurationTest, FirstStartAsksAndWritesTheDefaultsOfTheChosenLanguage) {
    // Without a file the read writes nothing. It reports FirstStart with the message that asks for
    // the language.
    const auto result = ReadConfiguration(doc);
    EXPECT_EQ(result.outcome, EKonfiguration::FirstStart);
    EXPECT_EQ(result.file.message, kFirstStartMessage);
    EXPECT_FALSE(std::filesystem::exists(File())); // nothing before the language is chosen

    // Writes the built-in values in the chosen language, with Fragen.kxf as the German question
    // file on the player lines checked below.
    ASSERT_TRUE(CreateFirstConfiguration(doc, kGerman));
    const std::string bytes = ReadBytes(File());
    const auto lines = SplitLines(bytes);
    // Same count as the hand-written file, so later reads find every setting on its usual line.
    ASSERT_EQ(lines.size(), 108u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], kComment);
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "Vezuv"},
        {3, "1"},
        {6, "30000"},
        {7, "Fragen.kxf"},
        {20, "Linda"},
        {25, "Fragen.kxf"},
        {66, "32768"},
        {67, "1"},
        {68, "0"},
        {73, "1"},
        {74, "3000"},
        {77, "8421504"},
        {78, "8421504"},
        {79, "0"},
        {82, "Timewas.mid"},
        {84, "2"},
        {90, "5000"},
        {93, "1"},
        {95, "100000"},
        {96, "2000"},
        {98, "7"},
        {101, "0"},
        {105, "1"},
        {106, "2147483647"},
        {107, "1000"},
        {108, "4"},
        // Every default of the table, so that no switch starts the wrong way round.
        {4, "1"},
        {5, "0"},
        {8, "Frank"},
        {14, "Tina"},
        {17, "0"},
        {23, "0"},
        {70, "80"},
        {75, "1"},
        {76, "1"},
        {80, "0"},
        {81, "1"},
        {83, "1"},
        {85, "1"},
        {86, "1"},
        {87, "1"},
        {88, "1"},
        {89, "0"},
        {91, "1"},
        {92, "1"},
        {94, "0"},
        {97, "1"},
        {99, "8"},
        {100, "9"},
        {102, "2"},
        {103, "3"},
        {104, "4"},
    };
    // Line numbers here are 1-based like the file's, hence line - 1.
    for (const auto& [line, text] : expected)
        EXPECT_EQ(lines[line - 1], text) << "line " << line;
    EXPECT_EQ(lines[25], doc.fieldSounds[0]);
    // CreateFirstConfiguration also switches the document itself to the chosen language.
    EXPECT_EQ(doc.languageBase, kGerman);
}

// The first start asks how many people play here; the other seats go to normal computers
// and stay so in the file. The first seat is always a person's.
TEST_F(KonfigurationTest, FirstStartSeatsTheComputersAfterThePeople) {
    for (int people : {0, 1, 2, 3, 4, 5}) {
        // Each round starts with no file, as at a real first start.
        std::filesystem::remove(File());
        // Setting every seat to Stark here means a Normal on a computer seat can only come from
        // CreateFirstConfiguration.
        for (auto& p : doc.players) { // every seat a person's, as before the first start
            p.computer = false;
            p.strength = EStaerke::Stark;
        }
        ASSERT_TRUE(CreateFirstConfiguration(doc, kGerman, people)) << people;
        // Expected number of people's seats. 0 becomes 1 because seat 0 is always a person's, and
        // a count above kPlayerCount becomes kPlayerCount. With 2, seats 0 and 1 are people and
        // the rest are computers.
        const int persons = std::clamp(people, 1, kPlayerCount);
        // The seating is checked after reading the file back, so it must have been stored and not
        // only set in the document.
        ASSERT_EQ(NewGame().outcome, EKonfiguration::Read) << people;
        for (int i = 0; i < kPlayerCount; ++i) {
            const CSpieler& seat = doc.players[static_cast<size_t>(i)];
            EXPECT_EQ(seat.computer, i >= persons) << people << " people, seat " << i;
            EXPECT_TRUE(seat.takesPart) << people << " people, seat " << i;
            if (seat.computer) {
                EXPECT_EQ(seat.strength, EStaerke::Normal) << people << " people, seat " << i;
            }
        }
    }
}

// The language command gives every player the default question file of the new language,
// also a player who had chosen a file of his own, and stores both in the file at once.
TEST_F(KonfigurationTest, LanguageChangeSwitchesQuestionFilesAndIsWritten) {
    // Each case sets a starting language, chooses one, and gives the language expected afterwards
    // and the question file every player must then have.
    const struct {
        int before;
        int chosen;
        int after;
        const char* questionFile;
    } cases[] = {
        {kGerman, kEnglish, kEnglish, "Questions.kxf"},
        {kEnglish, kGerman, kGerman, "Fragen.kxf"},
        {kEnglish, kEnglish, kEnglish, "Questions.kxf"},
        {kGerman, 2000, kGerman, "Fragen.kxf"},
    };
    // The cases run in turn on the same document and file. languageBase is set explicitly each
    // time, so no case depends on the one before.
    for (const auto& c : cases) {
        doc.languageBase = c.before;
        doc.players[2].questionFile = "/home/me/Meine Fragen.kxf";
        ASSERT_TRUE(ChangeLanguage(doc, c.chosen)) << c.chosen;
        EXPECT_EQ(doc.languageBase, c.after);
        for (const auto& p : doc.players)
            EXPECT_EQ(p.questionFile, c.questionFile) << c.chosen;
        const auto lines = SplitLines(ReadBytes(File()));
        ASSERT_EQ(lines.size(), 108u);
        EXPECT_EQ(lines[106], std::to_string(c.after)) << c.chosen;
        EXPECT_EQ(lines[6], c.questionFile) << c.chosen;
        EXPECT_EQ(lines[24], c.questionFile) << c.chosen;
    }
}

// Mid-game, the players' cash and who is still in the game stay as the file has them: the next
// game starts as configured, not where this one stood.
TEST_F(KonfigurationTest, LanguageChangeInTheMiddleOfAGameKeepsTheStartingCash) {
    WriteBytes(File(), Crlf(HandWrittenLines()));
    ASSERT_TRUE(NewGame().file.ok);
    // A copy of the document as configured, to compare against after the next NewGame.
    const CKontorixDoc configured = doc;
    doc.players[0].cash = 123;
    doc.players[1].inGame = false;
    ASSERT_TRUE(ChangeLanguage(doc, kGerman));
    EXPECT_EQ(doc.players[0].cash, 123); // the game goes on as it was
    EXPECT_FALSE(doc.players[1].inGame);
    // The fresh read takes the language stored by ChangeLanguage, but the cash and in-game state
    // the file had before the change. So that write did not store the values of the moment, unlike
    // the plain WriteConfiguration in CashOfTheMomentBecomesTheNextGamesStartingCash.
    NewGame();
    EXPECT_EQ(doc.languageBase, kGerman);
    for (size_t i = 0; i < doc.players.size(); ++i) {
        EXPECT_EQ(doc.players[i].cash, configured.players[i].cash) << i;
        EXPECT_EQ(doc.players[i].inGame, configured.players[i].inGame) << i;
    }
}

// A first line of Init makes the read rewrite the whole file from the document's current values
// and report Renewed instead of asking for the language.
TEST_F(KonfigurationTest, InitMarkerRenewsTheFileWithoutAsking) {
    doc.knowledgeBonus = 4200;
    WriteBytes(File(), "Init\r\n17\r\n");
    const auto result = ReadConfiguration(doc);
    EXPECT_EQ(result.outcome, EKonfiguration::Renewed);
    EXPECT_TRUE(result.file.ok);
    const auto lines = SplitLines(ReadBytes(File()));
    ASSERT_EQ(lines.size(), 108u);
    EXPECT_EQ(lines[0], kComment);
    EXPECT_EQ(lines[73], "4200");
    EXPECT_EQ(doc.players[0].name, "Vezuv"); // the 17 was not read as anything
}

TEST_F(KonfigurationTest, AnyOtherFirstLineIsReadNormally) {
    WriteWith(1, "Initialisierung von Hand");
    EXPECT_EQ(NewGame().outcome, EKonfiguration::Read);
    EXPECT_EQ(doc.knowledgeBonus, 4500);
}

// One range case: the line to replace, the text to put there, how to get the member back from the
// document, and the value it must then hold.
struct CBereichsFall {
    int line;
    std::string text;
    std::function<int(const CKontorixDoc&)> value;
    int expected;
};

class KonfigurationBereichTest : public KonfigurationTest,
                                 public ::testing::WithParamInterface<CBereichsFall> {};

// Each case replaces one line of the hand-written file, so every other value is known and only the
// replaced one is checked.
TEST_P(KonfigurationBereichTest, ValueOutsideItsRangeFallsBackToTheDefault) {
    const auto& c = GetParam();
    WriteWith(c.line, c.text);
    NewGame();
    EXPECT_EQ(c.value(doc), c.expected);
}

// Worked bounds follow. The knowledge bonus keeps 0 to 50000 and otherwise falls back to 3000. A
// warnings price of 0 becomes 5000. Disaster amounts 7499 and 1000000 both fall back to 100000. A
// stake of 1000000 falls back to 2000, but 0 is kept. A wealth cap under 50000 becomes INT_MAX.
// 65626 keeps only its low 16 bits, 65626 - 65536 = 90, which is in range. Unparsable colour text
// gives a green part of 0, not the default's 128.
const std::vector<CBereichsFall> kBereichsFaelle = {
    {74, "50000", [](const CKontorixDoc& d) { return d.knowledgeBonus; }, 50000},
    {74, "50001", [](const CKontorixDoc& d) { return d.knowledgeBonus; }, 3000},
    {74, "-1", [](const CKontorixDoc& d) { return d.knowledgeBonus; }, 3000},
    {90, "0", [](const CKontorixDoc& d) { return d.warningsPrice; }, 5000},
    {90, "100000", [](const CKontorixDoc& d) { return d.warningsPrice; }, 100000},
    {95, "7499", [](const CKontorixDoc& d) { return d.largestDisasterAmount; }, 100000},
    {95, "1000000", [](const CKontorixDoc& d) { return d.largestDisasterAmount; }, 100000},
    {96, "1000000", [](const CKontorixDoc& d) { return d.defaultStake; }, 2000},
    {96, "0", [](const CKontorixDoc& d) { return d.defaultStake; }, 0},
    {84, "0", [](const CKontorixDoc& d) { return d.insuranceFactor; }, 2},
    {84, "21", [](const CKontorixDoc& d) { return d.insuranceFactor; }, 2},
    {93, "6", [](const CKontorixDoc& d) { return d.boardPattern; }, 1},
    {93, "0", [](const CKontorixDoc& d) { return d.boardPattern; }, 1},
    {68, "31", [](const CKontorixDoc& d) { return d.shopsSoldBeforeBuilding; }, 0},
    {68, "30", [](const CKontorixDoc& d) { return d.shopsSoldBeforeBuilding; }, 30},
    {98, "22", [](const CKontorixDoc& d) { return d.cardValues[0]; }, 7},
    {105, "-1", [](const CKontorixDoc& d) { return d.cardValues[7]; }, 1},
    {106, "49999", [](const CKontorixDoc& d) { return d.players[3].wealthCap; }, INT_MAX},
    {106, "50000", [](const CKontorixDoc& d) { return d.players[3].wealthCap; }, 50000},
    {107, "2000", [](const CKontorixDoc& d) { return d.languageBase; }, kEnglish},
    {107, "3000", [](const CKontorixDoc& d) { return d.languageBase; }, kEnglish},
    {108, "5", [](const CKontorixDoc& d) { return d.diceBankSetting; }, 4},
    {70, "0", [](const CKontorixDoc& d) { return d.messageFont.size; }, 80},
    {70, "65626", [](const CKontorixDoc& d) { return d.messageFont.size; }, 90}, // 16 bits
    {71, "1001", [](const CKontorixDoc& d) { return d.messageFont.weight; }, 400},
    {66, "garbage", [](const CKontorixDoc& d) { return d.boardColour.g; }, 0},
    {66, "32768", [](const CKontorixDoc& d) { return d.boardColour.g; }, 128},
};

// Zeilen is the instance prefix; each case becomes one test named by its index.
INSTANTIATE_TEST_SUITE_P(Zeilen, KonfigurationBereichTest, ::testing::ValuesIn(kBereichsFaelle));

// A switch line and the member it should reach.
struct CSchalterFall {
    int line;
    std::function<bool(const CKontorixDoc&)> flag;
};

class KonfigurationSchalterTest : public KonfigurationTest,
                                  public ::testing::WithParamInterface<CSchalterFall> {};

// Many switches hold the same value in the hand-written file, so two of them read in each
// other's place would go unnoticed there: each line is turned over on its own instead.
TEST_P(KonfigurationSchalterTest, EachSwitchLineReachesItsOwnMember) {
    // before is the line's value in the hand-written file. Writing its opposite must make the flag
    // true exactly when before was 0.
    const auto& c = GetParam();
    const std::string before = HandWrittenLines()[c.line - 1];
    WriteWith(c.line, before == "0" ? "1" : "0");
    NewGame();
    EXPECT_EQ(c.flag(doc), before == "0") << "line " << c.line;
}

// Reads one notice switch, using the EMeldung value as the index into messages.
bool Notice(const CKontorixDoc& d, EMeldung which) {
    return d.messages[static_cast<size_t>(which)];
}

// Seats 1 and 2 have no cases here, since PlayerOneIsAPersonAndPlayersOneAndTwoAlwaysPlay shows
// the reading overrides their playing switches.
const std::vector<CSchalterFall> kSchalterFaelle = {
    {15, [](const CKontorixDoc& d) { return d.players[2].inGame; }},
    {16, [](const CKontorixDoc& d) { return d.players[2].takesPart; }},
    {17, [](const CKontorixDoc& d) { return d.players[2].computer; }},
    {21, [](const CKontorixDoc& d) { return d.players[3].inGame; }},
    {22, [](const CKontorixDoc& d) { return d.players[3].takesPart; }},
    {23, [](const CKontorixDoc& d) { return d.players[3].computer; }},
    {67, [](const CKontorixDoc& d) { return Notice(d, EMeldung::ComputerVisitsShop); }},
    {73, [](const CKontorixDoc& d) { return d.computerNegotiatesEagerly; }},
    {75, [](const CKontorixDoc& d) { return Notice(d, EMeldung::StartBonus); }},
    {76, [](const CKontorixDoc& d) { return Notice(d, EMeldung::ComputerDeposit); }},
    {79, [](const CKontorixDoc& d) { return d.soundPlayFully; }},
    {80, [](const CKontorixDoc& d) { return d.soundOnlyWhenBuying; }},
    {81, [](const CKontorixDoc& d) { return d.backgroundMusic; }},
    {83, [](const CKontorixDoc& d) { return d.soundOn; }},
    {85, [](const CKontorixDoc& d) { return Notice(d, EMeldung::ComputerInsurance); }},
    {86, [](const CKontorixDoc& d) { return d.depositsOn; }},
    {87, [](const CKontorixDoc& d) { return d.insuranceOn; }},
    {88, [](const CKontorixDoc& d) { return d.disastersOn; }},
    {89, [](const CKontorixDoc& d) { return d.incomeOnVacation; }},
    {91, [](const CKontorixDoc& d) { return Notice(d, EMeldung::ComputerBuysWarnings); }},
    {92, [](const CKontorixDoc& d) { return d.computersBuyFromPlayers; }},
    {94, [](const CKontorixDoc& d) { return d.negotiationOnVacation; }},
    {97, [](const CKontorixDoc& d) { return d.stakeLimitedToCash; }},
};

INSTANTIATE_TEST_SUITE_P(Zeilen, KonfigurationSchalterTest, ::testing::ValuesIn(kSchalterFaelle));

// Missing lines read as 0 and then pass the same range checks as read values. 0 stays where it is
// allowed and falls back to the default where it is not.
TEST_F(KonfigurationTest, ShortFileReadsMissingValuesAsZeroThenChecksTheirRanges) {
    auto lines = HandWrittenLines();
    lines.resize(60); // ends inside the field sounds
    WriteBytes(File(), Crlf(lines));
    NewGame();
    EXPECT_EQ(doc.players[3].name, "Dieter");
    EXPECT_EQ(doc.fieldSounds[34], "Klang34.wav");
    EXPECT_EQ(doc.fieldSounds[35], "");
    EXPECT_FALSE(doc.soundOn);
    EXPECT_EQ(doc.knowledgeBonus, 0);   // 0 is a knowledge bonus
    EXPECT_EQ(doc.warningsPrice, 5000); // 0 is no warnings price
    EXPECT_EQ(doc.insuranceFactor, 2);
    // The missing 0 for language and wealth cap gives kEnglish and INT_MAX, the same as an
    // out-of-range value.
    EXPECT_EQ(doc.languageBase, kEnglish);
    EXPECT_EQ(doc.players[0].wealthCap, INT_MAX);
}

TEST_F(KonfigurationTest, PlayerOneIsAPersonAndPlayersOneAndTwoAlwaysPlay) {
    auto lines = HandWrittenLines();
    lines[2] = lines[3] = lines[4] = "0"; // player 1: not in game, not taking part
    lines[4] = "1";                       // and played by the computer
    lines[8] = lines[9] = "0";            // player 2: not in game, not taking part
    WriteBytes(File(), Crlf(lines));
    NewGame();
    // All three of seat 1's switches are overridden: it plays and is a person. Seat 2 plays but
    // keeps the computer switch from the file. Seat 3 stays out because its lines are Carla's 0 0.
    EXPECT_TRUE(doc.players[0].Active());
    EXPECT_FALSE(doc.players[0].computer);
    EXPECT_TRUE(doc.players[1].Active());
    EXPECT_TRUE(doc.players[1].computer);
    EXPECT_FALSE(doc.players[2].Active());
}

// Writes from a document whose cash differs from its wealth, then reads into a second document.
// The stored figure is the cash, and wealth is made equal to it on reading.
TEST_F(KonfigurationTest, CashOfTheMomentBecomesTheNextGamesStartingCash) {
    doc.players[2].cash = 12345;
    doc.players[2].wealth = 99999;
    doc.depositInterest = 10;
    // Set to values other than the 6 and 3 the next document shows, so a stored value would be
    // seen.
    doc.roundsAfterTripleDoubles = 5;
    ASSERT_TRUE(WriteConfiguration(doc));

    // A separate document on the same folder, so only the file carries values over.
    CKontorixDoc next(CDokumentStart{folder.Path(), {}, kEnglish, true, 2});
    OpenDocument(next);
    ReadConfiguration(next);
    EXPECT_EQ(next.players[2].cash, 12345);
    EXPECT_EQ(next.players[2].wealth, 12345);
    EXPECT_EQ(next.depositInterest, 6); // these two last only for one run
    EXPECT_EQ(next.roundsAfterTripleDoubles, 3);
}

// Writes edge values that are still in range (bonus 0, disaster amount 7500, card values 21 and 0,
// wealth cap 50000) and expects a second document to produce the same lines.
TEST_F(KonfigurationTest, RoundTripKeepsEveryStoredValue) {
    doc.players[1].name = "Zoë mit Leerzeichen";
    doc.players[3].computer = true;
    doc.players[3].takesPart = doc.players[3].inGame = false;
    doc.fieldSounds[17] = "/usr/share/sounds/hupe.wav";
    doc.boardColour = {1, 2, 3};
    doc.messages = {false, true, false, true, false};
    doc.messageFont = {"Noto Serif", 120, 300, 255};
    doc.knowledgeBonus = 0;
    doc.largestDisasterAmount = 7500;
    doc.cardValues = {21, 0, 1, 2, 3, 4, 5, 6};
    for (auto& p : doc.players)
        p.wealthCap = 50000;
    doc.diceBankSetting = 3;
    ASSERT_TRUE(WriteConfiguration(doc));

    // Built for German, yet after reading, its language is the English one stored in the file.
    CKontorixDoc other(CDokumentStart{folder.Path(), {}, kGerman, false, 3});
    OpenDocument(other);
    ASSERT_EQ(ReadConfiguration(other).outcome, EKonfiguration::Read);
    // Comparing every line catches a member lost on the way, even where no single expectation
    // below names it.
    EXPECT_EQ(ConfigurationLines(other), ConfigurationLines(doc));
    EXPECT_EQ(other.players[1].name, "Zoë mit Leerzeichen");
    // Italic 255 survives, so the value is stored as a number and not folded to 0 or 1.
    EXPECT_EQ(other.messageFont.italic, 255);
    EXPECT_EQ(other.languageBase, kEnglish);
}

// Text members that would break a line or run long must still give 108 lines, or every later
// setting would shift.
TEST_F(KonfigurationTest, LongNamesAndLineBreaksKeepTheLinesInStep) {
    doc.players[0].name = std::string(400, 'x');
    doc.players[1].name = "zwei\r\nZeilen";
    doc.musicFile = "a\nb.mid";
    ASSERT_TRUE(WriteConfiguration(doc));
    EXPECT_EQ(SplitLines(ReadBytes(File())).size(), 108u);

    doc.ResetGameState();
    ReadConfiguration(doc);
    EXPECT_EQ(doc.players[0].name, std::string(kMaxNameLength, 'x')); // as the setup takes it
    // CR and LF each become one space, so the two breaks give two spaces.
    EXPECT_EQ(doc.players[1].name, "zwei  Zeilen");
    EXPECT_EQ(doc.musicFile, "a b.mid");
    EXPECT_EQ(doc.knowledgeBonus, 3000);
}

// The file has LF endings alone and a single Windows byte in a name; both must still read
// correctly.
TEST_F(KonfigurationTest, ReadsLineFeedsAndWindowsText) {
    auto lines = HandWrittenLines();
    lines[1] = "M\xFCller"; // "Müller" as Windows wrote it
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    WriteBytes(File(), text);
    NewGame();
    // The last line still reaches diceBankSetting, so LF endings kept all 108 lines in step.
    EXPECT_EQ(doc.players[0].name, "Müller");
    EXPECT_EQ(doc.diceBankSetting, 3);
}

// A write that fails must report kConfigWriteMessage and change nothing: the old bytes stay, and
// no other file is left in the folder.
TEST_F(KonfigurationTest, FailedWriteReportsAndLeavesTheOldFileWhole) {
    const std::string original = Crlf(HandWrittenLines());
    WriteBytes(File(), original);
    doc.knowledgeBonus = 1;
    {
        // The block ends readOnly's lifetime before the file and folder are checked below.
        CSchreibschutz readOnly(folder.Path());
        EXPECT_EQ(readOnly.Run([&] { return WriteConfiguration(doc).message; }),
                  kConfigWriteMessage);
    }
    EXPECT_EQ(ReadBytes(File()), original);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Kontorix32.ini"});
}

// With an empty folder path there is no file to read or write. Values set in the document stay,
// and the write reports failure.
TEST_F(KonfigurationTest, WithoutAFolderTheBuiltInValuesStay) {
    CKontorixDoc plain(CDokumentStart{{}, {}, kEnglish, true, 1});
    OpenDocument(plain);
    plain.knowledgeBonus = 1234;
    EXPECT_EQ(ReadConfiguration(plain).outcome, EKonfiguration::Builtin);
    EXPECT_EQ(plain.knowledgeBonus, 1234);
    EXPECT_EQ(WriteConfiguration(plain).message, kConfigWriteMessage);
}

TEST_F(KonfigurationTest, MissingFolderIsCreatedOnWriting) {
    // Two levels that do not exist yet; the write must create both.
    doc.configDir = folder / "neu" / "kontorix";
    ASSERT_TRUE(WriteConfiguration(doc));
    EXPECT_TRUE(std::filesystem::exists(doc.configDir / "Kontorix32.ini"));
}

} // namespace
