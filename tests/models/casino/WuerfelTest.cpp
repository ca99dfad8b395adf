/*
 * Tests the dice game CWuerfel against a scripted random source. Each test queues the exact draws
 * the coming throws will take, drives the player's throws, holds and hand-over, lets the bank
 * play, and checks dice, scores, texts, sounds and the stakes. ScoreDice and ChooseBankHolds are
 * also checked on their own through parameter tables. NextThrow must be called once per throw,
 * player's or bank's, in the order the throws happen. Many tests end by checking that no queued
 * draw is left, which shows each throw took exactly the draws the test expects.
 */
#include "models/casino/Wuerfel.h"

#include "files/Konfiguration.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// NetResult moves by the outcome's stakes times this amount; for example, stakes 2 give 2 * 500 =
// 1000.
constexpr int kStake = 500;
constexpr int kRollingFace = 6; // what the unheld dice show before the last pass

class WuerfelTest : public ::testing::Test {
protected:
    // Each test gets its own document, opened before any game is built on it. The tests expect
    // sound effects on by default: throws sound Dice unless soundOn is cleared.
    WuerfelTest() : doc(CDokumentStart{{}, {}, kGerman, true, 3}) { OpenDocument(doc); }

    // The faces the next throw leaves on the unheld dice, in die order.
    void NextThrow(const std::vector<int>& unheld) {
        // A throw draws kPasses passes, with one draw per unheld die in die order. Every pass but
        // the last gets the rolling face, so tests can check the passes in between, and the last
        // pass gets the wanted faces. An empty list queues nothing, which fits a throw where every
        // die is held.
        for (int pass = 1; pass < CWurf::kPasses; ++pass)
            for (std::size_t i = 0; i < unheld.size(); ++i)
                doc.random.QueueDraws({kRollingFace});
        for (int face : unheld)
            doc.random.QueueDraws({face});
    }

    // "Abgeben" and the bank's whole turn; the number of its throws.
    int BankPlays(CWuerfel& game) {
        // Hand-over must succeed first. After that, each BankThrowsNext call makes one throw and
        // returns empty once the bank stops, so the count is the bank's number of throws. Draws
        // for all of them must already be queued.
        EXPECT_TRUE(game.HandOver());
        int throws = 0;
        while (const auto thrown = game.BankThrowsNext()) {
            EXPECT_EQ(thrown->side, ETischseite::Bank);
            EXPECT_EQ(thrown->sound, EKlang::Dice);
            ++throws;
        }
        return throws;
    }

    CKontorixDoc doc;
};

// A throw and the score ScoreDice is expected to give it.
struct CPunkte {
    CSechsWuerfel dice;
    int score;
};

class ScoreDiceTest : public ::testing::TestWithParam<CPunkte> {};

TEST_P(ScoreDiceTest, PairsOfSevens) {
    EXPECT_EQ(ScoreDice(GetParam().dice), GetParam().score);
}

// Pairs summing to seven are found anywhere among the six dice. Three pairs give 77, so
// {6,6,6,1,1,1} counts too. Two pairs give 14 plus the two dice left: {6,6,1,2,5,3} pairs 6+1 and
// 2+5 and scores 14 + 6 + 3 = 23. One pair gives 7, no pair 0, and two ones left beside two pairs
// give 116. Likewise {1,6,3,4,1,0} gives 14 + 1 + 0 = 15.
INSTANTIATE_TEST_SUITE_P(
    Throws, ScoreDiceTest,
    ::testing::Values(CPunkte{{1, 6, 2, 5, 3, 4}, 77}, CPunkte{{6, 6, 6, 1, 1, 1}, 77},
                      CPunkte{{1, 1, 2, 5, 3, 4}, 116}, CPunkte{{1, 6, 1, 6, 1, 1}, 116},
                      CPunkte{{6, 6, 1, 2, 5, 3}, 23}, CPunkte{{2, 2, 2, 5, 5, 6}, 22},
                      CPunkte{{3, 4, 3, 4, 6, 6}, 26}, CPunkte{{3, 4, 3, 4, 1, 2}, 17},
                      CPunkte{{1, 2, 3, 5, 5, 5}, 7}, CPunkte{{4, 4, 4, 3, 1, 1}, 7},
                      CPunkte{{1, 1, 1, 1, 1, 1}, 0}, CPunkte{{2, 3, 2, 3, 6, 6}, 0},
                      // Dice not thrown yet count 0 and never pair.
                      CPunkte{{0, 0, 0, 0, 0, 0}, 0}, CPunkte{{1, 6, 2, 5, 0, 0}, 14},
                      CPunkte{{1, 6, 0, 2, 5, 6}, 20}, CPunkte{{1, 6, 3, 4, 1, 0}, 15}));

