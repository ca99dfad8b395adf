/*
 * Checks shop expansion: the dialog CAusbau, which offers stages for a shop, and ApplyExpansion,
 * which carries a choice out on the document. As the rows show, a positive choice buys up to that
 * stage and a negative one sells the top stage. A purchase is paid from cash down to minus the
 * credit limit, and neither buying nor selling changes wealth or the credit limit. A refused
 * choice leaves the field and the players untouched.
 */
#include "models/Ausbau.h"

#include "Skript.h"
#include "core/Pruefung.h"

#include <algorithm>
#include <climits>

namespace {

// Player 0 owns the whole chain of pharmacies (fields 1, 3, 4) and stands on field 1, whose
// stages cost 1000, 1200, 1300, 1400 and 4500.
class AusbauTest : public CSpielTest {
protected:
    AusbauTest() {
        Own(0, {1, 3, 4});
        Stand(0, 1);
    }

    // CheckInvariants gives a description when a rule of the document is broken and nothing
    // otherwise; gtest builds the message only on failure, so *broken is read only when it holds
    // one.
    void ExpectConsistent() {
        const auto broken = CheckInvariants(doc);
        EXPECT_FALSE(broken) << *broken;
    }
};

// One opening state of the dialog: the shop's level, the preselected choice, every choice from -5
// to 5 the dialog allows, the amount then shown, and the text offset of its label.
struct COpeningRow {
    int level;
    int choice;
    std::vector<int> enabled;
    long long amount;
    int label;
};

class AusbauOpeningTest : public AusbauTest, public ::testing::WithParamInterface<COpeningRow> {};

TEST_P(AusbauOpeningTest, RadiosAndAmountFollowThePresentLevel) {
    const COpeningRow row = GetParam();
    Field(1).level = row.level;
    const CAusbau dialog(doc, 1);
    EXPECT_EQ(dialog.Choice(), row.choice);
    EXPECT_EQ(dialog.Amount(), row.amount);
    EXPECT_EQ(dialog.AmountLabel(), row.label);
    std::vector<int> enabled;
    for (int choice = -5; choice <= 5; ++choice)
        if (dialog.CanChoose(choice))
            enabled.push_back(choice);
    EXPECT_EQ(enabled, row.enabled);
}

// At level 0 stage 1 is preselected, every purchase is open and 1000 is shown. At level 3 buying
// stage 4 for 1400 is preselected, beside selling stage 3. At level 5 only the sale remains, and
// the label turns from 60 to 61.
INSTANTIATE_TEST_SUITE_P(Levels, AusbauOpeningTest,
                         ::testing::Values(COpeningRow{0, 1, {1, 2, 3, 4, 5}, 1000, 60},
                                           COpeningRow{3, 4, {-3, 4, 5}, 1400, 60},
                                           COpeningRow{5, -5, {-5}, 4500, 61}));

TEST_F(AusbauTest, ChoosingTheLeaseAtOnceCostsAllFiveStages) {
    CAusbau dialog(doc, 1);
    ASSERT_TRUE(dialog.Choose(5));
    // Every stage on the way is paid: 1000 + 1200 + 1300 + 1400 + 4500 = 9400.
    EXPECT_EQ(dialog.Amount(), 1000 + 1200 + 1300 + 1400 + 4500);
    EXPECT_EQ(dialog.AmountLabel(), 60);
}

TEST_F(AusbauTest, SellingShowsTheFullPriceOfTheTopStage) {
    Field(1).level = 3;
    CAusbau dialog(doc, 1);
    ASSERT_TRUE(dialog.Choose(-3));
    EXPECT_EQ(dialog.Amount(), 1300);
    EXPECT_EQ(dialog.AmountLabel(), 61);
}

TEST_F(AusbauTest, DisabledRadioLeavesTheChoice) {
    Field(1).level = 3;
    CAusbau dialog(doc, 1);
    EXPECT_FALSE(dialog.Choose(2));
    EXPECT_FALSE(dialog.Choose(-2));
    // The refused choices leave the preselected purchase of stage 4 in place.
    EXPECT_EQ(dialog.Choice(), 4);
}

TEST_F(AusbauTest, BuyingPaysFromCashAndKeepsWealthAndCredit) {
    const CErgebnis result = ApplyExpansion(doc, 1, 3);
    EXPECT_TRUE(result.done);
    EXPECT_FALSE(result.message);
    EXPECT_EQ(Field(1).level, 3);
    // Stages 1 to 3 cost 1000 + 1200 + 1300 = 3500, taken from cash, while wealth and the credit
    // limit of 5500 stay as they were.
    EXPECT_EQ(Player(0).cash, 30000 - 3500);
    EXPECT_EQ(Player(0).wealth, 30000);
    EXPECT_EQ(doc.CreditLimit(0), 5500);
    ExpectConsistent();
}

TEST_F(AusbauTest, BuyingUpToCashPlusCreditPassesOneTalerMoreIsRefused) {
    // Cash of 9400 - 5500 = 3900 pays exactly the 9400 for all five stages and leaves cash at
    // minus the credit limit.
    Player(0).cash = 9400 - 5500;
    EXPECT_TRUE(ApplyExpansion(doc, 1, 5).done);
    EXPECT_EQ(Player(0).cash, -5500);

    Field(3).level = 0;
    // Field 3's first stage costs 800. Having one taler less than that in cash plus credit is
    // refused with the text at offset 49, and nothing is paid.
    Player(0).cash = 800 - 5500 - 1;
    const CErgebnis refused = ApplyExpansion(doc, 3, 1);
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.message.offset, 49);
    EXPECT_EQ(refused.message.text, doc.LoadText(49));
    EXPECT_EQ(Field(3).level, 0);
    EXPECT_EQ(Player(0).cash, 800 - 5500 - 1);
}

