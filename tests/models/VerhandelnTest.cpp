/*
 * Tests for the trade negotiation model, run on a fixture board with fixed owners. One group sets
 * shop marks, expansions and vacations and expects the first refusal the model reports. Another
 * group feeds amounts to Propose and checks them against cash plus credit, both now and after the
 * shops have moved. The rest cover the dialog texts, the display for each mode, and what Conclude
 * books for a person or a computer partner. Conclude books only after a successful Propose, so
 * most tests call the two in that order.
 */
#include "models/Verhandeln.h"

#include "Skript.h"
#include "core/Pruefung.h"
#include "core/texts/Handel.h"

#include <climits>

namespace {

// Player 0 (to move) owns pharmacies 1 and 3, player 1 the sports shops 6 and 8, player 2
// shop 11, player 3 shop 14; shop 9 has no owner.
class VerhandelnTest : public CSpielTest {
protected:
    // Player 0 stays the player to move in every test, so player 0 is always the proposer; the
    // other owners are the possible partners.
    VerhandelnTest() {
        Own(0, {1, 3});
        Own(1, {6, 8});
        Own(2, {11});
        Own(3, {14});
    }

    // Takes a list so a test can mark several shops in one call; marking has no other effect on
    // the board.
    void Mark(std::initializer_list<int> shops) {
        for (int shop : shops)
            Field(shop).marked = true;
    }

