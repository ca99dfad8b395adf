// A player in debt who receives money pays off part of the debt; only wealth above the cap wins.
#include "Skript.h"
#include "TestPaths.h"
#include "files/Spielstand.h"

namespace {

std::filesystem::path Corpus(const char* name) {
    return std::filesystem::path(KONTORIX_SOURCE_DIR) / "fuzz" / "corpus" / "spielstand" / name;
}

class DebtTest : public CSpielTest {};

TEST_F(DebtTest, APlayerInDebtPassingStartReceivesTheBonusAndPlaysOn) {
    ASSERT_TRUE(LoadGame(doc, Corpus("p1-at38-negative-wealth.kxs")));
    ASSERT_EQ(doc.current, 0);
    ASSERT_EQ(Player(0).position, 38);
    ASSERT_EQ(Player(0).wealth, -10000);
    NextRoll(1, 2); // through 39 and start to field 1
    engine.PlayTurn();
    EXPECT_EQ(engine.lastWinner, -1);
    EXPECT_TRUE(ui.NoticesTitled(Text(139)).empty());
    EXPECT_EQ(Player(0).position, 1);
    EXPECT_GT(Player(0).wealth, -10000);
    EXPECT_EQ(Player(0).cash, Player(0).wealth); // the bonus went to both alike
}

// The pot lifts a player from 10,000 in debt to 10,000 in hand.
TEST_F(DebtTest, APlayerInDebtWinsOnlyWhenTheMoneyLiftsWealthAboveTheCap) {
    Player(0).cash = Player(0).wealth = -10000;
    Player(0).wealthCap = 10000;
    doc.ignorancePot = 20000;
    RollFrom(0, feld::kIgnorance - 3, 1, 2);
    EXPECT_EQ(engine.lastWinner, -1);
    EXPECT_EQ(Player(0).wealth, 10000);
}

TEST_F(DebtTest, APlayerInDebtLiftedAboveTheCapWins) {
    Player(0).cash = Player(0).wealth = -10000;
    Player(0).wealthCap = 9999;
    doc.ignorancePot = 20000;
    RollFrom(0, feld::kIgnorance - 3, 1, 2);
    EXPECT_EQ(engine.lastWinner, 0);
    EXPECT_EQ(ui.NoticesTitled(Text(139)).size(), 1u);
}

} // namespace
