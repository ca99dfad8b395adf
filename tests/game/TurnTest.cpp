/*
 * Player 1 rolls 1 and 2 from field 38, passes start onto field 1, and gets a 4000 bonus plus 600
 * interest on 10000 deposited.
 */
#include "tests/game/Skript.h"

namespace {

class TurnTest : public CSpielTest {};

TEST_F(TurnTest, PassingStartPaysBonusAndInterest) {
    doc.current = 1;
    Stand(1, 38);
    Player(1).fixedDeposit = 10000;
    NextRoll(1, 2);
    engine.PlayTurn();
    EXPECT_EQ(Player(1).position, 1);
    EXPECT_EQ(Player(1).cash, 30000 + 4000 + 600);
    ASSERT_EQ(ui.interest.size(), 1u);
    EXPECT_EQ(ui.interest[0], (std::vector<int>{1, 4000, 600}));
    EXPECT_TRUE(ui.Played("Geld1.wav"));
}

} // namespace
