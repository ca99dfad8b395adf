/*
 * Google Test cases drive the engine's handling of a player who lands on a shop. They cover buying
 * an unowned shop against cash plus credit, paying a level's visit fee to the owner, and going
 * bankrupt when the fee cannot be raised. They also cover an owner who sits out, visit notices, a
 * win through the wealth cap, and how a computer visitor raises money: its fixed deposit first,
 * with a withdrawal penalty, then insurances. Most tests are parameterised by a row struct whose
 * `what` field names the instance. Each test sets up players and fields, calls `engine.LandOnShop`
 * or `engine.PlayTurn`, then checks cash, wealth, ownership and what the `ui` recorded.
 */
#include "Skript.h"

#include <climits>

namespace {

// Player 0 appears in notices as Vezuv and player 1 as Frank, and both start each test with 30000
// cash.
class VisitTest : public CSpielTest {
protected:
    // Vezuv arrives on a shop of Frank's whose visit fee (level 0) is fee.
    void VezuvVisitsFrank(int field, int fee) {
        // Frank must own the field before the landing, so the visitor is charged instead of being
        // offered the shop.
        Own(1, {field});
        Field(field).yields[0] = fee;
        doc.current = 0;
        Stand(0, field);
        // VezuvVisitsFrank and InsuranceCancelTest::FrankVisits both call HandOnAfterBankruptcy
        // right after the landing.
        engine.LandOnShop(field);
        HandOnAfterBankruptcy();
    }
};

// ---- Buying ----------------------------------------------------------------------------

struct CKauf {
    // Used only to name the test instance.
    const char* what;
    int cash;
    int credit;
    bool answer;
    bool bought;
    bool refused;
};

class BuyTest : public VisitTest, public ::testing::WithParamInterface<CKauf> {};

// In these tests, owning field 39 with prices[0] set to credit gives that credit limit, and buying
// the 2000 shop on field 1 raises the limit by 2000.
TEST_P(BuyTest, APersonBuysWhatCashAndCreditCover) {
    const CKauf& row = GetParam();
    Player(0).cash = row.cash;
    if (row.credit > 0) { // the credit of a shop elsewhere
        Field(39).prices[0] = row.credit;
        Own(0, {39});
    }
    ui.buyAnswers = {row.answer};
    Stand(0, 1);
    engine.LandOnShop(1);

    EXPECT_EQ(ui.offeredShops, std::vector<int>{1});
    EXPECT_EQ(Field(1).owner, row.bought ? 0 : kNobody);
    // A purchase is allowed when cash plus credit limit is at least the price of 2000, e.g.
    // InDebtButCovered: -500 + 2500 = 2000.
    EXPECT_EQ(Player(0).cash, row.cash - (row.bought ? 2000 : 0));
    EXPECT_EQ(doc.CreditLimit(0), row.credit + (row.bought ? 2000 : 0));
    // Buying turns cash into property, so wealth stays 30000 whatever cash the row sets.
    EXPECT_EQ(Player(0).wealth, 30000);
    EXPECT_EQ(ui.Logged("InvalidateOwnerStrip 1"), row.bought);
    EXPECT_EQ(ui.messages,
              row.refused ? std::vector<std::string>{Text(49)} : std::vector<std::string>{});
    EXPECT_FALSE(ui.Played("Niesen.wav")); // the deed has played it for a person
}

// InDebtNotCovered shows the boundary: -501 + 2500 = 1999, one short of the price, so the refusal
// message appears.
INSTANTIATE_TEST_SUITE_P(Shops, BuyTest,
                         ::testing::Values(CKauf{"Buys", 30000, 0, true, true, false},
                                           CKauf{"Declines", 30000, 0, false, false, false},
                                           CKauf{"ExactlyEnough", 2000, 0, true, true, false},
                                           CKauf{"OneShort", 1999, 0, true, false, true},
                                           CKauf{"OnCredit", 0, 2000, true, true, false},
                                           CKauf{"InDebtButCovered", -500, 2500, true, true, false},
                                           CKauf{"InDebtNotCovered", -501, 2500, true, false,
                                                 true}),
                         [](const auto& row) { return std::string(row.param.what); });

TEST_F(VisitTest, ARollOntoAnUnownedShopOffersIt) {
    ui.buyAnswers = {true};
    // From field 0 a roll of 1 and 3 reaches field 4, and the credit limit of 2000 is the price of
    // that shop.
    NextRoll(1, 3);
    engine.PlayTurn();
    EXPECT_EQ(Field(4).owner, 0);
    EXPECT_EQ(doc.CreditLimit(0), 2000);
    ExpectConsistent();
}

// ---- The visit fee ---------------------------------------------------------------------

struct CGebuehr {
    int field;
    int level;
    int fee;
};

class FeeTest : public VisitTest, public ::testing::WithParamInterface<CGebuehr> {};

TEST_P(FeeTest, TheVisitorPaysTheFeeOfTheLevelToTheOwner) {
    const CGebuehr& row = GetParam();
    Own(1, {row.field});
    Field(row.field).level = row.level;
    // Cash and wealth are raised to 60000 so that even the 48600 fee of field 19 at level 5 can be
    // paid without bankruptcy.
    Player(0).cash = Player(0).wealth = 60000;
    Stand(0, row.field);
    engine.LandOnShop(row.field);
    EXPECT_EQ(ui.visits, std::vector<int>{row.field});
    EXPECT_EQ(Player(0).cash, 60000 - row.fee);
    EXPECT_EQ(Player(0).wealth, 60000 - row.fee);
    // The fee moves whole: the visitor's cash and wealth fall by exactly what the owner's rise.
    EXPECT_EQ(Player(1).cash, 30000 + row.fee);
    EXPECT_EQ(Player(1).wealth, 30000 + row.fee);
    EXPECT_TRUE(Player(0).inGame);
}

INSTANTIATE_TEST_SUITE_P(Shops, FeeTest,
                         ::testing::Values(CGebuehr{1, 0, 600}, CGebuehr{1, 5, 9800},
                                           CGebuehr{19, 5, 48600}, CGebuehr{12, 3, 2100},
                                           CGebuehr{35, 2, 7300}),
                         [](const auto& row) {
                             return "Field" + std::to_string(row.param.field) + "Level" +
                                    std::to_string(row.param.level);
                         });

TEST_F(VisitTest, ARollOntoAnotherPlayersShopPaysItsFee) {
    Own(1, {14});
    // Field 9 plus 2 plus 3 gives field 14, and the 1000 fee follows from the cash of 29000 and
    // 31000.
    RollFrom(0, 9, 2, 3);
    EXPECT_EQ(Player(0).position, 14);
    EXPECT_EQ(Player(0).cash, 29000);
    EXPECT_EQ(Player(1).cash, 31000);
    EXPECT_TRUE(ui.offeredShops.empty());
    ExpectConsistent();
}

// Expects no visit shown, no offer and no charge, even at level 4.
TEST_F(VisitTest, LandingOnOnesOwnShopDoesNothing) {
    Own(0, {12});
    Field(12).level = 4;
    Stand(0, 12);
    engine.LandOnShop(12);
    EXPECT_TRUE(ui.visits.empty());
    EXPECT_TRUE(ui.offeredShops.empty());
    EXPECT_EQ(Player(0).cash, 30000);
}

struct CZahlungsunfaehig {
    const char* what;
    int cash;
    int credit;
    int fee;
    bool bankrupt;
    int ownerGets;
};

class ShortVisitorTest : public VisitTest,
                         public ::testing::WithParamInterface<CZahlungsunfaehig> {};

// Rows say whether cash plus credit covers the fee; a bankrupt visitor hands the owner only what
// could be raised, which is ownerGets.
TEST_P(ShortVisitorTest, WhoCannotPayGivesWhatCanBeRaisedAndLeaves) {
    const CZahlungsunfaehig& row = GetParam();
    Player(0).cash = row.cash;
    if (row.credit > 0) { // the credit of a shop elsewhere
        Field(39).prices[0] = row.credit;
        Own(0, {39});
    }
    VezuvVisitsFrank(1, row.fee);

    EXPECT_EQ(Player(1).cash, 30000 + row.ownerGets);
    EXPECT_EQ(Player(0).inGame, !row.bankrupt);
    const auto notices = ui.NoticesTitled(Text(154));
    if (!row.bankrupt) {
        EXPECT_EQ(Player(0).cash, row.cash - row.fee);
        EXPECT_TRUE(notices.empty());
        return;
    }
    // Only the bankrupt rows reach this point; the notice titled Text(154) names the amount the
    // owner received.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Vezuv " + Text(153) + " " + Money(row.ownerGets));
    EXPECT_EQ(notices[0].picture, "Mies1.bmp");
    EXPECT_EQ(ui.NoticesTitled(Text(137)).size(), 1u);
    // Bankruptcy clears the visitor: no cash, no credit limit (field 39 is gone), back at kHome,
    // and with more than two players no high-score list.
    EXPECT_EQ(Player(0).cash, 0);
    EXPECT_EQ(doc.CreditLimit(0), 0);
    EXPECT_EQ(Player(0).position, kHome);
    EXPECT_EQ(ui.highScores, 0);
}

// Traced: 500 + 1000 covers 1500 exactly; 1501 is one too much, so the owner gets 1500; -200 +
// 1000 gives 800; 0 + 0 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Visits, ShortVisitorTest,
    ::testing::Values(CZahlungsunfaehig{"PaysDownToTheCreditLimit", 500, 1000, 1500, false, 1500},
                      CZahlungsunfaehig{"OneTalerTooMuch", 500, 1000, 1501, true, 1500},
                      CZahlungsunfaehig{"InDebtAlready", -200, 1000, 900, true, 800},
                      CZahlungsunfaehig{"NothingToGive", 0, 0, 600, true, 0}),
    [](const auto& row) { return std::string(row.param.what); });

