/*
 * Tests for chain insurance, disaster warnings and disaster reports, on a fixture where player 0
 * owns two whole chains and one lone shop. CVersicherung lists only whole chains, and TakeOut or
 * Cancel applies one kind to every shop of the chosen chain. Both move cash against the price and
 * credit, and a refusal changes neither cash nor flags. BuyWarnings charges the warnings price and
 * lists near disasters on wholly owned chains. DisasterReport builds the texts for one strike,
 * where insurance replaces the amount and hides the consequences.
 */
#include "models/Versicherung.h"

#include "Skript.h"

#include <climits>

namespace {

// Player 0 owns the pharmacies (1, 3, 4; the last costs 2000) and the music shops (28, 29)
// entirely, and shop 6 of the sports chain.
class VersicherungTest : public CSpielTest {
protected:
    VersicherungTest() {
        Own(0, {1, 3, 4, 28, 29, 6});
        // With factor 2 the price for the pharmacy chain comes to 4000, which the refresh test
        // expects.
        doc.insuranceFactor = 2;
    }

    // Returns the kind's flag for each field of the chain, in the order ChainFields gives them.
    std::vector<bool> InsuredOnChain(int chain, int kind) {
        std::vector<bool> flags;
        for (int f : doc.ChainFields(chain))
            flags.push_back(Field(f).insured[kind]);
        return flags;
    }
};

TEST_F(VersicherungTest, MenuRefusesWhileTheFunctionIsOff) {
    EXPECT_FALSE(InsuranceMenuRefusal(doc));
    doc.insuranceOn = false;
    EXPECT_EQ(InsuranceMenuRefusal(doc).offset, 188);
}

// Chain 2 (sports) is only partly owned, so selecting it fails and the previous selection stays.
TEST_F(VersicherungTest, OnlyWholeChainsCanBeChosen) {
    CVersicherung dialog(doc);
    EXPECT_FALSE(dialog.OpeningMessage());
    EXPECT_EQ(dialog.Chains(), (std::vector<int>{1, 7}));
    EXPECT_EQ(dialog.Chain(), 1);
    EXPECT_EQ(dialog.ChainName(7), "Musikläden");
    EXPECT_FALSE(dialog.SelectChain(2));
    EXPECT_EQ(dialog.Chain(), 1);
    EXPECT_TRUE(dialog.SelectChain(7));
    EXPECT_EQ(dialog.Chain(), 7);
}

// Player 1 owns no whole chain: the dialog opens with message 180, has no chain selected, and
// every action does nothing and reports nothing.
TEST_F(VersicherungTest, PlayerWithoutAWholeChainGetsEmptyListsAndNothingHappens) {
    doc.current = 1;
    CVersicherung dialog(doc);
    EXPECT_EQ(dialog.OpeningMessage().offset, 180);
    EXPECT_FALSE(dialog.Chain());
    const CVersicherungsstand state = dialog.Refresh();
    EXPECT_TRUE(state.insured.empty());
    EXPECT_TRUE(state.notInsured.empty());
    const CErgebnis taken = dialog.TakeOut(0);
    EXPECT_FALSE(taken.done);
    EXPECT_FALSE(taken.message);
    EXPECT_FALSE(dialog.Cancel(0).message);
    EXPECT_EQ(Player(1).cash, 30000);
}

// Kinds 0 to 9 exist. None is insured yet, so all ten are listed as not insured.
TEST_F(VersicherungTest, RefreshShowsKindsPriceAndCash) {
    CVersicherung dialog(doc);
    const CVersicherungsstand state = dialog.Refresh();
    EXPECT_TRUE(state.insured.empty());
    EXPECT_EQ(state.notInsured, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(state.price, 4000);
    EXPECT_EQ(state.cash, 30000);
    EXPECT_EQ(dialog.KindName(7), "Eifersüchtige Ehefrauen");
}

// The price is charged to cash only, so wealth stays at 30000. Only kind 2 on chain 1 is set;
// other kinds and chain 7 stay clear.
TEST_F(VersicherungTest, TakingOutPaysThePriceAndInsuresTheWholeChainAgainstOneKind) {
    CVersicherung dialog(doc);
    const CErgebnis result = dialog.TakeOut(2);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(Player(0).cash, 26000);
    EXPECT_EQ(Player(0).wealth, 30000);
    EXPECT_EQ(InsuredOnChain(1, 2), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(InsuredOnChain(1, 3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(InsuredOnChain(7, 2), (std::vector<bool>{false, false}));
    const CVersicherungsstand state = dialog.Refresh();
    EXPECT_EQ(state.insured, (std::vector<int>{2}));
    EXPECT_EQ(state.notInsured.size(), 9u);
    EXPECT_EQ(state.cash, 26000);
}

// Cancelling refunds the whole 4000, bringing cash back to the starting 30000.
TEST_F(VersicherungTest, CancellingGivesTheFullPriceBack) {
    CVersicherung dialog(doc);
    ASSERT_TRUE(dialog.TakeOut(5).done);
    const CErgebnis result = dialog.Cancel(5);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(Player(0).cash, 30000);
    EXPECT_EQ(Player(0).wealth, 30000);
    EXPECT_EQ(InsuredOnChain(1, 5), (std::vector<bool>{false, false, false}));
}

struct CPolicyRow {
    const char* what;
    bool cancel;
    // nullopt stands for no kind being selected in the dialog.
    std::optional<int> kind;
    int offset;
};

class VersicherungRefusalTest : public VersicherungTest,
                                public ::testing::WithParamInterface<CPolicyRow> {};

// Kind 4 is insured already. Refusals move no money and no flag.
TEST_P(VersicherungRefusalTest, RefusalChangesNothing) {
    const CPolicyRow row = GetParam();
    CVersicherung dialog(doc);
    ASSERT_TRUE(dialog.TakeOut(4).done);
    // Kind 4 is insured, so taking it out again fails with 181. Cancelling kind 3, which was never
    // taken out, fails with 182, as do kinds outside 0 to 9.
    const CErgebnis result = row.cancel ? dialog.Cancel(row.kind) : dialog.TakeOut(row.kind);
    EXPECT_FALSE(result.done) << row.what;
    EXPECT_EQ(result.message.offset, row.offset) << row.what;
    EXPECT_EQ(Player(0).cash, 26000) << row.what;
    EXPECT_EQ(dialog.Refresh().insured, (std::vector<int>{4})) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Selections, VersicherungRefusalTest,
    ::testing::Values(CPolicyRow{"take out without a kind", false, std::nullopt, 181},
                      CPolicyRow{"take out an insured kind again", false, 4, 181},
                      CPolicyRow{"take out an unknown kind", false, 10, 181},
                      CPolicyRow{"cancel without a kind", true, std::nullopt, 182},
                      CPolicyRow{"cancel a kind never taken out", true, 3, 182},
                      CPolicyRow{"cancel an unknown kind", true, -1, 182}));

// Affordability counts credit. Cash of 4000 - credit is just enough, and one Taler less gets 183
// with nothing charged.
TEST_F(VersicherungTest, PriceJustAffordableOnCreditOneTalerLessIsRefused) {
    const int credit = doc.CreditLimit(0);
    Player(0).cash = 4000 - credit;
    CVersicherung dialog(doc);
    EXPECT_TRUE(dialog.TakeOut(0).done);
    Player(0).cash = 4000 - credit - 1;
    const CErgebnis refused = dialog.TakeOut(1);
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.message.offset, 183);
    EXPECT_EQ(Player(0).cash, 4000 - credit - 1);
    EXPECT_EQ(dialog.Refresh().insured, (std::vector<int>{0}));
}

// Adding the 4000 refund to cash of INT_MAX - 100 would overflow, so Cancel fails and the
// insurance stays.
TEST_F(VersicherungTest, RefundThePlayerCannotTakeKeepsTheInsurance) {
    CVersicherung dialog(doc);
    ASSERT_TRUE(dialog.TakeOut(1).done);
    Player(0).cash = INT_MAX - 100;
    Player(0).wealth = INT_MAX - 50;
    EXPECT_FALSE(dialog.Cancel(1).done);
    EXPECT_EQ(dialog.Refresh().insured, (std::vector<int>{1}));
    EXPECT_EQ(Player(0).cash, INT_MAX - 100);
}

TEST_F(VersicherungTest, WarningsQuestionNamesThePrice) {
    doc.warningsPrice = 5000;
    EXPECT_EQ(WarningsQuestion(doc), "Sind Sie sicher, dass Sie 5000 Taler ausgeben möchten, um "
                                     "die neusten Katastrophenwarnungen zu erhalten?");
}

// Countdowns are set to 30 so that only the three chosen disasters are near. Chain 1 at 9 is
// listed. Chain 2 is not wholly owned, and chain 7 at 10 is too far off. The 5000 price comes off
// both cash and wealth.
TEST_F(VersicherungTest, BoughtWarningsCostCashAndWealthAndListTheOwnChains) {
    for (auto& d : doc.disasters)
        d.countdown = 30;
    doc.disasters[3].chain = 1;
    doc.disasters[3].countdown = 9;
    doc.disasters[6].chain = 2; // not owned entirely
    doc.disasters[6].countdown = 2;
    doc.disasters[8].chain = 7; // owned, but too far off
    doc.disasters[8].countdown = 10;
    const CWarnungskauf bought = BuyWarnings(doc);
    EXPECT_TRUE(bought.paid);
    EXPECT_FALSE(bought.refusal);
    EXPECT_EQ(bought.warnings, (std::vector<std::string>{"Apotheken: Einbruch"}));
    EXPECT_EQ(Player(0).cash, 25000);
    EXPECT_EQ(Player(0).wealth, 25000);
}

// With disasters off the purchase still costs money and returns only the all-clear text.
TEST_F(VersicherungTest, WarningsWithDisastersOffGiveTheAllClear) {
    doc.disastersOn = false;
    const CWarnungskauf bought = BuyWarnings(doc);
    EXPECT_TRUE(bought.paid);
    EXPECT_EQ(bought.warnings, (std::vector<std::string>{doc.LoadText(189)}));
}

// Cash is one Taler short even with credit, so the purchase is refused with 190 and neither cash
// nor wealth changes.
TEST_F(VersicherungTest, UnaffordableWarningsAreRefused) {
    Player(0).cash = doc.warningsPrice - doc.CreditLimit(0) - 1;
    Player(0).wealth = 23456; // not the starting wealth, so a reset would show
    const CWarnungskauf bought = BuyWarnings(doc);
    EXPECT_FALSE(bought.paid);
    EXPECT_EQ(bought.refusal.offset, 190);
    EXPECT_TRUE(bought.warnings.empty());
    EXPECT_EQ(Player(0).cash, doc.warningsPrice - doc.CreditLimit(0) - 1);
    EXPECT_EQ(Player(0).wealth, 23456);
}

struct CReportRow {
    const char* name;
    bool insured;
    bool destroysExpansion;
    int roundsToSitOut;
    const char* amount;
    int expansionLost; // offsets of the consequences told, or 0
    int sitOut;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CReportRow& row, std::ostream* out) {
    *out << row.name;
}

class DisasterReportTest : public VersicherungTest,
                           public ::testing::WithParamInterface<CReportRow> {};

// The report tells the consequences of an uninsured strike; an insured one costs nothing more.
TEST_P(DisasterReportTest, TellsWhatTheStrikeCosts) {
    const CReportRow& row = GetParam();
    CKatastrophe& fire = doc.disasters[2];
    fire.chain = 7;
    fire.amount = 12750;
    fire.destroysExpansion = row.destroysExpansion;
    fire.roundsToSitOut = row.roundsToSitOut;
    const CKatastrophenbericht report = DisasterReport(doc, fire, row.insured);
    EXPECT_EQ(report.player, Player(0).name);
    EXPECT_EQ(report.chain, "Musikläden");
    EXPECT_EQ(report.description, "Feuer");
    EXPECT_EQ(report.amount, row.amount);
    EXPECT_EQ(report.expansionLost, row.expansionLost ? Text(row.expansionLost) : "");
    EXPECT_EQ(report.sitOut, row.sitOut ? Text(row.sitOut) : "");
    EXPECT_EQ(report.insured, row.insured);
}

// The last argument names each generated test after the row's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisasterReportTest,
    ::testing::Values(CReportRow{"AmountOnly", false, false, 0, "12750 Taler", 0, 0},
                      CReportRow{"ExpansionLost", false, true, 0, "12750 Taler", 179, 0},
                      CReportRow{"SittingOut", false, false, 5, "12750 Taler", 0, 178},
                      CReportRow{"Insured", true, true, 5, "Wird von Versicherung übernommen!", 0,
                                 0}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
