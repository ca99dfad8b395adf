#include "engine/seats/Vorausschau.h"

#include "Skript.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The look-ahead's choice among options whose outcomes are fixed: nobody plays on after the
// option (a horizon of no turns), so each outcome is the share of all wealth the option leaves.
class VorausschauTest : public CSpielTest {
protected:
    static constexpr int kSelf = 1;

    VorausschauTest() {
        for (int i = 0; i < kPlayerCount; ++i)
            Player(i).wealth = 10000;
        limits.horizonTurns = 0;
        limits.thinkMs = 1 << 30;
        limits.minRounds = 6;
        limits.maxRounds = 50;
    }

    // An option that changes the player's wealth by the amounts in turn, one per round.
    static CZug Gains(std::vector<int> amounts) {
        auto round = std::make_shared<size_t>(0);
        return [amounts = std::move(amounts), round](CSpielleitung& e) {
            e.Doc().players[kSelf].wealth += amounts[(*round)++ % amounts.size()];
        };
    }

    CAbwaegung Weigh(const std::vector<CZug>& options) {
        CVorausschau thinker(7);
        return thinker.Weigh(doc, kSelf, false, options, limits);
    }

    CDenkvorgaben limits;
};

TEST_F(VorausschauTest, AClearlyBetterOptionStopsTheLookAheadEarly) {
    const CAbwaegung weighed = Weigh({Gains({0}), Gains({5000})});
    EXPECT_EQ(weighed.best, 1);
    EXPECT_EQ(weighed.rounds, limits.minRounds);
    EXPECT_DOUBLE_EQ(weighed.scores[0], 0.25);
    EXPECT_DOUBLE_EQ(weighed.scores[1], 15000.0 / 45000);
}

TEST_F(VorausschauTest, EqualOptionsStopEarlyWithTheUsualChoice) {
    const CAbwaegung weighed = Weigh({Gains({0}), Gains({0}), Gains({0})});
    EXPECT_EQ(weighed.best, 0);
    EXPECT_EQ(weighed.rounds, limits.minRounds);
    EXPECT_EQ(weighed.scores, (std::vector<double>{0.25, 0.25, 0.25}));
}

// Better on average, but not beyond doubt: the usual choice stands, after every round allowed.
TEST_F(VorausschauTest, AnOptionNotBetterBeyondDoubtFallsBackToTheUsualChoice) {
    limits.maxRounds = limits.minRounds;
    const CAbwaegung weighed = Weigh({Gains({0}), Gains({3000, -2000})});
    EXPECT_GT(weighed.scores[1], weighed.scores[0]);
    EXPECT_EQ(weighed.best, 0);
    EXPECT_EQ(weighed.rounds, limits.maxRounds);
}

// The usual choice is not kept when another is better beyond doubt, whatever its place.
TEST_F(VorausschauTest, TheBestOfSeveralOptionsWinsWhereverItStands) {
    const CAbwaegung weighed = Weigh({Gains({0}), Gains({-1000}), Gains({4000}), Gains({2000})});
    EXPECT_EQ(weighed.best, 2);
}

// A single option needs no looking ahead.
TEST_F(VorausschauTest, ASingleOptionIsNotPlayedOn) {
    bool played = false;
    const CAbwaegung weighed = Weigh({[&played](CSpielleitung&) { played = true; }});
    EXPECT_EQ(weighed.best, 0);
    EXPECT_EQ(weighed.rounds, 0);
    EXPECT_FALSE(played);
}

} // namespace