// With two players a bankruptcy ends the game: high scores appear once, a new game is flagged, and
// the expected state has Frank back at 30000 and field 1 unowned.
TEST_F(VisitTest, ABankruptVisitorOfTwoEndsTheGame) {
    OnlyPlayers(2);
    Player(0).cash = 100;
    VezuvVisitsFrank(1, 600);
    EXPECT_EQ(ui.highScores, 1);
    EXPECT_TRUE(engine.status.newGame);
    EXPECT_EQ(Player(1).cash, 30000);
    EXPECT_EQ(Field(1).owner, kNobody);
}

TEST_F(VisitTest, ABankruptVisitorHandsTheTurnOnEvenAfterADouble) {
    Own(1, {4});
    Field(4).yields[0] = 40000;
    // From 0 the roll of 2 and 2 reaches field 4 and is a double, yet the turn still passes to
    // player 1.
    RollFrom(0, 0, 2, 2);
    EXPECT_FALSE(Player(0).inGame);
    // The 40000 fee exceeds Vezuv's 30000, so Frank receives the 30000 that could be raised.
    EXPECT_EQ(Player(1).cash, 60000);
    EXPECT_EQ(doc.current, 1);
    ExpectConsistent();
}

struct CUrlaub {
    const char* what;
    int ownerRounds;
    bool incomeOnVacation;
    bool paid;
};

