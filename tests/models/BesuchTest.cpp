/*
 * Checks the visit to a shop through CBesuch: who visits whom, the fee, how much the visitor can
 * raise, which buttons he gets, and whether the shop's sound plays. The fixture makes player 1 the
 * owner of the whole sports shop chain and puts player 0 on field 8, so every test starts from a
 * visit to a complete chain.
 */
#include "models/Besuch.h"

#include "Skript.h"
#include "core/Buchungen.h"
#include "models/Urkunde.h"

#include <climits>

namespace {

// Player 1 owns the sports shops (chain 2: fields 6, 8, 9); player 0 visits field 8.
class BesuchTest : public CSpielTest {
protected:
    BesuchTest() {
        Own(1, {6, 8, 9});
        Stand(0, 8);
    }
};

TEST_F(BesuchTest, ShowsWhoVisitsWhomAndTheFeeOfTheDeed) {
    for (int level : {0, 2, 5}) {
        Field(8).level = level;
        const CBesuch visit(doc, 8);
        EXPECT_EQ(visit.Visitor().name, Player(0).name);
        EXPECT_EQ(visit.OwnerName(), Player(1).name);
        EXPECT_EQ(visit.OwnerPicture(), Player(1).pictureFile);
        EXPECT_EQ(visit.Shop().index, 8);
        // For levels 0, 2 and 5 the fee follows the field's VisitFee and matches the deed's
        // current fee, so dialog and deed show one amount.
        EXPECT_EQ(visit.Fee(), Money(Field(8).VisitFee(level))) << level;
        EXPECT_EQ(visit.Fee(), CUrkunde(doc, 8, EUrkundeModus::Board).CurrentFee()) << level;
    }
}

struct CRaisableRow {
    const char* name;
    int cash;
    int creditLimit;
    long long raisable;
};

class BesuchRaisableTest : public BesuchTest, public ::testing::WithParamInterface<CRaisableRow> {};

TEST_P(BesuchRaisableTest, CashAndCreditLimit) {
    const CRaisableRow row = GetParam();
    Player(0).cash = row.cash;
    GiveCredit(doc, 0, row.creditLimit);
    EXPECT_EQ(CBesuch(doc, 8).Raisable(), Money(static_cast<int>(row.raisable)));
}

// Raisable is cash plus credit limit and never goes below zero: 500 + 1000 = 1500, -400 + 1000 =
// 600, and -1500 + 1000 gives 0. INT_MAX + 1000 stays at INT_MAX instead of overflowing.
INSTANTIATE_TEST_SUITE_P(Money, BesuchRaisableTest,
                         ::testing::Values(CRaisableRow{"CashOnly", 500, 0, 500},
                                           CRaisableRow{"CashAndCredit", 500, 1000, 1500},
                                           CRaisableRow{"DebtsWithinTheCredit", -400, 1000, 600},
                                           CRaisableRow{"DebtsBeyondTheCredit", -1500, 1000, 0},
                                           CRaisableRow{"BeyondInt", INT_MAX, 1000, INT_MAX}),
                         [](const auto& row) { return std::string(row.param.name); });

struct CButtonRow {
    const char* name;
    bool computer;
    int deposit;
    bool visitorInsured; // the visitor insured his own pharmacies
    bool shopInsured;    // the owner insured the visited sports shops
    bool depositButton;
    bool insuranceButton;
};

class BesuchButtonTest : public BesuchTest, public ::testing::WithParamInterface<CButtonRow> {};

TEST_P(BesuchButtonTest, OnlyAPersonWithSomethingToMoveGetsTheButtons) {
    const CButtonRow row = GetParam();
    Player(0).computer = row.computer;
    Player(0).fixedDeposit = row.deposit;
    // Wealth takes in the deposit too, so the player's figures agree with each other.
    Player(0).wealth += row.deposit;
    // Player 0 gets the pharmacies, so he has a chain of his own to insure.
    Own(0, {1, 3, 4});
    if (row.visitorInsured) {
        ASSERT_TRUE(TakeOutInsurance(doc, 0, 1, 3));
    }
    if (row.shopInsured) {
        ASSERT_TRUE(TakeOutInsurance(doc, 1, 2, 4));
    }
    const CBesuch visit(doc, 8);
    EXPECT_EQ(visit.DepositEnabled(), row.depositButton);
    EXPECT_EQ(visit.InsuranceEnabled(), row.insuranceButton);
}

// The deposit button needs a fixed deposit, and the insurance button needs an insurance of the
// visitor's own. The owner's insurance enables nothing, and a computer visitor gets neither
// button.
INSTANTIATE_TEST_SUITE_P(
    Situations, BesuchButtonTest,
    ::testing::Values(CButtonRow{"PersonWithNothing", false, 0, false, false, false, false},
                      CButtonRow{"PersonWithADeposit", false, 1, false, false, true, false},
                      CButtonRow{"PersonWithAnInsurance", false, 0, true, false, false, true},
                      CButtonRow{"OnlyTheOwnersShopInsured", false, 0, false, true, false, false},
                      CButtonRow{"ComputerWithBoth", true, 5000, true, true, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

struct CSoundRow {
    bool soundOn;
    bool onlyWhenBuying;
    bool plays;
};

class BesuchSoundTest : public BesuchTest, public ::testing::WithParamInterface<CSoundRow> {};

TEST_P(BesuchSoundTest, TheShopSoundsUnlessSoundsAreKeptForBuying) {
    doc.soundOn = GetParam().soundOn;
    doc.soundOnlyWhenBuying = GetParam().onlyWhenBuying;
    EXPECT_EQ(CBesuch(doc, 8).PlaysSound(), GetParam().plays);
}

// The sound plays only when sound is on and not kept for buying.
INSTANTIATE_TEST_SUITE_P(Switches, BesuchSoundTest,
                         ::testing::Values(CSoundRow{true, false, true},
                                           CSoundRow{true, true, false},
                                           CSoundRow{false, false, false}));

} // namespace