// A bank throw, the holds before it, and the holds ChooseBankHolds must return.
struct CHalten {
    CSechsWuerfel dice;
    CSechsHalten before;
    CSechsHalten after;
};

class BankHoldsTest : public ::testing::TestWithParam<CHalten> {};

TEST_P(BankHoldsTest, KeepsEveryPairOfSevens) {
    EXPECT_EQ(ChooseBankHolds(GetParam().dice, GetParam().before), GetParam().after);
}

constexpr bool T = true;
constexpr bool F = false;

// In {5,5,2,2,2,6} each 5 pairs with a 2, and the earliest 2s are taken, so dice 0 to 3 are held
// while the third 2 and the 6 stay free. In the last row die 0 is already held, so it does not
// pair with the 6 beside it, and the 5 pairs with the first free 2.
INSTANTIATE_TEST_SUITE_P(
    Holds, BankHoldsTest,
    ::testing::Values(CHalten{{1, 1, 1, 1, 1, 1}, {F, F, F, F, F, F}, {F, F, F, F, F, F}},
                      CHalten{{1, 6, 2, 2, 3, 3}, {F, F, F, F, F, F}, {T, T, F, F, F, F}},
                      CHalten{{3, 4, 4, 3, 1, 1}, {F, F, F, F, F, F}, {T, T, T, T, F, F}},
                      CHalten{{5, 5, 2, 2, 2, 6}, {F, F, F, F, F, F}, {T, T, T, T, F, F}},
                      CHalten{{1, 6, 2, 5, 3, 4}, {F, F, F, F, F, F}, {T, T, T, T, T, T}},
                      // Pairs kept before stay; new pairs join them.
                      CHalten{{6, 1, 6, 1, 5, 5}, {T, T, F, F, F, F}, {T, T, T, T, F, F}},
                      // A held die pairs with nothing.
                      CHalten{{1, 6, 5, 2, 2, 2}, {T, F, F, F, F, F}, {T, F, T, T, F, F}}));