class OwnerAwayTest : public VisitTest, public ::testing::WithParamInterface<CUrlaub> {};

TEST_P(OwnerAwayTest, AnOwnerWhoSitsOutEarnsOnlyWhenTheRuleAllows) {
    const CUrlaub& row = GetParam();
    // Any positive roundsToSitOut blocks both the payment and the visit display unless
    // incomeOnVacation is set.
    Player(1).roundsToSitOut = row.ownerRounds;
    doc.incomeOnVacation = row.incomeOnVacation;
    VezuvVisitsFrank(12, 200);
    EXPECT_EQ(Player(0).cash, 30000 - (row.paid ? 200 : 0));
    EXPECT_EQ(Player(1).cash, 30000 + (row.paid ? 200 : 0));
    EXPECT_EQ(ui.visits.size(), row.paid ? 1u : 0u);
}

// IncomeOnVacation pays even though the owner sits out two rounds.
INSTANTIATE_TEST_SUITE_P(Visits, OwnerAwayTest,
                         ::testing::Values(CUrlaub{"OwnerPlays", 0, false, true},
                                           CUrlaub{"OwnerSitsOutOneTurn", 1, false, false},
                                           CUrlaub{"OwnerSitsOutLonger", 4, false, false},
                                           CUrlaub{"IncomeOnVacation", 2, true, true}),
                         [](const auto& row) { return std::string(row.param.what); });