TEST_F(AusbauTest, SellingBackReturnsThePriceAndLowersTheVisitFee) {
    Field(1).level = 4;
    const CErgebnis result = ApplyExpansion(doc, 1, -4);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(Field(1).level, 3);
    EXPECT_EQ(Player(0).cash, 30000 + 1400);
    EXPECT_EQ(Player(0).wealth, 30000);
    EXPECT_EQ(doc.CreditLimit(0), 5500);
    // Selling stage 4 brings back its 1400, and the visit fee at level 3 is then 600 + 1000 + 800
    // + 400 = 2800.
    EXPECT_EQ(Field(1).VisitFee(Field(1).level), 600 + 1000 + 800 + 400);
    ExpectConsistent();
}

struct CRefusalRow {
    const char* what;
    int level;
    int choice;
};

class AusbauRefusalTest : public AusbauTest, public ::testing::WithParamInterface<CRefusalRow> {};

// Choices no dialog could have offered change nothing and tell nothing.
TEST_P(AusbauRefusalTest, ImpossibleChoiceChangesNothing) {
    const CRefusalRow row = GetParam();
    Field(1).level = row.level;
    Player(0).cash = 23456; // not the starting amounts, so a reset would show
    Player(0).wealth = 45678;
    const CErgebnis result = ApplyExpansion(doc, 1, row.choice);
    EXPECT_FALSE(result.done) << row.what;
    EXPECT_FALSE(result.message) << row.what;
    EXPECT_EQ(Field(1).level, row.level) << row.what;
    EXPECT_EQ(Player(0).cash, 23456) << row.what;
    EXPECT_EQ(Player(0).wealth, 45678) << row.what;
    EXPECT_EQ(doc.CreditLimit(0), 5500) << row.what;
}

// The rows cover buying the present or a lower stage, selling anything but the top, selling from
// level 0, choice 0, and numbers past plus or minus 5.
INSTANTIATE_TEST_SUITE_P(Choices, AusbauRefusalTest,
                         ::testing::Values(CRefusalRow{"buy the present level", 2, 2},
                                           CRefusalRow{"buy below", 3, 1},
                                           CRefusalRow{"sell below the top", 3, -2},
                                           CRefusalRow{"sell an empty shop", 0, -1},
                                           CRefusalRow{"no choice", 2, 0},
                                           CRefusalRow{"beyond the lease", 2, 6},
                                           CRefusalRow{"below the lease", 5, -6}));

TEST_F(AusbauTest, OnlyTheCurrentOwnerOfTheWholeChainBuilds) {
    Player(0).cash = 23456;
    Player(1).cash = 34567;
    doc.current = 1;
    // Player 1 is now the current player, but he owns nothing here.
    EXPECT_FALSE(ApplyExpansion(doc, 1, 1).done);
    doc.current = 0;
    // With field 4 given to nobody, player 0 no longer holds the whole chain and may not build on
    // field 1.
    Field(4).owner = kNobody;
    EXPECT_FALSE(ApplyExpansion(doc, 1, 1).done);
    EXPECT_FALSE(ApplyExpansion(doc, 7, 1).done); // the post office is no shop
    EXPECT_EQ(Field(1).level, 0);
    EXPECT_EQ(Player(0).cash, 23456);
    EXPECT_EQ(Player(1).cash, 34567);
}

// Selling a stage converts property into cash; when the cash cannot be taken the stage stays
// instead of vanishing for nothing.
// The stage was counted in wealth all along, so selling it never passes the cap.
TEST_F(AusbauTest, SaleNearTheWealthCapStillPaysOut) {
    Field(1).level = 5;
    Player(0).wealthCap = Player(0).wealth + 4000;
    const CErgebnis result = ApplyExpansion(doc, 1, -5);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(Field(1).level, 4);
    // The 4500 for stage 5 is paid in full, though the cap lies only 4000 above wealth, and wealth
    // stays at 30000.
    EXPECT_EQ(Player(0).cash, 30000 + 4500);
    EXPECT_EQ(Player(0).wealth, 30000);
}

// Prices typed in setup mode can add up beyond what one payment can carry.
TEST_F(AusbauTest, StagesCostingMoreThanAnyPaymentAreRefused) {
    std::fill(Field(1).prices.begin() + 1, Field(1).prices.end(), INT_MAX); // the stages
    Player(0).cash = INT_MAX;
    CAusbau dialog(doc, 1);
    ASSERT_TRUE(dialog.Choose(5));
    // Amount is a long long, so five stages of INT_MAX add up to 5 * INT_MAX without overflowing.
    EXPECT_EQ(dialog.Amount(), 5LL * INT_MAX);
    // Even with INT_MAX in cash the purchase is refused with offset 49, and the level stays 0.
    EXPECT_EQ(ApplyExpansion(doc, 1, 5).message.offset, 49);
    EXPECT_EQ(Field(1).level, 0);
}

} // namespace
