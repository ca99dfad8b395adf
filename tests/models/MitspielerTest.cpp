/*
 * Tests CMitspieler, the player setup model: Rows copies each player into editable text rows, and
 * Store parses them back. Store writes the players only when every row is valid; otherwise it
 * returns a refusal that names the field index and the message. Store also forces player 0 to be a
 * person and players 0 and 1 to take part.
 */
#include "models/Mitspieler.h"

#include "Skript.h"

namespace {

class MitspielerTest : public CSpielTest {
protected:
    // Each player starts with a short question file name, so the rows that Store reads begin
    // valid.
    MitspielerTest() {
        for (int i = 0; i < kPlayerCount; ++i)
            Player(i).questionFile = "Fragen.kxf";
    }
};

TEST_F(MitspielerTest, RowsShowThePlayers) {
    Player(1).computer = true;
    // Player 3 still takes part but is out of the game, and his row shows him as not playing, so
    // the row's flag needs both.
    Player(3).inGame = false;
    Player(2).takesPart = false;
    Player(2).cash = -500;
    CMitspieler setup(doc);
    const auto& rows = setup.Rows();
    EXPECT_EQ(rows[0].name, Player(0).name);
    EXPECT_EQ(rows[2].cash, "-500");
    EXPECT_TRUE(rows[1].computer);
    EXPECT_FALSE(rows[2].takesPart) << "shown as playing only when he does";
    EXPECT_FALSE(rows[3].takesPart);
}

// Whatever the rows say, player 1 is a person and players 1 and 2 play.
TEST_F(MitspielerTest, TheFirstTwoPlayersAlwaysPlayAndTheFirstIsAPerson) {
    CMitspieler setup(doc);
    auto rows = setup.Rows();
    for (auto& row : rows) {
        row.computer = true;
        row.takesPart = false;
    }
    // Store returns nothing on success; the overrides for the first two players are applied
    // silently rather than refused.
    ASSERT_FALSE(setup.Store(rows));
    const std::array<bool, kPlayerCount> computer{false, true, true, true};
    const std::array<bool, kPlayerCount> plays{true, true, false, false};
    for (int i = 0; i < kPlayerCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Player(i).computer, computer[i]);
        EXPECT_EQ(Player(i).takesPart, plays[i]);
        // inGame follows takesPart, so the two players forced to play are also back in the game.
        EXPECT_EQ(Player(i).inGame, plays[i]);
    }
    // These flags let a dialog lock the fixed cells: player 0's computer box and player 1's
    // taking-part box.
    EXPECT_FALSE(CMitspieler::ComputerChoosable(0));
    EXPECT_FALSE(CMitspieler::TakingPartChoosable(1));
    EXPECT_TRUE(CMitspieler::TakingPartChoosable(2));
}

TEST_F(MitspielerTest, NamesCashFilesAndStrengthsGoToThePlayers) {
    CMitspieler setup(doc);
    auto rows = setup.Rows();
    // Cash text may have blanks around it, and Store copies the amount into wealth as well as
    // cash.
    rows[0] = {"Öznur", "0", "/data/Fragen-schwer.kxf", false, true, EStaerke::Normal};
    rows[1] = {"Ben", "-2500", "Questions.kxf", true, true, EStaerke::Stark};
    rows[3] = {"Dora", " 75000 ", "", true, true, EStaerke::Leicht};
    ASSERT_FALSE(setup.Store(rows));
    EXPECT_EQ(Player(0).name, "Öznur");
    EXPECT_EQ(Player(0).cash, 0);
    EXPECT_EQ(Player(1).cash, -2500);
    EXPECT_EQ(Player(1).wealth, -2500);
    EXPECT_EQ(Player(3).cash, 75000);
    EXPECT_EQ(Player(3).wealth, 75000);
    EXPECT_EQ(Player(0).questionFile, "/data/Fragen-schwer.kxf");
    EXPECT_EQ(Player(3).questionFile, "");
    EXPECT_EQ(Player(1).strength, EStaerke::Stark);
    EXPECT_EQ(Player(3).strength, EStaerke::Leicht);
    EXPECT_TRUE(Player(3).Active());
}

struct CRefusal {
    int player;
    const char* cash;
    size_t fileLength;
    int field;
    const char* message;
};

class MitspielerRefusalTest : public MitspielerTest,
                              public ::testing::WithParamInterface<CRefusal> {};

TEST_P(MitspielerRefusalTest, CopiesNothing) {
    const CRefusal& r = GetParam();
    CMitspieler setup(doc);
    auto rows = setup.Rows();
    rows[0].name = "Neu";
    rows[1].cash = "100";
    rows[r.player].cash = r.cash;
    rows[r.player].questionFile = std::string(r.fileLength, 'x');
    const std::string oldName = Player(0).name;

    const auto refusal = setup.Store(rows);

    ASSERT_TRUE(refusal);
    // A refusal names a field counted across all rows: the row index times kRowFields plus the
    // column, so player 2's file is 2 * kRowFields + QuestionFile.
    EXPECT_EQ(refusal->field, r.player * CMitspieler::kRowFields + r.field);
    EXPECT_EQ(refusal->message, r.message);
    EXPECT_EQ(Player(0).name, oldName);
    // Player 1's valid cash of 100 is not written either, since a refusal anywhere stops every
    // copy.
    EXPECT_EQ(Player(1).cash, CSpieler::kStartCash);
}

constexpr const char* kWhole = "Geben Sie bitte eine ganze Zahl ein.";
constexpr const char* kLong = "Geben Sie bitte nicht mehr als 255 Zeichen ein.";

// Cash must be a whole number in int range: letters, an empty text, 3000000000 and a decimal comma
// are refused, and a 256-character file name passes the 255 limit.
INSTANTIATE_TEST_SUITE_P(Rows, MitspielerRefusalTest,
                         ::testing::Values(CRefusal{2, "12a", 3, CMitspieler::Cash, kWhole},
                                           CRefusal{3, "", 3, CMitspieler::Cash, kWhole},
                                           CRefusal{3, "3000000000", 3, CMitspieler::Cash, kWhole},
                                           CRefusal{0, "1,5", 3, CMitspieler::Cash, kWhole},
                                           CRefusal{2, "10", 256, CMitspieler::QuestionFile,
                                                    kLong}));

TEST_F(MitspielerTest, AFileNameOfTheLongestLengthIsTaken) {
    CMitspieler setup(doc);
    auto rows = setup.Rows();
    // 255 characters is the longest file name that still passes.
    rows[2].questionFile = std::string(255, 'y');
    EXPECT_FALSE(setup.Store(rows));
    EXPECT_EQ(Player(2).questionFile.size(), 255u);
}

} // namespace