struct CBesuchsnotiz {
    const char* what;
    bool visitorIsComputer;
    bool message;
    bool shown;
};

class VisitNoticeTest : public VisitTest, public ::testing::WithParamInterface<CBesuchsnotiz> {};

TEST_P(VisitNoticeTest, APersonAlwaysSeesTheVisitAComputerOnlyWithItsMessage) {
    const CBesuchsnotiz& row = GetParam();
    Player(0).computer = row.visitorIsComputer;
    doc.messages[static_cast<int>(EMeldung::ComputerVisitsShop)] = row.message;
    VezuvVisitsFrank(12, 200);
    // Only a computer visitor with the ComputerVisitsShop message off is not shown; the fee is
    // paid in every row, as the 30200 check shows.
    EXPECT_EQ(ui.visits.size(), row.shown ? 1u : 0u);
    EXPECT_EQ(Player(1).cash, 30200);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, VisitNoticeTest,
    ::testing::Values(CBesuchsnotiz{"Person", false, true, true},
                      CBesuchsnotiz{"PersonWithoutMessage", false, false, true},
                      CBesuchsnotiz{"Computer", true, true, true},
                      CBesuchsnotiz{"ComputerWithoutMessage", true, false, false}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(VisitTest, AnOwnerPassingTheWealthCapThroughAFeeWins) {
    // The cap is 30599, so Frank's wealth of 30000 plus the 600 fee reaches 30600, just past it.
    Player(1).wealthCap = 30599;
    VezuvVisitsFrank(1, 600);
    const auto notices = ui.NoticesTitled(Text(139));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Frank " + Text(138));
    EXPECT_EQ(notices[0].picture, "Spieler2.bmp");
    EXPECT_EQ(engine.lastWinner, 1);
    EXPECT_EQ(ui.highScores, 1);
    // The win ends the game with Frank as lastWinner, high scores shown once, and field 1 left
    // unowned.
    EXPECT_EQ(Field(1).owner, kNobody);
}

// ---- A computer visitor raising money ---------------------------------------------------

// Exact figures after the visit; the withdrawal fee is three times the rounded 6 % interest.
struct CAbhebung {
    const char* what;
    int cash;
    int deposit;
    int fee;
    int withdrawn;
    int cashAfter;   // the visitor's, when he pays
    int wealthAfter; // the visitor's, when he pays
    int ownerCash;
    bool pays;
};

class DepositWithdrawalTest : public VisitTest, public ::testing::WithParamInterface<CAbhebung> {};

TEST_P(DepositWithdrawalTest, AShortComputerWithdrawsItsDepositWithPenalty) {
    const CAbhebung& row = GetParam();
    CSpieler& frank = Player(1);
    frank.computer = true;
    frank.cash = row.cash;
    frank.fixedDeposit = row.deposit;
    frank.wealth = row.cash + row.deposit;
    Own(0, {19});
    // The fee goes from Frank, the computer visitor, to Vezuv, whose cash ends at 30000 + 3000
    // when the fee is paid.
    Field(19).yields[0] = row.fee;
    doc.current = 1;
    Stand(1, 19);
    engine.LandOnShop(19);
    HandOnAfterBankruptcy();

    EXPECT_EQ(frank.fixedDeposit, row.deposit - row.withdrawn);
    EXPECT_EQ(Player(0).cash, row.ownerCash);
    if (row.pays) {
        EXPECT_EQ(frank.cash, row.cashAfter);
        // The withdrawal fee leaves the recorded wealth as it was; only the visit fee lowers it.
        EXPECT_EQ(frank.wealth, row.wealthAfter);
    } else {
        EXPECT_FALSE(frank.inGame);
    }
    const auto notices = ui.NoticesTitled(Text(101));
    if (row.withdrawn == 0) {
        EXPECT_TRUE(notices.empty());
        return;
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Frank " + Text(100) + " " + Money(row.withdrawn));
    EXPECT_EQ(notices[0].picture, "Spieler2.bmp");
}

// Penalties traced: 3540 x 6 % = 212.4, rounded 212, x 3 = 636; 2000 gives 360; 3200 gives 576;
// 3000 gives 540. Wealth after, e.g. ShortBy200: 2800 + 10000 - 3000 = 9800.
INSTANTIATE_TEST_SUITE_P(
    Visits, DepositWithdrawalTest,
    ::testing::Values(
        // 3540 out, fee 636: 2800 + 2904 - 3000.
        CAbhebung{"ShortBy200", 2800, 10000, 3000, 3540, 2704, 9800, 33000, true},
        // 2000 out, fee 360: 1500 + 1640 - 3000.
        CAbhebung{"WholeDepositWhenNotMoreThanTheFee", 1500, 2000, 3000, 2000, 140, 500, 33000,
                  true},
        // 3200 out, fee 576: 2900 + 2624 - 3000.
        CAbhebung{"DepositBetweenFeeAndCharge", 2900, 3200, 3000, 3200, 2524, 3100, 33000, true},
        CAbhebung{"EnoughCashKeepsTheDeposit", 3000, 10000, 3000, 0, 0, 10000, 33000, true},
        // 3000 out, fee 540: the owner gets the 2460 that could be raised.
        CAbhebung{"WithdrawalIsNotEnough", 0, 3000, 3000, 3000, 0, 0, 32460, false}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(VisitTest, APersonDoesNotTouchTheDepositWhenShort) {
    Player(0).cash = 100;
    Player(0).fixedDeposit = 10000;
    VezuvVisitsFrank(1, 600);
    EXPECT_FALSE(Player(0).inGame);
    // A person short of the 600 fee keeps the deposit and goes bankrupt; Frank gets only the 100
    // cash.
    EXPECT_EQ(Player(1).cash, 30100);
    EXPECT_TRUE(ui.NoticesTitled(Text(101)).empty());
}

TEST_F(VisitTest, ADepositTurnsCashIntoPropertyWithoutChangingWealth) {
    Player(1).computer = true;
    doc.current = 1;
    Stand(1, 28);
    // Passing true books a deposit of 12000 from Frank's 30000 cash; field 28 appears here only as
    // where Frank stands.
    engine.DepositTransaction(true, 12000);
    EXPECT_EQ(Player(1).cash, 18000);
    EXPECT_EQ(Player(1).fixedDeposit, 12000);
    EXPECT_EQ(Player(1).wealth, 30000);
    const auto notices = ui.NoticesTitled(Text(101));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Frank " + Text(99) + " " + Money(12000));
}

// A computer's deposit goes through the same booking as the dialog's: one the account cannot
// hold is refused whole, not wrapped round.
TEST_F(VisitTest, ADepositTheAccountCannotHoldBooksNothing) {
    Player(1).computer = true;
    Player(1).fixedDeposit = INT_MAX - 100;
    Player(1).wealth = INT_MAX - 50;
    doc.current = 1;
    Stand(1, 28);
    // 101 is one more than the 100 the deposit can still grow, so the sum would pass INT_MAX.
    engine.DepositTransaction(true, 101);
    EXPECT_EQ(Player(1).cash, 30000);
    EXPECT_EQ(Player(1).fixedDeposit, INT_MAX - 100);
    EXPECT_EQ(Player(1).wealth, INT_MAX - 50);
}

struct CFestgeld {
    const char* what;
    int field;
    int received;
};

class WithdrawalPenaltyTest : public VisitTest, public ::testing::WithParamInterface<CFestgeld> {};

TEST_P(WithdrawalPenaltyTest, OnlyThePriceRiseFieldWaivesThePenalty) {
    Player(1).computer = true;
    Player(1).fixedDeposit = 5000;
    Player(1).wealth = 35000;
    doc.current = 1;
    Stand(1, GetParam().field);
    // Passing false withdraws; 5000 x 6 % = 300, tripled gives a 900 penalty, so 4100 arrives off
    // field 10. Wealth stays 35000 either way.
    engine.DepositTransaction(false, 5000);
    EXPECT_EQ(Player(1).fixedDeposit, 0);
    EXPECT_EQ(Player(1).cash, 30000 + GetParam().received);
    EXPECT_EQ(Player(1).wealth, 35000);
}

INSTANTIATE_TEST_SUITE_P(Deposits, WithdrawalPenaltyTest,
                         ::testing::Values(CFestgeld{"OnThePriceRiseField", 10, 5000},
                                           CFestgeld{"OnAShop", 11, 4100},
                                           CFestgeld{"OnStart", 0, 4100}),
                         [](const auto& row) { return std::string(row.param.what); });

TEST_F(VisitTest, WithoutItsMessageTheWithdrawalIsSilent) {
    doc.messages[static_cast<int>(EMeldung::ComputerDeposit)] = false;
    Player(1).computer = true;
    Player(1).fixedDeposit = 10000;
    Player(1).cash = 2800;
    Own(0, {19});
    doc.current = 1;
    Stand(1, 19);
    engine.LandOnShop(19);
    EXPECT_TRUE(ui.NoticesTitled(Text(101)).empty());
    // The withdrawal still happens: 10000 - 3540 = 6460, the same draw as in the ShortBy200 row.
    EXPECT_EQ(Player(1).fixedDeposit, 6460);
}

// A computer visitor still short after its deposit gives up insurances of its chains, those
// least needed first, but only when the refunds make the payment possible.
class InsuranceCancelTest : public VisitTest {
protected:
    // Every disaster starts aimed at chain 9 with countdown 50, so only the kinds a test sets
    // through Insure differ.
    void SetUp() override {
        Player(1).computer = true;
        // In these tests Frank's funds are cash plus a 5000 credit limit, which the comments below
        // count in.
        Own(1, {11, 12}); // insurance of the pet shops: 2 x 3000
        Own(0, {17, 18, 19});
        for (auto& d : doc.disasters) {
            d.chain = 9;
            d.countdown = 50;
        }
    }
    // Insures both of Frank's shops against one disaster kind, so cancelling that kind refunds
    // 6000.
    void Insure(int kind, int aimedAtChain, int countdown) {
        Field(11).insured[kind] = Field(12).insured[kind] = true;
        doc.disasters[kind].chain = aimedAtChain;
        doc.disasters[kind].countdown = countdown;
    }
    bool Insured(int kind) { return Field(11).insured[kind] && Field(12).insured[kind]; }
    // The level picks field 19's fee: 14300 at level 2 and 22700 at level 3 in these tests.
    void FrankVisits(int level) {
        Field(19).level = level;
        doc.current = 1;
        Stand(1, 19);
        engine.LandOnShop(19);
        HandOnAfterBankruptcy();
    }
    // Counts notices, not cancellations: several kinds given up in one visit yield one notice.
    size_t Cancellations() { return ui.NoticesTitled(Text(186)).size(); }
};

TEST_F(InsuranceCancelTest, ThoseAgainstDisastersAimedElsewhereGoFirst) {
    Insure(3, 4, 20);
    Insure(7, 2, 30);
    // 9000 plus one 6000 refund covers 14300, so giving up kind 7 alone is enough.
    Player(1).cash = 4000; // funds 9000, fee 14300
    Player(1).wealth = 30000;
    FrankVisits(2);
    EXPECT_TRUE(Player(1).inGame);
    EXPECT_FALSE(Insured(7));
    EXPECT_TRUE(Insured(3));
    // Refunds raise cash but not wealth, which falls only by the fee.
    EXPECT_EQ(Player(1).cash, 4000 + 6000 - 14300);
    EXPECT_EQ(Player(1).wealth, 30000 - 14300);
    EXPECT_EQ(Player(0).cash, 30000 + 14300);
    const auto notices = ui.NoticesTitled(Text(186));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Frank " + Text(185));
    EXPECT_EQ(notices[0].picture, "Spieler2.bmp");
    ExpectConsistent();
}

// The cancellation still happens; only its notice is suppressed.
TEST_F(InsuranceCancelTest, CancellingIsSilentWithTheComputerInsuranceMessageOff) {
    doc.messages[static_cast<size_t>(EMeldung::ComputerInsurance)] = false;
    Insure(7, 2, 30);
    Player(1).cash = 4000;
    FrankVisits(2);
    EXPECT_FALSE(Insured(7));
    EXPECT_EQ(Cancellations(), 0u);
}

// Both kinds aim at chain 1, so the countdown decides: 40 is further off than 16, and kind 2 goes.
TEST_F(InsuranceCancelTest, AmongEqualsTheFurthestOffGoesFirst) {
    Insure(2, 1, 40);
    Insure(5, 1, 16);
    Player(1).cash = 4000;
    FrankVisits(2);
    EXPECT_FALSE(Insured(2));
    EXPECT_TRUE(Insured(5));
    EXPECT_EQ(Cancellations(), 1u);
}

// 11000 leaves 11700 missing, more than one 6000 refund, so both kinds go and cash ends at -4700.
TEST_F(InsuranceCancelTest, AsManyAsNeeded) {
    Insure(2, 1, 40);
    Insure(5, 1, 16);
    Player(1).cash = 6000; // funds 11000, fee 22700, refunds 12000
    FrankVisits(3);
    EXPECT_TRUE(Player(1).inGame);
    EXPECT_FALSE(Insured(2));
    EXPECT_FALSE(Insured(5));
    EXPECT_EQ(Player(1).cash, 6000 + 12000 - 22700);
    EXPECT_EQ(Cancellations(), 1u);
}

// Nothing is cancelled when it would not prevent bankruptcy; Vezuv receives the 5000 that could be
// raised.
TEST_F(InsuranceCancelTest, NoneWhenEvenAllRefundsWouldNotSave) {
    Insure(2, 1, 40);
    Insure(5, 1, 16);
    Player(1).cash = 0; // funds 5000 + refunds 12000 < 22700
    FrankVisits(3);
    EXPECT_FALSE(Player(1).inGame);
    EXPECT_EQ(Cancellations(), 0u);
    EXPECT_EQ(Player(0).cash, 30000 + 5000);
}

TEST_F(InsuranceCancelTest, TheDepositComesFirst) {
    Insure(2, 1, 40);
    Player(1).cash = 4000;
    Player(1).fixedDeposit = 10000; // withdrawn whole, less 1800 penalty
    FrankVisits(2);
    EXPECT_TRUE(Insured(2));
    EXPECT_EQ(Cancellations(), 0u);
    // 10000 x 6 % = 600, tripled to 1800, gives 8200; 4000 + 8200 + 5000 credit = 17200 covers
    // 14300, so the insurance stays.
    EXPECT_EQ(Player(1).cash, 4000 + 8200 - 14300);
}

TEST_F(InsuranceCancelTest, APersonKeepsTheInsurancesAndGoesBankrupt) {
    Player(1).computer = false;
    Insure(7, 2, 30);
    Player(1).cash = 4000;
    FrankVisits(2);
    EXPECT_FALSE(Player(1).inGame);
    EXPECT_EQ(Cancellations(), 0u);
    // A person never cancels insurances; Vezuv gets the 4000 cash plus 5000 credit.
    EXPECT_EQ(Player(0).cash, 30000 + 9000);
}

} // namespace
