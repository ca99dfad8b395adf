/*
 * Plays whole turns through the engine and checks the board, money, sounds and notices they leave
 * behind. The fixture queues dice with NextRoll, then PlayTurn plays one turn for doc.current
 * while Roll plays on through any computers; RollFrom sets a player on a field and rolls from
 * there, and RollAgain continues from where the last turn stopped. The cases cover walking field
 * by field, the start bonus with deposit interest and debt cost, doubles and sitting out, handing
 * the turn on, bankruptcy, winning by the wealth cap, starting a new game, and the debug build's
 * consistency check after each turn.
 */
#include "Skript.h"

namespace {

// Adds only RollAgain, which unlike RollFrom sets no starting field.
class TurnTest : public CSpielTest {
protected:
    // The current player, already standing where the last turn left him, rolls again.
    void RollAgain(int faceA, int faceB) {
        // The queued faces are taken by the next PlayTurn, for whichever player doc.current names.
        NextRoll(faceA, faceB);
        engine.PlayTurn();
    }
};

TEST_F(TurnTest, PassingStartPaysBonusAndInterest) {
    // Player 1 must be current, since PlayTurn plays for doc.current.
    doc.current = 1;
    // 38 + 3 = 41 wraps to field 1, passing start on the way.
    Stand(1, 38);
    Player(1).fixedDeposit = 10000;
    NextRoll(1, 2);
    engine.PlayTurn();
    EXPECT_EQ(Player(1).position, 1);
    // 4000 bonus plus 6 percent of the 10000 deposit, 600, all paid into cash.
    EXPECT_EQ(Player(1).cash, 30000 + 4000 + 600);
    ASSERT_EQ(ui.interest.size(), 1u);
    // Each interest record is {player, bonus, interest}.
    EXPECT_EQ(ui.interest[0], (std::vector<int>{1, 4000, 600}));
    EXPECT_TRUE(ui.Played("Geld1.wav"));
}

// ---- Walking ---------------------------------------------------------------------------

struct CWeg {
    const char* what;
    int from;
    int faceA, faceB;
    int to;
    // Fields walked. From home the first step reaches field 0 and counts, so 1 + 2 from home takes
    // 4 steps to field 3, while from 38 the same 3 steps reach field 1.
    int steps;
    int bonus;
};

class WalkTest : public TurnTest, public ::testing::WithParamInterface<CWeg> {};

TEST_P(WalkTest, ThePieceWalksFieldByField) {
    const CWeg& row = GetParam();
    RollFrom(0, row.from, row.faceA, row.faceB);
    EXPECT_EQ(Player(0).position, row.to);
    EXPECT_EQ(Player(0).cash, 30000 + row.bonus);
    // A fixed 500 ms plus 300 ms a step: six plus five from home walks 12 steps, 500 + 3600 =
    // 4100.
    EXPECT_EQ(ui.waitedMs, 5 * 100 + row.steps * 300);
    // Once when the piece was set out, then on every step.
    EXPECT_EQ(ui.Count("PlacePiece 0"), 1 + row.steps);
    EXPECT_EQ(doc.PiecesOn(row.to), 1);
    // Home is no board field, so there is nothing to count there.
    if (row.from != kHome) {
        EXPECT_EQ(doc.PiecesOn(row.from), 0);
    }
    ExpectConsistent();
}

// Landing on start pays 8000, twice the 4000 for passing. From 39, 6 + 5 = 50 wraps to field 10,
// and from 29, 6 + 6 wraps to field 1; from 20 to 29 no start lies on the way.
INSTANTIATE_TEST_SUITE_P(Turns, WalkTest,
                         ::testing::Values(CWeg{"FromHomeOnePlusTwo", kHome, 1, 2, 3, 4, 0},
                                           CWeg{"FromHomeSixPlusFive", kHome, 6, 5, 11, 12, 0},
                                           CWeg{"PassingStart", 38, 1, 2, 1, 3, 4000},
                                           CWeg{"LandingOnStartWithADouble", 38, 1, 1, 0, 2, 8000},
                                           CWeg{"LandingOnStart", 35, 2, 3, 0, 5, 8000},
                                           CWeg{"PassingStartToThePriceRise", 39, 6, 5, 10, 11,
                                                4000},
                                           CWeg{"AroundTheCorner", 29, 6, 6, 1, 12, 4000},
                                           CWeg{"NoStartOnTheWay", 20, 4, 5, 29, 9, 0}),
                         [](const auto& row) { return std::string(row.param.what); });

TEST_F(TurnTest, LandingOnStartPlaysItsOwnSoundFully) {
    RollFrom(0, 35, 2, 3);
    // The roll sound plays first; landing on start then plays its own sound to the end, without
    // the passing sound.
    EXPECT_EQ(ui.sounds.front(), "Wuerfel.wav");
    EXPECT_TRUE(ui.Logged("PlayWave Geld4.wav fully"));
    EXPECT_FALSE(ui.Played("Geld1.wav"));
}

TEST_F(TurnTest, PassingStartPlaysTheStartFieldSound) {
    RollFrom(0, 38, 1, 2);
    EXPECT_TRUE(ui.Logged("PlayWave Geld1.wav"));
    // Passing plays Geld1.wav, not the landing sound.
    EXPECT_FALSE(ui.Played("Geld4.wav"));
}

// The switch applies to every sound: the roll, passing start, and the vacation sound when player 1
// walks 26 + 4 to field 30.
TEST_F(TurnTest, ThePlayFullySwitchReachesEverySound) {
    doc.soundPlayFully = true;
    RollFrom(0, 38, 1, 2);
    RollFrom(1, 26, 1, 3);
    EXPECT_TRUE(ui.Logged("PlayWave Wuerfel.wav fully"));
    EXPECT_TRUE(ui.Logged("PlayWave Geld1.wav fully"));
    EXPECT_TRUE(ui.Logged("PlayWave Urlaub.wav fully"));
    // No roll sound was played other than fully.
    EXPECT_FALSE(ui.Logged("PlayWave Wuerfel.wav"));
}

// Even the start sounds are silenced.
TEST_F(TurnTest, WithSoundOffNothingPlays) {
    doc.soundOn = false;
    RollFrom(0, 35, 2, 3);
    RollFrom(1, 38, 1, 2);
    EXPECT_TRUE(ui.sounds.empty());
}

// ---- The start bonus -------------------------------------------------------------------

struct CStart {
    const char* what;
    int cash;
    int deposit;
    // Deposit interest rate in percent; debt is charged at twice this rate.
    int rate;
    bool landed;
    int bonus;
    int interest;
};

class StartBonusTest : public TurnTest, public ::testing::WithParamInterface<CStart> {};

// Passing start in debt costs twice the deposit rate on the debt: -10000 at 6 percent costs 2 ×
// 600 = 1200, leaving 2800 of the 4000 bonus. When the cost reaches the whole bonus, the rows
// expect 2. Landing on start pays 8000 whatever the debt.
TEST_P(StartBonusTest, DebtCostsTwiceTheDepositRate) {
    const CStart& row = GetParam();
    Player(2).cash = row.cash;
    if (row.cash < 0) { // the debt is covered by a shop elsewhere
        Field(39).prices[0] = -row.cash;
        Own(2, {39});
    }
    // Wealth is set to 30000 so cash and wealth both rise by exactly bonus plus interest.
    Player(2).wealth = 30000;
    Player(2).fixedDeposit = row.deposit;
    doc.depositInterest = row.rate;
    if (row.landed)
        RollFrom(2, 35, 2, 3);
    else
        RollFrom(2, 38, 1, 2);
    // One interest record per pass of start.
    ASSERT_EQ(ui.interest.size(), 1u);
    EXPECT_EQ(ui.interest[0], (std::vector<int>{2, row.bonus, row.interest}));
    EXPECT_EQ(Player(2).cash, row.cash + row.bonus + row.interest);
    EXPECT_EQ(Player(2).wealth, 30000 + row.bonus + row.interest);
    // The interest is paid into cash; the deposit itself stays.
    EXPECT_EQ(Player(2).fixedDeposit, row.deposit);
}

// Rounding works on the single interest before it is doubled: 1242 × 6 % = 74.52 rounds to 75,
// doubled 150, so 3850; 1234 gives 74.04, 74, 148 and 3852. -50000 costs 2 × 3000 = 6000 and
// -10000 at 20 percent costs 4000, both leaving 2; a debt of 1 costs 0.
INSTANTIATE_TEST_SUITE_P(
    Start, StartBonusTest,
    ::testing::Values(CStart{"Passing", 30000, 0, 6, false, 4000, 0},
                      CStart{"Landing", 30000, 0, 6, true, 8000, 0},
                      CStart{"PassingWithDeposit", 30000, 10000, 6, false, 4000, 600},
                      CStart{"LandingWithDeposit", 30000, 10000, 6, true, 8000, 600},
                      CStart{"InterestRoundsDown", 30000, 1234, 6, false, 4000, 74},
                      CStart{"InterestRoundsUp", 30000, 1242, 6, false, 4000, 75},
                      CStart{"PassingInDebt", -10000, 0, 6, false, 2800, 0},
                      CStart{"PassingDeepInDebt", -50000, 0, 6, false, 2, 0},
                      CStart{"LandingInDebtPaysInFull", -50000, 0, 6, true, 8000, 0},
                      CStart{"DebtReductionRoundsDown", -1234, 0, 6, false, 3852, 0},
                      CStart{"DebtReductionRoundsUp", -1242, 0, 6, false, 3850, 0},
                      CStart{"ASmallDebtCostsNothing", -1, 0, 6, false, 4000, 0},
                      CStart{"DebtWithoutInterestRate", -10000, 0, 0, false, 4000, 0},
                      CStart{"DebtAndDeposit", -10000, 10000, 6, false, 2800, 600},
                      CStart{"HigherRate", -10000, 10000, 20, false, 2, 2000}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(TurnTest, WithoutItsMessageTheBonusIsStillPaid) {
    // Switching off the start-bonus message suppresses only its notice.
    doc.messages[static_cast<int>(EMeldung::StartBonus)] = false;
    RollFrom(0, 38, 1, 2);
    EXPECT_TRUE(ui.interest.empty());
    EXPECT_EQ(Player(0).cash, 34000);
}

// ---- Doubles and sitting out -----------------------------------------------------------

TEST_F(TurnTest, FromHomeTwoOnesReachFieldTwoAndRollAgain) {
    // From home 1 + 1 reaches field 2, where one quiz is shown.
    NextRoll(1, 1);
    engine.PlayTurn();
    EXPECT_EQ(Player(0).position, 2);
    EXPECT_EQ(ui.quiz.size(), 1u);
    // A double keeps the turn with player 0 and counts one.
    EXPECT_EQ(doc.current, 0);
    EXPECT_EQ(Player(0).doublesInARow, 1);

    // Continues from field 2: 2 + 3 reaches 5, and the plain roll resets the count and hands on.
    RollAgain(1, 2);
    EXPECT_EQ(Player(0).position, 5);
    EXPECT_EQ(Player(0).doublesInARow, 0);
    EXPECT_EQ(doc.current, 1);
    ExpectConsistent();
}

TEST_F(TurnTest, APlainRollEndsTheRunOfDoubles) {
    // Only two players take part, so player 1's turn hands back to player 0.
    OnlyPlayers(2);
    RollFrom(0, 0, 2, 2);
    RollAgain(3, 3);
    EXPECT_EQ(Player(0).doublesInARow, 2);
    // A plain roll ends the run of two doubles.
    RollAgain(1, 2);
    EXPECT_EQ(Player(0).doublesInARow, 0);
    RollFrom(1, kHome, 1, 2);
    doc.current = 0;
    RollAgain(2, 2);
    // Two doubles after the reset count 2, not 4, so the player stays on the board.
    RollAgain(3, 3);
    EXPECT_EQ(Player(0).doublesInARow, 2);
    EXPECT_TRUE(Player(0).OnBoard());
    EXPECT_EQ(Player(0).roundsToSitOut, 0);
}

// 10 + 8 would reach 18, but the third double in a row sends the player home instead.
TEST_F(TurnTest, TheThirdDoubleSendsThePlayerHomeInsteadOfMoving) {
    RollFrom(0, 0, 2, 2);
    EXPECT_EQ(Player(0).position, 4);
    RollAgain(3, 3);
    EXPECT_EQ(Player(0).position, 10);
    RollAgain(4, 4);

    EXPECT_EQ(Player(0).position, kHome);
    EXPECT_EQ(doc.PiecesOn(10), 0);
    EXPECT_EQ(doc.PiecesOn(18), 0);
    // Sitting out after three doubles follows doc.roundsAfterTripleDoubles, 3 by default.
    EXPECT_EQ(Player(0).roundsToSitOut, 3);
    EXPECT_EQ(Player(0).doublesInARow, 0);
    EXPECT_EQ(doc.current, 1);
    // The title is Text(63), a space and the player's name.
    const auto notices = ui.NoticesTitled(Text(63) + " Vezuv");
    ASSERT_EQ(notices.size(), 1u);
    // Text(62) follows the name without a space, unlike the vacation notice, which puts one before
    // Text(74).
    EXPECT_EQ(notices[0].text, "Vezuv" + Text(62));
    EXPECT_EQ(notices[0].picture, "Mies1.bmp");
    EXPECT_TRUE(ui.Played("Urlaub.wav"));
    EXPECT_TRUE(ui.Logged("SelectPicture 0 mies"));
    ExpectConsistent();
}

TEST_F(TurnTest, ADoubleWhileSittingOutEndsItAndThePieceMovesAtOnce) {
    // miesFace is set so the switch back to the normal picture can be seen.
    Player(0).roundsToSitOut = 2;
    Player(0).miesFace = true;
    NextRoll(3, 3);
    // From home 3 + 3 reaches field 6 at once, counts as the first double and keeps the turn.
    engine.PlayTurn();
    EXPECT_EQ(Player(0).position, 6);
    EXPECT_EQ(Player(0).roundsToSitOut, 0);
    EXPECT_EQ(Player(0).doublesInARow, 1);
    EXPECT_FALSE(Player(0).miesFace);
    EXPECT_TRUE(ui.Logged("SelectPicture 0 normal"));
    EXPECT_EQ(doc.current, 0);
}

TEST_F(TurnTest, APlainRollWhileSittingOutCountsDown) {
    Player(0).roundsToSitOut = 2;
    // A plain roll takes one round off the sit-out; the piece stays home, no shop is offered and
    // the turn passes.
    NextRoll(1, 2);
    engine.PlayTurn();
    EXPECT_EQ(Player(0).position, kHome);
    EXPECT_EQ(Player(0).roundsToSitOut, 1);
    EXPECT_EQ(doc.current, 1);
    EXPECT_TRUE(ui.offeredShops.empty());
}

TEST_F(TurnTest, VacationEndsTheTurnEvenAfterADouble) {
    // 26 + 4 reaches field 30, vacation: home, one round to sit out, the double forgotten and the
    // turn passed.
    RollFrom(0, 26, 2, 2);
    EXPECT_EQ(Player(0).position, kHome);
    EXPECT_EQ(doc.PiecesOn(30), 0);
    EXPECT_EQ(Player(0).roundsToSitOut, 1);
    EXPECT_EQ(Player(0).doublesInARow, 0);
    EXPECT_EQ(doc.current, 1);
    const auto notices = ui.NoticesTitled(Text(63) + " Vezuv");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Vezuv " + Text(74));
    EXPECT_EQ(notices[0].picture, "Mies1.bmp");
    EXPECT_TRUE(ui.Played("Urlaub.wav"));
    ExpectConsistent();
}

struct CAussetzen {
    const char* what;
    bool tripleDoubles; // else vacation
    // Set as doc.roundsAfterTripleDoubles.
    int rule;
    // How many of player 0's rolls leave him home before he reenters.
    int missed;
};

class SitOutTest : public TurnTest, public ::testing::WithParamInterface<CAussetzen> {};

// Each round player 1 rolls a plain 1 + 2 from home, then player 0 rolls 1 + 2; the loop counts
// player 0's rolls until his piece is back on the board. After triple doubles that takes as many
// rolls as the rule says; after vacation always one, whatever the rule.
TEST_P(SitOutTest, ThePlayerMissesTurnsAndReentersFromHome) {
    const CAussetzen& row = GetParam();
    OnlyPlayers(2);
    doc.roundsAfterTripleDoubles = row.rule;
    if (row.tripleDoubles) {
        RollFrom(0, 0, 2, 2);
        RollAgain(3, 3);
        RollAgain(4, 4);
    } else {
        RollFrom(0, 26, 1, 3);
    }
    ASSERT_EQ(Player(0).position, kHome);
    ASSERT_EQ(doc.current, 1);

    int missed = 0;
    // The limit of 20 ends the loop if the player never returns.
    for (; missed < 20; ++missed) {
        RollFrom(1, kHome, 1, 2);
        // Player 1's plain roll hands the turn back to player 0.
        ASSERT_EQ(doc.current, 0);
        RollAgain(1, 2);
        if (Player(0).OnBoard())
            break;
    }
    EXPECT_EQ(missed, row.missed);
    // Reentering from home with 1 + 2 lands on field 3.
    EXPECT_EQ(Player(0).position, 3);
    EXPECT_EQ(Player(0).cash, 30000); // re-entering pays no start bonus
    EXPECT_FALSE(Player(0).miesFace);
}

INSTANTIATE_TEST_SUITE_P(Turns, SitOutTest,
                         ::testing::Values(CAussetzen{"TripleDoublesRuleOne", true, 1, 1},
                                           CAussetzen{"TripleDoublesRuleThree", true, 3, 3},
                                           CAussetzen{"TripleDoublesRuleNine", true, 9, 9},
                                           CAussetzen{"VacationRuleThree", false, 3, 1},
                                           CAussetzen{"VacationRuleNine", false, 9, 1}),
                         [](const auto& row) { return std::string(row.param.what); });

// What the status bar tells after a turn: the same player rolls again only after doubles that
// neither ended the turn (vacation, a third double) nor the game.
struct CNochmal {
    const char* what;
    int from;
    std::vector<std::pair<int, int>> rolls; // the first from `from`, the others where it stopped
    // The status flag expected after the last roll.
    bool rollsAgain;
    int next;
};

class RollsAgainTest : public TurnTest, public ::testing::WithParamInterface<CNochmal> {};

// Only the status after the last roll and the next player are checked.
TEST_P(RollsAgainTest, OnlyDoublesThatKeepTheTurnLetTheSamePlayerRoll) {
    const CNochmal& row = GetParam();
    OnlyPlayers(2);
    RollFrom(0, row.from, row.rolls.front().first, row.rolls.front().second);
    for (size_t i = 1; i < row.rolls.size(); ++i)
        RollAgain(row.rolls[i].first, row.rolls[i].second);
    EXPECT_EQ(engine.status.rollsAgain, row.rollsAgain);
    EXPECT_EQ(doc.current, row.next);
}

// DoublesOntoVacation walks 26 + 4 to field 30, so the double keeps no turn.
INSTANTIATE_TEST_SUITE_P(
    Turns, RollsAgainTest,
    ::testing::Values(CNochmal{"PlainRoll", 0, {{1, 2}}, false, 1},
                      CNochmal{"Doubles", 0, {{2, 2}}, true, 0},
                      CNochmal{"SecondDoubles", 0, {{2, 2}, {3, 3}}, true, 0},
                      CNochmal{"ThirdDoublesSendHome", 0, {{2, 2}, {3, 3}, {4, 4}}, false, 1},
                      CNochmal{"DoublesOntoVacation", 26, {{2, 2}}, false, 1},
                      CNochmal{"PlainAfterDoubles", 0, {{2, 2}, {1, 2}}, false, 1}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(TurnTest, AnEmptyIgnorancePotGivesNothing) {
    // 17 + 3 reaches field 20, where an empty ignorance pot brings neither notice nor money.
    RollFrom(0, 17, 1, 2);
    EXPECT_EQ(Player(0).position, 20);
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_EQ(Player(0).cash, 30000);
}

// ---- Handing on ------------------------------------------------------------------------

TEST_F(TurnTest, TheTurnSkipsPlayersOutOfTheGame) {
    // From player 0 the turn skips 1, who takes no part, and 2, who is out, reaching 3; then it
    // wraps to 0.
    Player(1).takesPart = false;
    Player(2).inGame = false;
    engine.NextPlayer();
    EXPECT_EQ(doc.current, 3);
    engine.NextPlayer();
    EXPECT_EQ(doc.current, 0);
    EXPECT_TRUE(ui.Logged("RefreshPanel"));
}

TEST_F(TurnTest, SetupModeRefusesToRoll) {
    // In setup mode Roll refuses with Text(66) before drawing: the dice stay queued, nothing moves
    // or sounds, and the game does not start.
    engine.status.setupMode = true;
    NextRoll(1, 2);
    engine.Roll();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], Text(66));
    EXPECT_EQ(Player(0).position, kHome);
    EXPECT_TRUE(doc.random.HasQueuedDraws());
    EXPECT_FALSE(engine.status.gameStarted);
    EXPECT_TRUE(ui.sounds.empty());
}

TEST_F(TurnTest, TheFirstRollStartsTheGame) {
    // The roll button is disabled during the turn and enabled again as the last logged step.
    NextRoll(1, 2);
    engine.Roll();
    EXPECT_TRUE(engine.status.gameStarted);
    EXPECT_EQ(ui.log.back(), "RollEnabled");
    EXPECT_TRUE(ui.Logged("RollDisabled"));
}

// One Roll plays the person, then each computer, and returns when the person is due again. Each
// computer buys the shop it lands on, 4, 5 and 6, while the person is only offered field 3.
TEST_F(TurnTest, AfterThePersonTheComputersPlayOneAfterAnother) {
    for (int i = 1; i < kPlayerCount; ++i)
        Player(i).computer = true;
    NextRoll(1, 2);
    NextRoll(1, 3);
    NextRoll(2, 3);
    NextRoll(1, 5);
    engine.Roll();
    EXPECT_EQ(doc.current, 0);
    EXPECT_EQ(Player(0).position, 3);
    EXPECT_EQ(Player(1).position, 4);
    EXPECT_EQ(Player(2).position, 5);
    EXPECT_EQ(Player(3).position, 6);
    EXPECT_EQ(Field(4).owner, 1);
    EXPECT_EQ(Field(5).owner, 2);
    EXPECT_EQ(Field(6).owner, 3);
    EXPECT_EQ(ui.offeredShops, std::vector<int>{3});
    EXPECT_FALSE(doc.random.HasQueuedDraws());
    EXPECT_EQ(ui.log.back(), "RollEnabled");
    ExpectConsistent();
}

TEST_F(TurnTest, AComputerThatRollsADoublePlaysAgainInTheSameCall) {
    // The computer rolls 2 + 2 from home to field 4 and buys it, then 3 + 4 to field 11 and buys
    // that too, all within one Roll, before the turn returns to player 0.
    OnlyPlayers(2);
    Player(1).computer = true;
    NextRoll(1, 2);
    NextRoll(2, 2);
    NextRoll(3, 4);
    engine.Roll();
    EXPECT_EQ(doc.current, 0);
    EXPECT_EQ(Player(1).position, 11);
    EXPECT_EQ(Field(4).owner, 1);
    EXPECT_EQ(Field(11).owner, 1);
    EXPECT_FALSE(doc.random.HasQueuedDraws());
    ExpectConsistent();
}

// ---- Bankruptcy and the end of a game --------------------------------------------------

struct CPleite {
    const char* what;
    int players;
    std::vector<int> computers;
    std::vector<int> alreadyOut;
    // The player going bankrupt, made current and standing on its own shop 12.
    int bankrupt;
    bool ends;
};

class BankruptcyTest : public TurnTest, public ::testing::WithParamInterface<CPleite> {};

// GoBankrupt returns whether the game ends. In every row the bankrupt player's shops go back to
// nobody with their level cleared, the piece goes home and the ignorance pot is kept; if the game
// ends everything is reset and the high score table shown, otherwise only that player leaves, with
// cash and credit at 0.
TEST_P(BankruptcyTest, TheGameEndsWhenAtMostOnePlayerOrNoPersonIsLeft) {
    const CPleite& row = GetParam();
    OnlyPlayers(row.players);
    for (int c : row.computers)
        Player(c).computer = true;
    for (int out : row.alreadyOut)
        Player(out).inGame = false;
    // A nonzero pot, checked below to stay as it was.
    doc.ignorancePot = 4500;
    doc.current = row.bankrupt;
    Own(row.bankrupt, {11, 12});
    Field(12).level = 2;
    Stand(row.bankrupt, 12);

    EXPECT_EQ(engine.GoBankrupt(), row.ends);

    const CSpieler& p = Player(row.bankrupt);
    const auto notices = ui.NoticesTitled(Text(137));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, p.name + " " + Text(136));
    EXPECT_EQ(notices[0].picture, p.miesPictureFile);
    EXPECT_TRUE(ui.Played("Verlierer.wav"));
    EXPECT_EQ(Field(11).owner, kNobody);
    EXPECT_EQ(Field(12).owner, kNobody);
    EXPECT_EQ(Field(12).level, 0);
    EXPECT_EQ(doc.PiecesOn(12), 0);
    EXPECT_EQ(p.position, kHome);
    EXPECT_EQ(doc.ignorancePot, 4500);
    if (row.ends) {
        EXPECT_EQ(ui.highScores, 1);
        EXPECT_EQ(doc.current, 0);
        EXPECT_TRUE(engine.status.newGame);
        for (const auto& q : doc.players) {
            EXPECT_TRUE(q.inGame);
            EXPECT_EQ(q.cash, 30000);
            EXPECT_EQ(doc.CreditLimit(q.index), 0);
        }
    } else {
        EXPECT_EQ(ui.highScores, 0);
        EXPECT_FALSE(p.inGame);
        EXPECT_EQ(p.cash, 0);
        EXPECT_EQ(doc.CreditLimit(p.index), 0);
        EXPECT_TRUE(p.miesFace);
        // The running turn hands on.
        EXPECT_NE(engine.status.dieA, engine.status.dieB);
        HandOnAfterBankruptcy();
    }
}

// The game ends when at most one player is left or only computers remain: TwoOfFourAlreadyOut
// leaves player 1 alone, OnlyComputersWouldRemain leaves computers 2 and 3, while
// APersonRemainsWithComputers keeps person 3 playing.
INSTANTIATE_TEST_SUITE_P(
    End, BankruptcyTest,
    ::testing::Values(CPleite{"TwoPlayersLeft", 2, {}, {}, 1, true},
                      CPleite{"ThreePeopleLeft", 3, {}, {}, 1, false},
                      CPleite{"TheLastPersonOfThree", 3, {1, 2}, {}, 0, true},
                      CPleite{"APersonRemainsWithComputers", 4, {1, 2}, {}, 0, false},
                      CPleite{"TwoOfFourAlreadyOut", 4, {}, {2, 3}, 0, true},
                      CPleite{"OnlyComputersWouldRemain", 4, {2, 3}, {1}, 0, true}),
    [](const auto& row) { return std::string(row.param.what); });

// 38 + 7 passes start: 30000 + 4000 makes wealth 34000, above the cap 33999, so the player wins
// before reaching field 5. The game is reset without setting newGame, every player goes home with
// 30000, the winner's cap is kept and lastWinner records player 0.
TEST_F(TurnTest, PassingTheWealthCapAtStartWinsAndStopsTheWalk) {
    Player(0).wealthCap = 33999;
    RollFrom(0, 38, 3, 4);
    const auto notices = ui.NoticesTitled(Text(139));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Vezuv " + Text(138));
    EXPECT_EQ(notices[0].picture, "Spieler1.bmp");
    EXPECT_TRUE(ui.Played("Jipee.wav"));
    EXPECT_EQ(ui.highScores, 1);
    EXPECT_TRUE(ui.offeredShops.empty());
    EXPECT_EQ(doc.current, 0);
    EXPECT_FALSE(engine.status.newGame);
    EXPECT_EQ(engine.lastWinner, 0);
    for (const auto& p : doc.players) {
        EXPECT_EQ(p.position, kHome);
        EXPECT_EQ(p.cash, 30000);
    }
    EXPECT_EQ(Player(0).wealthCap, 33999);
    ExpectConsistent();
}

// Equal to the cap is no win: the walk goes on to field 5 and the shop there is offered.
TEST_F(TurnTest, ReachingTheWealthCapExactlyIsNoWin) {
    Player(0).wealthCap = 34000;
    RollFrom(0, 38, 3, 4);
    EXPECT_TRUE(ui.NoticesTitled(Text(139)).empty());
    EXPECT_EQ(Player(0).position, 5);
    EXPECT_EQ(Player(0).cash, 34000);
    EXPECT_EQ(ui.offeredShops, std::vector<int>{5});
}

TEST_F(TurnTest, ANewGameResetsPlayersAndFieldsButNotThePotOrTheDisasters) {
    // Owners, a level, an insurance flag and a changed yield, all of which NewGame resets.
    Own(2, {5, 16, 25, 35});
    Field(16).level = 3;
    Field(16).insured[4] = true;
    Field(25).yields[0] = 99;
    Stand(2, 16);
    Player(2).cash = 123;
    doc.current = 2;
    doc.ignorancePot = 6000;
    // A copy of the records, compared after the reset.
    const auto disasters = doc.disasters;

    // With false no high score table is shown; NewGame(true) below shows it once.
    engine.NewGame(false);

    EXPECT_EQ(ui.highScores, 0);
    EXPECT_EQ(doc.current, 0);
    EXPECT_EQ(engine.status.dieA, 0);
    // The dice reset to 0 and 1, unequal.
    EXPECT_EQ(engine.status.dieB, 1);
    EXPECT_TRUE(engine.status.newGame);
    EXPECT_EQ(doc.title, "Neues Spiel");
    EXPECT_EQ(doc.ignorancePot, 6000);
    for (int i = 0; i < kDisasterCount; ++i) {
        EXPECT_EQ(doc.disasters[i].countdown, disasters[i].countdown);
        EXPECT_EQ(doc.disasters[i].chain, disasters[i].chain);
    }
    for (int f : {5, 16, 25, 35})
        EXPECT_EQ(Field(f).owner, kNobody);
    EXPECT_EQ(Field(16).level, 0);
    EXPECT_FALSE(Field(16).insured[4]);
    // The yield goes back to its start value, 1600 for field 25.
    EXPECT_EQ(Field(25).yields[0], 1600);
    EXPECT_EQ(Player(2).cash, 30000);
    EXPECT_EQ(Player(2).position, kHome);
    EXPECT_TRUE(ui.Logged("InvalidateAll"));
    ExpectConsistent();

    engine.NewGame(true);
    EXPECT_EQ(ui.highScores, 1);
}

// ---- The consistency check of debug builds ------------------------------------------------

#ifndef NDEBUG
// A turn that leaves the game broken stops a debug build right there, naming the broken rule.
TEST_F(TurnTest, ADebugBuildStopsAfterATurnThatLeavesTheGameInconsistent) {
    brokenOnPurpose = true;
    // Field 0 is no shop, so a level there breaks a rule the check enforces, and the death message
    // names that rule and the field.
    Field(0).level = 1;
    NextRoll(1, 2);
    // The check runs at the end of the turn, so the process dies inside this call.
    EXPECT_DEATH(engine.PlayTurn(), "inconsistent after a turn: field 0 is no shop");
}
#endif

} // namespace