// With six unheld dice every pass before the last shows the rolling face. The score 23 is 6+1 and
// 2+5 plus the 6 and 3 left. After the first throw the counter reads 2.
TEST_F(WuerfelTest, ThrowRollsFivePassesAndTheLastStands) {
    CWuerfel game(doc, kStake);
    NextThrow({6, 6, 1, 2, 5, 3});
    const auto thrown = game.PlayerThrows();
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->side, ETischseite::Player);
    EXPECT_EQ(thrown->sound, EKlang::Dice);
    for (int pass = 0; pass + 1 < CWurf::kPasses; ++pass)
        EXPECT_EQ(thrown->passes[pass], CSechsWuerfel({6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(thrown->Result(), CSechsWuerfel({6, 6, 1, 2, 5, 3}));
    EXPECT_EQ(game.Dice(ETischseite::Player), thrown->Result());
    EXPECT_EQ(game.Score(ETischseite::Player), 23);
    EXPECT_EQ(game.PointsText(ETischseite::Player), "Punkte: 23");
    EXPECT_EQ(game.ThrowCounter(), 2);
    EXPECT_FALSE(doc.random.HasQueuedDraws());
}

// Dice 0 and 1 are held, and die 3 is held and then released, so the second throw draws for dice 2
// to 5 only. Holding answers with the Pop sound. The score is 1+6 and 5+2 for 14, plus the 4 and 1
// left.
TEST_F(WuerfelTest, HeldDiceKeepTheirFaces) {
    CWuerfel game(doc, kStake);
    NextThrow({1, 6, 2, 2, 3, 3});
    game.PlayerThrows();
    EXPECT_EQ(game.SetPlayerHold(0, true), EKlang::Pop);
    game.SetPlayerHold(1, true);
    game.SetPlayerHold(3, true);
    game.SetPlayerHold(3, false);

    NextThrow({5, 2, 4, 1});
    const auto thrown = game.PlayerThrows();
    for (const auto& pass : thrown->passes) {
        EXPECT_EQ(pass[0], 1);
        EXPECT_EQ(pass[1], 6);
    }
    EXPECT_EQ(game.Dice(ETischseite::Player), CSechsWuerfel({1, 6, 5, 2, 4, 1}));
    EXPECT_EQ(game.Score(ETischseite::Player), 14 + 4 + 1);
    EXPECT_FALSE(doc.random.HasQueuedDraws());
}

// A die held before any throw keeps face 0 and takes no draw, so the five faces land on dice 0, 1,
// 3, 4 and 5. The dice give 1+6 and 2+5, plus 0 and 1.
TEST_F(WuerfelTest, DieHeldBeforeTheFirstThrowStaysUnthrown) {
    CWuerfel game(doc, kStake);
    game.SetPlayerHold(2, true);
    NextThrow({1, 6, 2, 5, 1});
    game.PlayerThrows();
    EXPECT_EQ(game.Die(2), 0);
    EXPECT_EQ(CWuerfel::DiePicture(game.Die(2)), 235);
    EXPECT_EQ(game.Score(ETischseite::Player), 14 + 0 + 1);
}

// The player has three throws by default. After the third, throwing is refused but hand-over is
// still allowed.
TEST_F(WuerfelTest, ThreeThrowsThenTheBankMustPlay) {
    CWuerfel game(doc, kStake);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(game.CanThrow());
        NextThrow({1, 1, 1, 1, 1, 1});
        EXPECT_TRUE(game.PlayerThrows());
    }
    EXPECT_FALSE(game.CanThrow());
    EXPECT_FALSE(game.PlayerThrows());
    EXPECT_TRUE(game.CanHandOver());
}

// Only boxes 0 to 5 belong to the player; 6 is the bank's first die and -1 is out of range, so
// both are refused. The result of SetPlayerHold is the sound, so with sound off it is empty even
// though the hold is set.
TEST_F(WuerfelTest, OnlyThePlayersOwnBoxesAnswer) {
    CWuerfel game(doc, kStake);
    EXPECT_FALSE(game.SetPlayerHold(6, true));
    EXPECT_FALSE(game.SetPlayerHold(-1, true));
    EXPECT_FALSE(game.Held(6));
    doc.soundOn = false;
    EXPECT_FALSE(game.SetPlayerHold(0, true));
    EXPECT_TRUE(game.Held(0));
}

// bankSetting is written to doc.diceBankSetting; textOffset and stakes are the outcome the row
// expects.
struct CSpiel {
    const char* name;
    int bankSetting;
    std::vector<CSechsWuerfel> player;  // throws without holds
    std::vector<std::vector<int>> bank; // the faces of the bank's unheld dice, throw by throw
    int textOffset;
    int stakes;
};

class WuerfelspielSpielTest : public WuerfelTest, public ::testing::WithParamInterface<CSpiel> {};

// Every draw is queued before the bank plays: the player's throws first, then the bank's. The
// bank's throw count must equal its rows and the queue must end empty. A bank that throws more or
// fewer times, or holds other dice than the rows assume, fails the test. The outcome stays pending
// until SettleGame, and only SettleGame changes NetResult.
TEST_P(WuerfelspielSpielTest, BankPlaysAndTheGameIsDecided) {
    const CSpiel& game = GetParam();
    doc.diceBankSetting = game.bankSetting;
    CWuerfel dice(doc, kStake);
    for (const auto& faces : game.player) {
        NextThrow(std::vector<int>(faces.begin(), faces.end()));
        ASSERT_TRUE(dice.PlayerThrows());
    }
    for (const auto& faces : game.bank)
        NextThrow(faces);

    EXPECT_EQ(BankPlays(dice), static_cast<int>(game.bank.size()));
    EXPECT_FALSE(doc.random.HasQueuedDraws());
    ASSERT_TRUE(dice.PendingOutcome());
    const CKasinoAusgang outcome = *dice.PendingOutcome();
    EXPECT_EQ(outcome.textOffset, game.textOffset);
    EXPECT_EQ(outcome.stakes, game.stakes);
    // mies is set exactly when the player loses.
    EXPECT_EQ(outcome.mies, game.stakes < 0);
    // The player's win sounds Winner, a loss sounds Loss, and a draw sounds nothing.
    const std::optional<EKlang> sound = game.stakes > 0   ? std::optional(EKlang::Winner)
                                        : game.stakes < 0 ? std::optional(EKlang::Loss)
                                                          : std::nullopt;
    EXPECT_EQ(outcome.sound, sound);

    EXPECT_EQ(dice.NetResult(), 0);
    dice.SettleGame();
    EXPECT_EQ(dice.NetResult(), game.stakes * kStake);
}

// A bank row lists only its unheld dice. In BankLevelThrowsAgain the first throw's 2+5 is held, so
// the second throw fills four dice. With setting 4 the bank throws at most three times, and with 3
// at most twice. In NoThrowBankSeven the first all-ones throw leaves the bank level with the
// player's 0, so it throws again and wins with 3+4.
INSTANTIATE_TEST_SUITE_P(
    Games, WuerfelspielSpielTest,
    ::testing::Values(
        // Level with the player the bank throws again, keeping its pair.
        CSpiel{"BankLevelThrowsAgain",
               4,
               {{1, 6, 1, 1, 1, 1}},
               {{2, 5, 2, 2, 2, 2}, {3, 4, 3, 4}},
               128,
               -2},
        CSpiel{
            "BankThreeSevensStopsAtOnce", 4, {{6, 6, 1, 2, 5, 3}}, {{1, 6, 2, 5, 3, 4}}, 128, -2},
        CSpiel{"BankUsesThreeThrows",
               4,
               {{1, 6, 2, 5, 3, 4}},
               {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}},
               126,
               2},
        CSpiel{"BankThrowsOnlyTwice",
               3,
               {{1, 6, 2, 5, 3, 4}},
               {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
               126,
               2},
        // All bank dice held: the later throws turn no die.
        CSpiel{"TwoOnesBeatThreeSevens",
               4,
               {{1, 1, 2, 5, 3, 4}},
               {{1, 6, 2, 5, 3, 4}, {}, {}},
               127,
               3},
        CSpiel{"PlayerSevenWinsSingle",
               4,
               {{1, 6, 1, 1, 1, 1}},
               {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
               124,
               1},
        CSpiel{"PlayerTwentySixWinsSingle",
               4,
               {{3, 4, 3, 4, 6, 6}},
               {{1, 6, 1, 1, 1, 1}, {2, 5, 6, 6}, {6, 5}},
               124,
               1},
        CSpiel{"BankTwentyWinsSingle", 4, {{1, 6, 1, 1, 1, 1}}, {{1, 6, 2, 5, 3, 3}}, 125, -1},
        // Without a throw the player has 0: the bank throws until it scores.
        CSpiel{"NoThrowBankSeven", 4, {}, {{1, 1, 1, 1, 1, 1}, {3, 4, 1, 1, 1, 1}}, 125, -1},
        CSpiel{"NoThrowBankTwoOnes", 4, {}, {{1, 1, 2, 5, 3, 4}}, 129, -3},
        CSpiel{"NoThrowNothingScores",
               4,
               {},
               {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
               123,
               0},
        // Still level when its throws run out: a draw, not a second chance.
        CSpiel{"LevelAfterLastThrowDraws",
               4,
               {{1, 6, 1, 1, 1, 1}},
               {{2, 5, 2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}},
               123,
               0},
        // The player's last throw counts, not the best.
        CSpiel{"LastThrowCounts",
               4,
               {{1, 6, 2, 5, 3, 4}, {1, 1, 1, 1, 1, 1}},
               {{1, 6, 1, 1, 1, 1}},
               125,
               -1}),
    [](const auto& row) { return std::string(row.param.name); });

// The pay table shown before a game says what a win with each score pays, to either side.
TEST_F(WuerfelTest, PayTableSaysWhatEachWinningScorePays) {
    // These throws score 7, 26, 77 and 116. line maps each score to its pay table entry, so 7 and
    // 26 pay alike.
    const std::vector<CSechsWuerfel> winners{
        {1, 6, 1, 1, 1, 1}, {3, 4, 3, 4, 6, 6}, {1, 6, 2, 5, 3, 4}, {1, 1, 2, 5, 3, 4}};
    const std::vector<int> line{0, 0, 1, 2};
    const std::vector<int> nothing{1, 1, 1, 1, 1, 1};
    const auto pays = CWuerfel::PayTable();
    ASSERT_EQ(pays.size(), 3U);
    for (std::size_t i = 0; i < winners.size(); ++i) {
        SCOPED_TRACE(ScoreDice(winners[i]));
        CWuerfel playerWins(doc, kStake);
        NextThrow(std::vector<int>(winners[i].begin(), winners[i].end()));
        ASSERT_TRUE(playerWins.PlayerThrows());
        // Three scoreless bank throws let the player's score win.
        for (int t = 0; t < 3; ++t)
            NextThrow(nothing);
        BankPlays(playerWins);
        ASSERT_TRUE(playerWins.PendingOutcome());
        EXPECT_EQ(playerWins.PendingOutcome()->stakes, pays[line[i]].stakes);

        // Without a player throw the player has 0, so the bank stops after its one winning throw.
        // It wins the same entry, negated.
        CWuerfel bankWins(doc, kStake);
        NextThrow(std::vector<int>(winners[i].begin(), winners[i].end()));
        BankPlays(bankWins);
        ASSERT_TRUE(bankWins.PendingOutcome());
        EXPECT_EQ(bankWins.PendingOutcome()->stakes, -pays[line[i]].stakes);
    }
}

// Setting 3 gives the player three throws and the bank two.
TEST_F(WuerfelTest, ThrowsLeftForTheSideWhoseTurnItIs) {
    doc.diceBankSetting = 3;
    CWuerfel game(doc, kStake);
    EXPECT_EQ(game.ThrowsLeftText(), "Würfe übrig: 3");
    for (int left : {2, 1, 0}) {
        NextThrow({1, 1, 1, 1, 1, 1});
        ASSERT_TRUE(game.PlayerThrows());
        EXPECT_EQ(game.ThrowsLeft(), left);
    }
    ASSERT_TRUE(game.HandOver());
    EXPECT_EQ(game.ThrowsLeft(), 2);
    NextThrow({1, 1, 1, 1, 1, 1});
    ASSERT_TRUE(game.BankThrowsNext());
    EXPECT_EQ(game.ThrowsLeft(), 1);
}

// Handing over without a throw leaves the counter at 1 and keeps the player's hold on die 0. The
// bank's dice start at index 6. From {3,2,2,4,2,2} it keeps only the 3+4 pair, its dice 0 and 3,
// for a score of 7.
TEST_F(WuerfelTest, BankShowsTheDiceItKeeps) {
    CWuerfel game(doc, kStake);
    game.SetPlayerHold(0, true);
    ASSERT_TRUE(game.HandOver());
    EXPECT_EQ(game.ThrowCounter(), 1);
    NextThrow({3, 2, 2, 4, 2, 2});
    ASSERT_TRUE(game.BankThrowsNext());
    EXPECT_EQ(game.Dice(ETischseite::Bank), CSechsWuerfel({3, 2, 2, 4, 2, 2}));
    EXPECT_EQ(game.Score(ETischseite::Bank), 7);
    EXPECT_EQ(game.PointsText(ETischseite::Bank), "Punkte: 7");
    const std::vector<bool> held{true, false, false, true, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(game.Held(6 + i), held[i]) << i;
    EXPECT_TRUE(game.Held(0));
}

TEST_F(WuerfelTest, ButtonsDuringTheBanksTurn) {
    CWuerfel game(doc, kStake);
    NextThrow({1, 6, 1, 1, 1, 1});
    game.PlayerThrows();
    ASSERT_TRUE(game.HandOver());
    EXPECT_FALSE(game.CanThrow());
    EXPECT_FALSE(game.PlayerThrows());
    EXPECT_FALSE(game.CanHandOver());
    EXPECT_FALSE(game.HandOver());
    EXPECT_FALSE(game.CanLeave());
}

// There is no refusal before the first throw, and there is one once a throw has started the game.
TEST_F(WuerfelTest, LeavingIsRefusedWhileAGameRuns) {
    CWuerfel game(doc, kStake);
    EXPECT_FALSE(game.CloseRefusal());
    NextThrow({1, 1, 1, 1, 1, 1});
    game.PlayerThrows();
    EXPECT_TRUE(game.GameRunning());
    EXPECT_EQ(game.CloseRefusal(), 152);
}

// Handing over without a throw leaves GameRunning false, yet closing is refused through the bank's
// turn and after its last throw, until SettleGame.
TEST_F(WuerfelTest, BankTurnWithoutAThrowCannotBeLeftHalfway) {
    CWuerfel game(doc, kStake);
    ASSERT_TRUE(game.HandOver());
    EXPECT_FALSE(game.GameRunning());
    EXPECT_EQ(game.CloseRefusal(), 152);
    NextThrow({1, 1, 1, 1, 1, 1});
    ASSERT_TRUE(game.BankThrowsNext());
    EXPECT_EQ(game.CloseRefusal(), 152);
    NextThrow({1, 1, 1, 1, 1, 1});
    NextThrow({1, 1, 1, 1, 1, 1});
    while (game.BankThrowsNext()) {
    }
    EXPECT_EQ(game.CloseRefusal(), 152);
    game.SettleGame();
    EXPECT_FALSE(game.CloseRefusal());
}

// The settled game stays on the table with its outcome, so the player sees the bank's dice;
// the next game begins with the next hold box, throw or "Abgeben".
TEST_F(WuerfelTest, ASettledGameStaysOnTheTableUntilTheNextBegins) {
    // The player's 77 against the bank's 0 wins two stakes, 1000 Taler. A second SettleGame leaves
    // NetResult unchanged.
    CWuerfel game(doc, kStake);
    NextThrow({1, 6, 2, 5, 3, 4});
    game.PlayerThrows();
    game.SetPlayerHold(0, true);
    NextThrow({1, 1, 1, 1, 1, 1});
    NextThrow({1, 1, 1, 1, 1, 1});
    NextThrow({1, 1, 1, 1, 1, 1});
    BankPlays(game);
    game.SettleGame();

    EXPECT_EQ(game.NetResult(), 2 * kStake);
    EXPECT_EQ(game.NetResultText(), "Gewonnen: 1000 Taler");
    ASSERT_TRUE(game.SettledOutcome());
    EXPECT_EQ(game.SettledOutcome()->stakes, 2);
    EXPECT_FALSE(game.PendingOutcome());
    EXPECT_EQ(game.Dice(ETischseite::Player), (CSechsWuerfel{1, 6, 2, 5, 3, 4}));
    EXPECT_EQ(game.Dice(ETischseite::Bank), (CSechsWuerfel{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(game.Held(0));
    EXPECT_EQ(game.Score(ETischseite::Player), 77);
    EXPECT_EQ(game.Score(ETischseite::Bank), 0);
    EXPECT_FALSE(game.BankTurn());
    EXPECT_FALSE(game.GameRunning());
    EXPECT_TRUE(game.CanThrow());
    EXPECT_TRUE(game.CanHandOver());
    EXPECT_TRUE(game.CanLeave());
    EXPECT_EQ(game.ThrowsLeft(), 3);
    game.SettleGame();
    EXPECT_EQ(game.NetResult(), 2 * kStake);

    // A hold box begins the next game: the table is cleared, the new hold kept.
    game.SetPlayerHold(2, true);
    EXPECT_FALSE(game.SettledOutcome());
    for (int i = 0; i < CWuerfel::kDiceCount; ++i) {
        EXPECT_EQ(game.Die(i), 0) << i;
        EXPECT_EQ(game.Held(i), i == 2) << i;
    }
    EXPECT_EQ(game.Score(ETischseite::Player), 0);
    EXPECT_EQ(game.NetResult(), 2 * kStake);
}

TEST_F(WuerfelTest, ThrowingOrHandingOverAfterASettledGamePlaysANewOne) {
    // The bank first throws all ones, level with the player's 0, then 1+6 and wins one stake. A
    // throw and a hand-over both start a new game that clears the bank's dice and holds but keeps
    // the net result.
    for (const bool throws : {true, false}) {
        CWuerfel game(doc, kStake);
        NextThrow({1, 1, 1, 1, 1, 1});
        NextThrow({1, 6, 1, 1, 1, 1});
        BankPlays(game);
        game.SettleGame();
        ASSERT_EQ(game.NetResult(), -kStake);
        ASSERT_EQ(game.Die(6), 1);
        if (throws) {
            NextThrow({2, 2, 2, 2, 2, 2});
            ASSERT_TRUE(game.PlayerThrows());
            EXPECT_EQ(game.Dice(ETischseite::Player), (CSechsWuerfel{2, 2, 2, 2, 2, 2}));
            EXPECT_EQ(game.ThrowCounter(), 2);
        } else {
            ASSERT_TRUE(game.HandOver());
            EXPECT_TRUE(game.BankTurn());
            EXPECT_EQ(game.Score(ETischseite::Player), 0);
        }
        EXPECT_FALSE(game.SettledOutcome());
        for (int i = CWuerfel::kSideDice; i < CWuerfel::kDiceCount; ++i) {
            EXPECT_EQ(game.Die(i), 0) << i;
            EXPECT_FALSE(game.Held(i)) << i;
        }
        EXPECT_EQ(game.NetResult(), -kStake);
    }
}

// The player's 7 beats three scoreless bank throws for stakes 1, and no throw or outcome carries a
// sound.
TEST_F(WuerfelTest, SilentWithoutSoundEffects) {
    doc.soundOn = false;
    CWuerfel game(doc, kStake);
    NextThrow({1, 6, 1, 1, 1, 1});
    EXPECT_FALSE(game.PlayerThrows()->sound);
    ASSERT_TRUE(game.HandOver());
    NextThrow({1, 1, 1, 1, 1, 1});
    EXPECT_FALSE(game.BankThrowsNext()->sound);
    NextThrow({1, 1, 1, 1, 1, 1});
    NextThrow({1, 1, 1, 1, 1, 1});
    while (game.BankThrowsNext()) {
    }
    ASSERT_TRUE(game.PendingOutcome());
    EXPECT_EQ(game.PendingOutcome()->stakes, 1);
    EXPECT_FALSE(game.PendingOutcome()->sound);
}

TEST_F(WuerfelTest, TheDiceAreLabelledWithThePlayersName) {
    doc.Current().name = "Greta";
    CWuerfel game(doc, kStake);
    EXPECT_EQ(game.PlayerDiceLabel(), "Würfel von Greta");
}

// Face 0 has its own picture, and faces 1 to 6 use consecutive pictures.
TEST(WuerfelbildTest, QuestionMarkBeforeTheFirstThrowThenTheFaces) {
    EXPECT_EQ(CWuerfel::DiePicture(0), 235);
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(CWuerfel::DiePicture(face), 129 + face);
}

} // namespace