    // CheckInvariants returns something that tests false when the document is consistent;
    // otherwise it dereferences to a description that is streamed into the failure message.
    void ExpectConsistent() {
        const auto broken = CheckInvariants(doc);
        EXPECT_FALSE(broken) << *broken;
    }
};

// One case for the refusal check: the shops to mark, plus the board changes to make before the
// negotiation is built.
struct CMarkRow {
    const char* what;
    std::vector<int> marked;
    // A shop given level 1, which counts as expanded.
    int expandedShop; // -1: none
    // This player gets two rounds to sit out.
    int onVacation;   // -1: nobody
    // Copied into doc.negotiationOnVacation to allow or forbid trades that involve a player on
    // vacation.
    bool vacationTrading;
    int offset; // 0: the dialog opens
};

class VerhandlungCheckTest : public VerhandelnTest,
                             public ::testing::WithParamInterface<CMarkRow> {};

// The refusal comes from the constructor alone, so all board changes must be made before
// CVerhandeln is built.
TEST_P(VerhandlungCheckTest, MarksGiveTheFirstFailingCheck) {
    const CMarkRow row = GetParam();
    for (int shop : row.marked)
        Mark({shop});
    if (row.expandedShop >= 0)
        Field(row.expandedShop).level = 1;
    if (row.onVacation >= 0)
        Player(row.onVacation).roundsToSitOut = 2;
    doc.negotiationOnVacation = row.vacationTrading;
    const CVerhandeln negotiation(doc);
    // An offset of 0 means no refusal; any other offset must also carry the text loaded from that
    // offset.
    EXPECT_EQ(negotiation.Refusal().offset, row.offset) << row.what;
    if (row.offset != 0) {
        EXPECT_EQ(negotiation.Refusal().text, doc.LoadText(row.offset)) << row.what;
    }
}

// Cases that fail several checks show their order. An expansion among three players still gives
// 81, so the three-player check runs first. A vacation with two other owners gives 195, not 89.
// Unowned shop 9 is ignored: marking only 9 gives the same result as marking nothing.
INSTANTIATE_TEST_SUITE_P(
    Marks, VerhandlungCheckTest,
    ::testing::Values(CMarkRow{"nothing marked", {}, -1, -1, false, 80},
                      CMarkRow{"only a shop without owner", {9}, -1, -1, false, 80},
                      CMarkRow{"own shops and one without owner", {1, 9}, -1, -1, false, 88},
                      CMarkRow{"only own shops", {1, 3}, -1, -1, false, 88},
                      CMarkRow{"own expanded shop only", {1}, 1, -1, false, 82},
                      CMarkRow{"shops of two others", {6, 11}, -1, -1, false, 89},
                      CMarkRow{"shops of three players", {1, 6, 11}, -1, -1, false, 81},
                      CMarkRow{"three players and an expansion", {1, 6, 11}, 6, -1, false, 81},
                      CMarkRow{"an expanded shop of the partner", {1, 6}, 6, -1, false, 82},
                      CMarkRow{"partner on vacation", {1, 6}, -1, 1, false, 195},
                      CMarkRow{"proposer on vacation", {6}, -1, 0, false, 195},
                      CMarkRow{"vacation before two others", {6, 11}, -1, 1, false, 195},
                      CMarkRow{"vacation allowed", {1, 6}, -1, 1, true, 0},
                      CMarkRow{"a pure purchase", {6}, -1, -1, false, 0},
                      CMarkRow{"a swap", {1, 3, 6}, -1, -1, false, 0},
                      CMarkRow{"player on vacation not in the deal", {1, 6}, -1, 3, false, 0}));

// Shops are marked out of order and include unowned shop 9. The deal lists each side's shops in
// ascending board order and drops shop 9. The partner is the owner of the requested shops, and
// both cash amounts start at 0.
TEST_F(VerhandelnTest, DealListsTheMarkedShopsInBoardOrder) {
    Mark({8, 3, 6, 1, 9});
    const CVerhandeln negotiation(doc);
    ASSERT_FALSE(negotiation.Refusal());
    const CHandel& deal = negotiation.Deal();
    EXPECT_EQ(deal.proposer, 0);
    EXPECT_EQ(deal.partner, 1);
    EXPECT_EQ(deal.offered, (std::vector<int>{1, 3}));
    EXPECT_EQ(deal.requested, (std::vector<int>{6, 8}));
    EXPECT_EQ(deal.proposerCash, 0);
    EXPECT_EQ(deal.partnerCash, 0);
}

// The headings name the proposer and the partner from the deal, and a shop line is the shop name,
// a tab, then its price in Taler.
TEST_F(VerhandelnTest, DialogLinesNameThePlayersAndPrices) {
    Mark({1, 6});
    const CVerhandeln negotiation(doc);
    EXPECT_EQ(OfferHeading(doc, negotiation.Deal()), "Vezuv bietet folgende Geschäfte an:");
    EXPECT_EQ(RequestHeading(doc, negotiation.Deal()),
              "und hätte dafür gerne folgende Geschäfte von Frank");
    EXPECT_EQ(ShopLine(doc, 1), "Adler-Apotheke\t2000 Taler");
}

// The mode alone fixes the accept button's text offset, whether Cancel is shown, whether the cash
// fields can be edited, and the sound. Information shows no accept button (offset 0) and no
// Cancel.
TEST_F(VerhandelnTest, EachModeShowsItsButtonsAndSound) {
    const auto proposal = NegotiationDisplay(EVerhandlungsart::ComputerProposal);
    EXPECT_EQ(proposal.acceptButton, 93);
    EXPECT_TRUE(proposal.cancelShown);
    EXPECT_FALSE(proposal.cashEditable);
    EXPECT_EQ(proposal.sound, EKlang::Hmm);
    const auto own = NegotiationDisplay(EVerhandlungsart::OwnProposal);
    EXPECT_EQ(own.acceptButton, 94);
    EXPECT_TRUE(own.cashEditable);
    const auto info = NegotiationDisplay(EVerhandlungsart::Information);
    EXPECT_EQ(info.acceptButton, 0);
    EXPECT_FALSE(info.cancelShown);
    EXPECT_EQ(info.sound, EKlang::Info);
}

// One case for Propose: the marks, player 0's cash, the two amounts, and the expected offset of
// the complaint (0 when none).
struct CAmountRow {
    const char* what;
    std::vector<int> marked;
    int proposerCash; // player 0's cash before the deal
    long long offer;
    long long demand;
    int offset;
};

class VerhandlungAmountTest : public VerhandelnTest,
                              public ::testing::WithParamInterface<CAmountRow> {};

// Player 0 raises 30000 + 3500, player 1 30000 + 3700.
TEST_P(VerhandlungAmountTest, AmountsMustBeRaisableNowAndAfterTheShopsMoved) {
    // Marks set before construction decide the deal, so changing them after Propose would not
    // change the checked shops.
    const CAmountRow row = GetParam();
    for (int shop : row.marked)
        Mark({shop});
    Player(0).cash = row.proposerCash;
    CVerhandeln negotiation(doc);
    ASSERT_FALSE(negotiation.Refusal());
    const CMeldung problem = negotiation.Propose(row.offer, row.demand);
    EXPECT_EQ(problem.offset, row.offset) << row.what;
    // Proposed must be true exactly when Propose returns no problem, and only then are the amounts
    // stored in the deal.
    EXPECT_EQ(negotiation.Proposed(), !problem) << row.what;
    if (!problem) {
        EXPECT_EQ(negotiation.Deal().proposerCash, row.offer);
        EXPECT_EQ(negotiation.Deal().partnerCash, row.demand);
    }
}

// The shop moves are counted. In the offered-shop case player 0 has no cash, and credit drops from
// 3500 to 3500 - 2000 + 1500 = 3000, so 3000 passes and 3001 gets 86. When both amounts are too
// high, the offer is reported first.
INSTANTIATE_TEST_SUITE_P(
    Amounts, VerhandlungAmountTest,
    ::testing::Values(CAmountRow{"offer equal to cash plus credit", {6}, 30000, 33500, 0, 0},
                      CAmountRow{"one Taler more", {6}, 30000, 33501, 0, 86},
                      CAmountRow{"demand equal to the partner's means", {1, 6}, 30000, 0, 33700, 0},
                      CAmountRow{
                          "one Taler beyond the partner's means", {1, 6}, 30000, 0, 33701, 87},
                      CAmountRow{"both too much: the offer first", {6}, 30000, 40000, 40000, 86},
                      // The offered shop's security leaves with it: 3500 - 2000 + 1500 remain.
                      CAmountRow{"offer backed by the offered shop", {1, 6}, 0, 3001, 0, 86},
                      CAmountRow{"offer within what remains", {1, 6}, 0, 3000, 0, 0},
                      // Shop 6 leaves player 1 with 33700 - 1500.
                      CAmountRow{"demand backed by the requested shop", {6}, 30000, 0, 32201, 87},
                      CAmountRow{"negative offer", {6}, 30000, -1, 0, 0},
                      CAmountRow{"negative demand", {6}, 30000, 0, -1, 0}));

// The fixed complaint text names the full int range the amount fields accept.
TEST_F(VerhandelnTest, NegativeAmountsGetTheNumberFieldsComplaint) {
    Mark({6});
    CVerhandeln negotiation(doc);
    const CMeldung problem = negotiation.Propose(-500, 0);
    EXPECT_EQ(problem.text, "Geben Sie bitte eine ganze Zahl zwischen 0 und 2147483647 ein.");
    EXPECT_FALSE(negotiation.Proposed());
}

// CheckTradeAmounts can be called without a negotiation. Here the demand is -1, and switching
// languageBase changes the complaint's language.
TEST_F(VerhandelnTest, TheNumberFieldsComplaintIsInTheLanguageInForce) {
    doc.languageBase = kEnglish;
    const CMeldung problem = CheckTradeAmounts(doc, CHandel{0, 1, {}, {6}, 0, 0}, 0, -1);
    EXPECT_EQ(problem.text, "Please enter a whole number between 0 and 2147483647.");
}

// A human partner is asked by name through a question built from the deal's partner.
TEST_F(VerhandelnTest, PersonPartnerIsAskedByName) {
    Mark({1, 6});
    const CVerhandeln negotiation(doc);
    EXPECT_FALSE(negotiation.PartnerIsComputer());
    EXPECT_EQ(negotiation.PartnerQuestion(), "Frank, sind Sie mit diesem Handel einverstanden?");
}

// Shop 1 (worth 2000 of credit) and shop 6 (1500) change hands. Player 0 keeps shop 3 (1500) and
// gains 6, giving 1500 + 1500. Player 1 keeps shop 8 (2200) and gains 1, giving 2000 + 2200. The
// offer of 1000 and demand of 300 cross in opposite directions.
TEST_F(VerhandelnTest, AcceptedSwapMovesShopsCreditAndCash) {
    Mark({1, 6});
    CVerhandeln negotiation(doc);
    ASSERT_FALSE(negotiation.Propose(1000, 300));
    const auto outcome = negotiation.Conclude(engine, true);
    EXPECT_TRUE(outcome.booked);
    EXPECT_FALSE(outcome.gameOver);
    EXPECT_EQ(Field(1).owner, 1);
    EXPECT_EQ(Field(6).owner, 0);
    EXPECT_EQ(doc.CreditLimit(0), 1500 + 1500);
    EXPECT_EQ(doc.CreditLimit(1), 2000 + 2200);
    EXPECT_EQ(Player(0).cash, 30000 - 1000 + 300);
    EXPECT_EQ(Player(1).cash, 30000 + 1000 - 300);
    ExpectConsistent();
}

// An insurance covers a whole chain: when a deal breaks the chain up, its insurances end and
// the premiums come back as cash, and the new owner of the whole chain later inherits none.
TEST_F(VerhandelnTest, DealSplittingAnInsuredChainEndsItsInsurances) {
    // Shop 4 completes player 0's pharmacy chain, so only whole-chain insurances on kinds 2 and 6
    // are set up.
    Own(0, {4});
    for (int shop : {1, 3, 4})
        Field(shop).insured[2] = Field(shop).insured[6] = true;
    const int premium = doc.InsurancePrice(Field(4).chain);
    ASSERT_EQ(premium, 2 * 2000);
    Mark({1, 6});
    CVerhandeln negotiation(doc);
    ASSERT_FALSE(negotiation.Propose(0, 0));
    ASSERT_TRUE(negotiation.Conclude(engine, true).booked);
    for (int shop : {1, 3, 4}) {
        EXPECT_FALSE(Field(shop).insured[2]) << shop;
        EXPECT_FALSE(Field(shop).insured[6]) << shop;
    }
    // Each of the two ended kinds refunds one premium as cash. Wealth only reflects the shops
    // traded: minus 2000 for shop 1, plus 1500 for shop 6.
    EXPECT_EQ(Player(0).cash, 30000 + 2 * premium);
    EXPECT_EQ(Player(0).wealth, 30000 - 2000 + 1500);
    ExpectConsistent();
}

// Passing false as the person's answer leaves owners and cash untouched and produces no message.
TEST_F(VerhandelnTest, PersonSayingNoBooksNothingAndTellsNothing) {
    Player(0).cash = 23456; // not the starting cash, so a reset would show
    Player(1).cash = 34567;
    Mark({1, 6});
    CVerhandeln negotiation(doc);
    ASSERT_FALSE(negotiation.Propose(1000, 0));
    const auto outcome = negotiation.Conclude(engine, false);
    EXPECT_FALSE(outcome.booked);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(Field(1).owner, 0);
    EXPECT_EQ(Field(6).owner, 1);
    EXPECT_EQ(Player(0).cash, 23456);
    EXPECT_EQ(Player(1).cash, 34567);
}

// For a computer partner the answer passed to Conclude does not decide; the computer refuses here
// even though true is passed. Its reason is stored in the engine for player 1, and the marks stay
// set.
TEST_F(VerhandelnTest, ComputerRefusalIsToldAndTheMarksStay) {
    Player(1).computer = true;
    Mark({6});
    CVerhandeln negotiation(doc);
    ASSERT_FALSE(negotiation.Propose(0, 0));
    EXPECT_TRUE(negotiation.PartnerIsComputer());
    const auto outcome = negotiation.Conclude(engine, true);
    EXPECT_FALSE(outcome.booked);
    EXPECT_EQ(outcome.message.offset, 92);
    // The reason must start with this phrase and quote the offered amount.
    EXPECT_EQ(outcome.reason.rfind("Lehnt ab: Die Kette ist mir ", 0), 0u) << outcome.reason;
    EXPECT_NE(outcome.reason.find("Ihr Angebot 0 Taler."), std::string::npos) << outcome.reason;
    EXPECT_EQ(engine.LastReason(1), outcome.reason);
    EXPECT_EQ(Field(6).owner, 1);
    EXPECT_TRUE(Field(6).marked);
}

// Shop 9 completes the computer's sports chain; it asks nothing for shop 11 in return.
TEST_F(VerhandelnTest, ComputerAcceptsAShopThatCompletesItsChain) {
    Player(1).computer = true;
    // Player 1 owns 6 and 8, so shop 9 completes that chain. Shop 11 is moved to player 1 so that
    // it becomes the requested shop.
    Own(0, {9});
    Field(11).owner = 1;
    Mark({9, 11});
    CVerhandeln negotiation(doc);
    ASSERT_FALSE(negotiation.Refusal());
    ASSERT_FALSE(negotiation.Propose(0, 0));
    // The computer decides for itself, so false passed here does not stop the booking.
    const auto outcome = negotiation.Conclude(engine, false);
    EXPECT_TRUE(outcome.booked);
    EXPECT_EQ(outcome.reason, "Nimmt an: Der Handel macht meine Kette vollständig.");
    // The yes is told like a no, by name.
    EXPECT_EQ(outcome.message.offset, kOffsetProposalAccepted);
    EXPECT_EQ(outcome.message.text, "Frank hat den Vorschlag angenommen.");
    EXPECT_EQ(Field(9).owner, 1);
    EXPECT_EQ(Field(11).owner, 0);
    ExpectConsistent();
}

TEST_F(VerhandelnTest, TheAnswerNamesThePartnerInTheGamesLanguage) {
    const CHandel deal{0, 1, {1}, {6}, 0, 0};
    EXPECT_EQ(ProposalAnswerText(doc, deal, false), "Frank hat den Vorschlag abgelehnt.");
    doc.languageBase = kEnglish;
    EXPECT_EQ(ProposalAnswerText(doc, deal, true), "Frank accepted the proposal.");
    EXPECT_EQ(ProposalAnswerText(doc, deal, false), "Frank declined the proposal.");
}

// Without a successful Propose, Conclude books nothing. A Propose that is refused (the partner's
// expanded shop, 82) does not allow booking either.
TEST_F(VerhandelnTest, NothingIsBookedBeforeTheAmountsAreAgreed) {
    Mark({1, 6});
    const CVerhandeln negotiation(doc);
    EXPECT_FALSE(negotiation.Conclude(engine, true).booked);
    EXPECT_EQ(Field(1).owner, 0);

    Field(6).level = 1;
    CVerhandeln refused(doc);
    EXPECT_EQ(refused.Propose(0, 0).offset, 82);
    EXPECT_FALSE(refused.Conclude(engine, true).booked);
}

// The cap is lowered after Propose, so it affects only the booking. Receiving the 1000 ends the
// game and records one high-score entry.
TEST_F(VerhandelnTest, PaymentLiftingThePartnerPastTheCapEndsTheGame) {
    Mark({6});
    CVerhandeln negotiation(doc);
    ASSERT_FALSE(negotiation.Propose(1000, 0));
    Player(1).wealthCap = 29000;
    const auto outcome = negotiation.Conclude(engine, true);
    EXPECT_TRUE(outcome.booked);
    EXPECT_TRUE(outcome.gameOver);
    EXPECT_EQ(ui.highScores, 1);
}

} // namespace
