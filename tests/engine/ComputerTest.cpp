/*
 * Exercises the computer player's decisions in one seated game: the reserve it keeps (VisitRisk),
 * buying the field it lands on, swaps and purchases it proposes (FindProposal), the trade round
 * shown through the scripted ui, its answer to a person's offer (ComputerAcceptsTrade), selling
 * down and expanding, fixed deposits, and insurance with warnings. Each test first lays out
 * ownership, levels, cash and positions through the CSpielTest helpers, then calls one engine or
 * computer entry point and checks fields, ledgers and logged ui calls. FindProposal remembers each
 * shop it has asked for, so repeated calls walk through successive proposals and finally return
 * nothing.
 */
#include "Skript.h"
#include "ai/Rechner.h"

#include <algorithm>

namespace {

// Frank (player 2, index 1) is played by the computer and has the turn.
class ComputerTest : public CSpielTest {
protected:
    // Runs before every test body and before any SetUp override, so the derived fixtures can rely
    // on Frank already being a computer with the turn.
    ComputerTest() {
        // The trade-round tests cast the current seat to CRechner, which needs this seat to be
        // played by the computer.
        Player(1).computer = true;
        // FindProposal(doc) and Computer() act for the current player; AcceptTradeTest sets this
        // back to 0 because there Vezuv proposes.
        doc.current = 1;
    }

    // Funds (cash plus credit limit) of exactly this amount.
    void Funds(int player, int funds) { Player(player).cash = funds - doc.CreditLimit(player); }

    // Vezuv rolls from home onto field 3 (and declines it); then Frank's turn begins.
    void VezuvHandsOnToFrank() { RollFrom(0, kHome, 1, 2); }
};

// The thirty shops in board order.
std::vector<int> Shops() {
    // Walks every field index and keeps those of a business kind, so tests that need a number of
    // sold shops can hand them out from the front of this list while skipping the shops they place
    // themselves.
    std::vector<int> shops;
    for (int f = 0; f < kFieldCount; ++f)
        if (IsBusinessKind(FieldData(f).kind))
            shops.push_back(f);
    return shops;
}

// ---- The reserve -----------------------------------------------------------------------

struct CRisiko {
    const char* what;
    std::vector<std::tuple<int, int, int>> shops; // field, owner, level
    // VisitRisk for Frank (index 1), the reserve he keeps.
    int expected;
};

// Combines the seated fixture with a row of shop placements.
class VisitRiskTest : public ComputerTest, public ::testing::WithParamInterface<CRisiko> {};

TEST_P(VisitRiskTest, TheLargestYieldOfAnotherOwnersLevel) {
    // Each tuple gives a shop to its owner and sets its built level before the reserve is read.
    for (auto [field, owner, level] : GetParam().shops) {
        Own(owner, {field});
        Field(field).level = level;
    }
    // The reserve is the single largest yield, not a sum: in TheLargestOfAll the three shops give
    // 16000 rather than their total. Shops Frank owns himself are skipped, as OwnShopsDoNotCount
    // shows with field 19.
    EXPECT_EQ(VisitRisk(doc, 1), GetParam().expected);
}

// Field 12 at level 5 yields 5600 when the chain is split between two owners, and 11200 when one
// opponent owns 11 and 12 together, so a whole chain doubles the yield; field 1 at level 2 gives
// 800 rather than its fee.
INSTANTIATE_TEST_SUITE_P(
    Reserve, VisitRiskTest,
    ::testing::Values(CRisiko{"NobodyElseOwnsAShop", {}, 0}, CRisiko{"OneShop", {{1, 0, 0}}, 600},
                      CRisiko{"TheYieldOfTheLevelNotTheFee", {{1, 0, 2}}, 800},
                      CRisiko{"AWholeChainCountsTwice", {{11, 0, 0}, {12, 0, 0}}, 600},
                      CRisiko{"AWholeChainBuiltUp", {{11, 0, 0}, {12, 0, 5}}, 11200},
                      CRisiko{"TwoOwnersOfAChain", {{11, 0, 0}, {12, 2, 5}}, 5600},
                      CRisiko{"OwnShopsDoNotCount", {{19, 1, 5}, {1, 0, 0}}, 600},
                      CRisiko{"TheLargestOfAll", {{19, 0, 1}, {5, 3, 5}, {1, 2, 5}}, 16000}),
    [](const auto& row) { return std::string(row.param.what); });

// ---- Buying ----------------------------------------------------------------------------

struct CRechnerKauf {
    const char* what;
    // Cash plus credit limit, set through the Funds helper.
    int funds;
    int riskEntry; // yield of an opponent's shop elsewhere
    // Whether Frank ends up owning field 4.
    bool buys;
};

class ComputerBuyTest : public ComputerTest, public ::testing::WithParamInterface<CRechnerKauf> {};

// Frank lands on field 4 from home and decides alone; a buy must leave funds that still reach the
// reserve.
TEST_P(ComputerBuyTest, ItKeepsTheReserve) {
    const CRechnerKauf& row = GetParam();
    // Field 21 is left at level 0, so overwriting its level-0 yield makes the reserve exactly
    // riskEntry.
    if (row.riskEntry > 0) {
        Own(0, {21});
        Field(21).yields[0] = row.riskEntry;
    }
    Funds(1, row.funds);
    // Dice 1 and 3 from home put Frank on field 4, as the next line asserts.
    RollFrom(1, kHome, 1, 3);
    ASSERT_EQ(Player(1).position, 4);
    // A computer seat is never offered the shop through the ui.
    EXPECT_TRUE(ui.offeredShops.empty());
    EXPECT_EQ(Field(4).owner, row.buys ? 1 : kNobody);
    // The purchase is heard as a sound played to its end, and only when the buy happens.
    EXPECT_EQ(ui.Logged("PlayWave Niesen.wav fully"), row.buys);
    if (row.buys) {
        // The price is 2000 (see PriceJustCovered), so this cash check means Frank started without
        // credit; afterwards his credit limit is 2000, which leaves his funds unchanged by the
        // purchase.
        EXPECT_EQ(Player(1).cash, row.funds - 2000);
        EXPECT_EQ(doc.CreditLimit(1), 2000);
    }
}

// Funds of 10000 against a reserve of 10000 buy, 10001 declines; funds of 2000 against the price
// of 2000 buy, 1999 declines.
INSTANTIATE_TEST_SUITE_P(Buying, ComputerBuyTest,
                         ::testing::Values(CRechnerKauf{"ReserveTooLarge", 10000, 12000, false},
                                           CRechnerKauf{"ReserveJustCovered", 10000, 10000, true},
                                           CRechnerKauf{"ReserveOneShort", 10000, 10001, false},
                                           CRechnerKauf{"PriceNotCovered", 1999, 0, false},
                                           CRechnerKauf{"PriceJustCovered", 2000, 0, true}),
                         [](const auto& row) { return std::string(row.param.what); });

struct CKettenBesitz {
    const char* what;
    // Field and the player who owns it before Frank lands on 4.
    std::vector<std::pair<int, int>> owners; // field, player
    // Whether Frank buys field 4, which shares a chain with fields 1 and 3.
    bool buys;
};

class BlockedChainTest : public ComputerTest,
                         public ::testing::WithParamInterface<CKettenBesitz> {};

// Only a chain whose other shops belong to two different opponents keeps Frank from buying; one
// opponent, Frank himself, or nobody still lets him buy.
TEST_P(BlockedChainTest, ItNeverBuysIntoAChainSplitBetweenTwoOpponents) {
    for (auto [field, player] : GetParam().owners)
        Own(player, {field});
    // Lands Frank on field 4 from home with the default funds.
    RollFrom(1, kHome, 1, 3);
    EXPECT_EQ(Field(4).owner, GetParam().buys ? 1 : kNobody);
}

INSTANTIATE_TEST_SUITE_P(Buying, BlockedChainTest,
                         ::testing::Values(CKettenBesitz{"TwoOpponents", {{1, 0}, {3, 2}}, false},
                                           CKettenBesitz{"OneOpponent", {{1, 0}, {3, 0}}, true},
                                           CKettenBesitz{
                                               "ItselfAndOneOpponent", {{1, 1}, {3, 0}}, true},
                                           CKettenBesitz{"NobodyYet", {}, true}),
                         [](const auto& row) { return std::string(row.param.what); });

// ---- Swapping shops --------------------------------------------------------------------

// Frank owns 11 and 15; the partner owns 12 and 14: giving 15 for 12 completes a chain for both.
struct CTausch {
    const char* what;
    // Index of the player who owns 12 and 14.
    int partner;
    // Whether the partner is played by the computer, which changes how his inability to pay is
    // treated.
    bool partnerIsComputer;
    // The partner's cash plus credit limit.
    int partnerFunds;
    // Copied into computerNegotiatesEagerly.
    bool eager;
    int givenFeeAbove; // level-3 fee of Frank's shop minus that of the wanted one
    // Frank's cash alone, set directly rather than through Funds, so 0 and negative values mean no
    // cash and debt.
    int frankCash;
    // Cash the partner adds to the deal.
    int partnerPays;
    // Cash Frank adds to the deal.
    int frankPays;
};

class SwapTest : public ComputerTest, public ::testing::WithParamInterface<CTausch> {};

TEST_P(SwapTest, TheCashEvensOutTheLevelThreeFees) {
    const CTausch& row = GetParam();
    Own(1, {11, 15});
    Own(row.partner, {12, 14});
    Player(row.partner).computer = row.partnerIsComputer;
    Funds(row.partner, row.partnerFunds);
    // Set after the partner's funds, so it also wins when the partner is Vezuv, index 0, and
    // Frank's ledger is what counts.
    Player(1).cash = row.frankCash;
    // Decides whether the asked difference is taken once or twice.
    doc.computerNegotiatesEagerly = row.eager;
    // Level-3 fees: 12 has 2100, 15 has 3400; shift one of them to the wanted difference.
    if (row.givenFeeAbove >= 0)
        Field(15).yields[3] += row.givenFeeAbove - 1300;
    else
        Field(12).yields[3] += 1300 - row.givenFeeAbove;
    // With givenFeeAbove 4000, field 15's level-3 fee rises by 2700 to 6100 and 6100 - 2100 =
    // 4000; with -4000, field 12's rises by 5300 to 7400 and 3400 - 7400 = -4000.
    ASSERT_EQ(Field(15).VisitFee(3) - Field(12).VisitFee(3), row.givenFeeAbove);

    // The first proposal must be Frank giving 15 for 12, which completes a chain for both sides.
    const auto deal = FindProposal(doc);
    ASSERT_TRUE(deal.has_value());
    EXPECT_EQ(deal->proposer, 1);
    EXPECT_EQ(deal->partner, row.partner);
    EXPECT_EQ(deal->offered, std::vector<int>{15});
    EXPECT_EQ(deal->requested, std::vector<int>{12});
    EXPECT_EQ(deal->partnerCash, row.partnerPays);
    EXPECT_EQ(deal->proposerCash, row.frankPays);
    // Proposing records the wanted shop, which is what keeps it from being proposed again.
    EXPECT_TRUE(Player(1).TradeAttempted(12));
    // 12 is not proposed again; the partner's 14 would complete Frank's tool shops in turn.
    const auto next = FindProposal(doc);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->offered, std::vector<int>{11});
    EXPECT_EQ(next->requested, std::vector<int>{14});
    // With both 12 and 14 recorded as attempted, nothing is left to propose.
    EXPECT_FALSE(FindProposal(doc).has_value());
}

// When Frank's shop has the higher fee, an eager Frank asks the difference (4000) and a calm one
// twice it (8000); a person pays at most his funds (3000), a computer who cannot pay it all pays
// nothing. When Frank's has the lower fee, eager pays twice (8000), calm once (4000), at most half
// his cash (10001 gives 5000), and nothing without cash or in debt, yet the proposal is still
// made.
INSTANTIATE_TEST_SUITE_P(
    Trading, SwapTest,
    ::testing::Values(
        CTausch{"EagerAsksTheDifference", 0, false, 30000, true, 4000, 30000, 4000, 0},
        CTausch{"CalmAsksTwice", 0, false, 30000, false, 4000, 30000, 8000, 0},
        CTausch{"APersonPaysWhatCanBeRaised", 0, false, 3000, true, 4000, 30000, 3000, 0},
        CTausch{"AComputerWhoCannotPayPaysNothing", 2, true, 3000, true, 4000, 30000, 0, 0},
        CTausch{"AComputerWhoCanPay", 2, true, 4000, true, 4000, 30000, 4000, 0},
        CTausch{"EagerPaysTwiceTheDifference", 0, false, 30000, true, -4000, 30000, 0, 8000},
        CTausch{"CalmPaysTheDifference", 0, false, 30000, false, -4000, 30000, 0, 4000},
        CTausch{"AtMostHalfItsCash", 0, false, 30000, true, -4000, 10001, 0, 5000},
        CTausch{"EqualFeesCostNothing", 0, false, 30000, true, 0, 30000, 0, 0},
        CTausch{"NothingWithoutCash", 0, false, 30000, true, -4000, 0, 0, 0},
        CTausch{"NothingInDebt", 0, false, 30000, true, -4000, -500, 0, 0}),
    [](const auto& row) { return std::string(row.param.what); });

// Frank wants 12 to complete 11 and 12, so he never pays with 11 from that same chain.
TEST_F(ComputerTest, NoSwapWithinTheSameChain) {
    Own(1, {11, 14});
    Own(0, {12, 15});
    // Giving 11 would complete the pet shops for Vezuv, but that is the chain Frank wants;
    // he offers 14, which completes Vezuv's tool shops.
    const auto deal = FindProposal(doc);
    ASSERT_TRUE(deal.has_value());
    EXPECT_EQ(deal->offered, std::vector<int>{14});
    EXPECT_EQ(deal->requested, std::vector<int>{12});
}

struct CUrlaubsverhandlung {
    const char* what;
    // Rounds Frank still has to sit out; above 0 he is away.
    int frankRounds;
    // Rounds the partner, Vezuv, still has to sit out.
    int partnerRounds;
    bool onVacation;
    bool proposal;
};

class VacationTradeTest : public ComputerTest,
                          public ::testing::WithParamInterface<CUrlaubsverhandlung> {};

// With the rule off, either side being away suppresses the proposal; with negotiationOnVacation
// on, both absences are allowed.
TEST_P(VacationTradeTest, NobodyNegotiatesOnVacationUnlessTheRuleAllows) {
    Own(1, {11, 15});
    Own(0, {12, 14});
    Player(1).roundsToSitOut = GetParam().frankRounds;
    Player(0).roundsToSitOut = GetParam().partnerRounds;
    doc.negotiationOnVacation = GetParam().onVacation;
    // Only whether a proposal exists is checked, not its content.
    EXPECT_EQ(FindProposal(doc).has_value(), GetParam().proposal);
}

INSTANTIATE_TEST_SUITE_P(
    Trading, VacationTradeTest,
    ::testing::Values(CUrlaubsverhandlung{"BothPlay", 0, 0, false, true},
                      CUrlaubsverhandlung{"FrankAway", 2, 0, false, false},
                      CUrlaubsverhandlung{"PartnerAway", 0, 1, false, false},
                      CUrlaubsverhandlung{"FrankAwayAllowed", 2, 0, true, true},
                      CUrlaubsverhandlung{"PartnerAwayAllowed", 0, 1, true, true}),
    [](const auto& row) { return std::string(row.param.what); });

// ---- The trade round at the start of a computer's turn ---------------------------------

class TradeRoundTest : public ComputerTest {
protected:
    // Frank stands on 15 rather than at home, because AComputerAtHomeDoesNotTrade shows that a
    // computer at home runs no trade round.
    void SetUp() override {
        Own(1, {11, 15});
        Own(0, {12, 14});
        Stand(1, 15);
    }
};

// Every trade-round test starts from the SetUp layout: Frank's 15 for Vezuv's 12.
TEST_F(TradeRoundTest, APersonAcceptsTheSwap) {
    // The scripted answer lets the person accept the first proposal.
    ui.proposalAnswers = {true};
    // Vezuv's roll ends his turn, and Frank's turn opens with the trade round.
    VezuvHandsOnToFrank();
    ASSERT_EQ(ui.proposals.size(), 1u);
    EXPECT_TRUE(ui.Logged("ShowProposal ask"));
    EXPECT_EQ(Field(12).owner, 1);
    EXPECT_EQ(Field(15).owner, 0);
    // Vezuv pays 1300, the difference of the level-3 fees 3400 - 2100, as an eager Frank asks in
    // SwapTest.
    EXPECT_EQ(Player(0).cash, 30000 - 1300);
    EXPECT_EQ(Player(1).cash, 30000 + 1300);
    // The marks shown during the proposal are cleared once it is settled.
    EXPECT_FALSE(Field(12).marked);
    EXPECT_FALSE(Field(15).marked);
    // Both changed owners are redrawn on the board.
    EXPECT_TRUE(ui.Logged("InvalidateOwnerStrip 12"));
    EXPECT_TRUE(ui.Logged("InvalidateOwnerStrip 15"));
    // The trade round does not pass the turn on.
    EXPECT_EQ(doc.current, 1);
    ExpectConsistent();
}

// No answers are scripted, which counts as declining each proposal.
TEST_F(TradeRoundTest, APersonDeclinesAndIsNotAskedAgain) {
    VezuvHandsOnToFrank();
    // Declined, the round goes on with the next proposal: 11 for Vezuv's 14.
    ASSERT_EQ(ui.proposals.size(), 2u);
    // The declined swap of 15 for 12 is followed by the next one, 11 for 14.
    EXPECT_EQ(ui.proposals[0].requested, std::vector<int>{12});
    EXPECT_EQ(ui.proposals[1].requested, std::vector<int>{14});
    EXPECT_EQ(ui.proposals[1].offered, std::vector<int>{11});
    EXPECT_EQ(Field(12).owner, 0);
    EXPECT_EQ(Field(15).owner, 1);
    EXPECT_EQ(Player(0).cash, 30000);
    for (int f : {11, 12, 14, 15})
        EXPECT_FALSE(Field(f).marked);

    // Handing the turn back to Frank again shows the declined shops are remembered across turns:
    // no new proposals are shown.
    doc.current = 0;
    VezuvHandsOnToFrank();
    EXPECT_EQ(ui.proposals.size(), 2u);
}

TEST_F(TradeRoundTest, TheShopsAreMarkedWhileTheProposalIsShown) {
    // A ui that records which fields are marked at the moment each proposal is shown.
    struct CMarkierung : CSkriptOberflaeche {
        // Set before the game starts, as ShowProposal reads the board through it.
        CKontorixDoc* board = nullptr;
        std::vector<std::vector<int>> marked;
        bool ShowProposal(const CHandel& deal, EVorschlagsantwort answer) override {
            marked.emplace_back();
            for (const auto& f : board->fields)
                if (f.marked)
                    marked.back().push_back(f.index);
            // Forwarding keeps the base class's recording and scripted answers.
            return CSkriptOberflaeche::ShowProposal(deal, answer);
        }
    } marks;
    marks.board = &doc;
    // A separate game bound to this ui, so the trade round is seen through marks instead of the
    // fixture's ui.
    CSpielleitung game(doc, marks);
    // Throws std::bad_cast if the current seat is not a CRechner.
    dynamic_cast<CRechner&>(game.Seat(doc.current)).TradeRound();
    ASSERT_EQ(marks.marked.size(), 2u);
    // Both the offered and the requested shop are marked, listed in board order.
    EXPECT_EQ(marks.marked[0], (std::vector<int>{12, 15}));
    EXPECT_EQ(marks.marked[1], (std::vector<int>{11, 14}));
    // The last proposal's marks are gone once the round ends.
    EXPECT_FALSE(Field(14).marked);
}

TEST_F(TradeRoundTest, BetweenComputersTheProposalIsOnlyShown) {
    // Vezuv, the partner, now answers as a computer, so no question is asked.
    Player(0).computer = true;
    Player(2).computer = false; // a person stays in the game
    // Runs the round directly instead of through a roll.
    Computer().TradeRound();
    EXPECT_TRUE(ui.Logged("ShowProposal inform accepted"));
    EXPECT_EQ(Field(12).owner, 1);
    EXPECT_EQ(Field(15).owner, 0);
    // A booked trade between computers is counted in the engine's statistics.
    EXPECT_EQ(engine.stats.tradesMade, 1);
}

// The notice between computers tells the partner's answer, and a no books nothing.
TEST_F(TradeRoundTest, BetweenComputersTheNoticeTellsANo) {
    Player(0).computer = true;
    // An easy computer partner declines this swap.
    Player(0).strength = EStaerke::Leicht;
    Player(2).computer = false;
    Computer().TradeRound();
    ASSERT_FALSE(ui.proposals.empty());
    EXPECT_TRUE(ui.Logged("ShowProposal inform declined"));
    EXPECT_FALSE(ui.Logged("ShowProposal inform accepted"));
    EXPECT_EQ(Field(12).owner, 0);
    EXPECT_EQ(Field(15).owner, 1);
    EXPECT_EQ(engine.stats.tradesMade, 0);
}

// Sending Frank home before his turn suppresses every proposal, even one that would be accepted.
TEST_F(TradeRoundTest, AComputerAtHomeDoesNotTrade) {
    engine.SendHome(1);
    ui.proposalAnswers = {true};
    VezuvHandsOnToFrank();
    EXPECT_TRUE(ui.proposals.empty());
}

// ---- Buying from other players ---------------------------------------------------------

struct CAnkauf {
    const char* what;
    // How many shops are owned by anyone when Frank looks for a purchase.
    int sold;
    bool allowed;
    bool eager;
    int cash;
    int offer; // 0: no proposal
};

class PurchaseTest : public ComputerTest, public ::testing::WithParamInterface<CAnkauf> {};

TEST_P(PurchaseTest, AfterTwentySoldShopsTheComputerBuysTheMissingShop) {
    const CAnkauf& row = GetParam();
    Own(1, {11});
    Own(2, {12});
    // Counts 11 and 12, placed above; further shops go to player 3 until the total is reached.
    int sold = 2;
    for (int shop : Shops())
        if (sold < row.sold && shop != 11 && shop != 12) {
            Own(3, {shop});
            ++sold;
        }
    // Guards the layout: SoldShopCount must match the row exactly.
    ASSERT_EQ(doc.SoldShopCount(), row.sold);
    doc.computersBuyFromPlayers = row.allowed;
    doc.computerNegotiatesEagerly = row.eager;
    Player(1).cash = row.cash;

    // Frank owns 11 and player 2 owns 12, so the only missing shop is 12, bought with cash alone.
    const auto deal = FindProposal(doc);
    EXPECT_EQ(deal.has_value(), row.offer > 0);
    // A shop is recorded as attempted only when a proposal is actually made.
    EXPECT_EQ(Player(1).TradeAttempted(12), row.offer > 0);
    if (!deal)
        return;
    EXPECT_EQ(deal->partner, 2);
    EXPECT_TRUE(deal->offered.empty());
    EXPECT_EQ(deal->requested, std::vector<int>{12});
    EXPECT_EQ(deal->proposerCash, row.offer);
    EXPECT_EQ(deal->partnerCash, 0);
}

// An eager Frank offers twice the level-3 fee of 12, 2 x 2100 = 4200, capped at half his cash:
// 7000 gives 3500, while 6000 gives 3000, which the row names as the price and which does not
// suffice; a calm offer, 20 sold shops, the rule off or no cash give no proposal.
INSTANTIATE_TEST_SUITE_P(
    Trading, PurchaseTest,
    ::testing::Values(CAnkauf{"TwiceTheLevelThreeFee", 21, true, true, 30000, 4200},
                      CAnkauf{"TwentySoldAreNotEnough", 20, true, true, 30000, 0},
                      CAnkauf{"NotAllowed", 21, false, true, 30000, 0},
                      CAnkauf{"CalmOfferBelowThePrice", 21, true, false, 30000, 0},
                      CAnkauf{"HalfTheCashLimitsTheOffer", 21, true, true, 7000, 3500},
                      CAnkauf{"AnOfferOfThePriceIsNotEnough", 21, true, true, 6000, 0},
                      CAnkauf{"NoCash", 21, true, true, 0, 0}),
    [](const auto& row) { return std::string(row.param.what); });

// Same layout as the 21-sold row of PurchaseTest.
TEST_F(ComputerTest, ATooLowOfferMayBeMadeLaterWhenItHasGrown) {
    Own(1, {11});
    Own(2, {12});
    int sold = 2;
    for (int shop : Shops())
        if (sold < 21 && shop != 11 && shop != 12) {
            Own(3, {shop});
            ++sold;
        }
    Player(1).cash = 6000;
    // Half of 6000 is too low, and the failed attempt is not recorded.
    EXPECT_FALSE(FindProposal(doc).has_value());
    Player(1).cash = 30000;
    // With more cash the same shop is asked for, at the full 4200.
    const auto deal = FindProposal(doc);
    ASSERT_TRUE(deal.has_value());
    EXPECT_EQ(deal->proposerCash, 4200);
}

TEST_F(ComputerTest, TradeAttemptsStartAfreshWithANewGame) {
    // NewGame(false) must clear the attempts a computer remembers.
    Player(1).MarkTradeAttempted(12);
    engine.NewGame(false);
    EXPECT_FALSE(Player(1).TradeAttempted(12));
}

// ---- Booking a deal --------------------------------------------------------------------

TEST_F(ComputerTest, ADealMovesShopsCreditAndCash) {
    Own(1, {19});
    Own(0, {12});
    Player(1).wealth = 5000; // less than the shop it gives
    // Read with the checks below: Frank gives 19 and receives 12, and Vezuv pays him 500.
    engine.BookDeal(CHandel{1, 0, {19}, {12}, 0, 500});
    EXPECT_EQ(Field(19).owner, 0);
    EXPECT_EQ(Field(12).owner, 1);
    // Credit limits follow the shops: 12 gives 3000, 19 gives 10000.
    EXPECT_EQ(doc.CreditLimit(1), 3000);
    EXPECT_EQ(doc.CreditLimit(0), 10000);
    EXPECT_EQ(Player(1).cash, 30000 + 500);
    EXPECT_EQ(Player(0).cash, 30000 - 500);
    // Frank's wealth keeps its 5000, is not lowered by the 10000 of shop 19, and gains the 3000 of
    // shop 12 and the 500 paid; Vezuv's gains 10000 and loses 3000 and 500.
    EXPECT_EQ(Player(1).wealth, 5000 + 3000 + 500);
    EXPECT_EQ(Player(0).wealth, 30000 + 10000 - 3000 - 500);
    ExpectConsistent();
}

TEST_F(ComputerTest, ADealPaymentBeyondTheCapWins) {
    Own(1, {11});
    Own(0, {12});
    // A low cap, so the 2000 Vezuv pays takes Frank beyond it.
    Player(1).wealthCap = 31000;
    // BookDeal returns false when the booking ends the game; the winner is recorded and the high
    // scores are shown once.
    EXPECT_FALSE(engine.BookDeal(CHandel{1, 0, {}, {12}, 0, 2000}));
    EXPECT_EQ(engine.lastWinner, 1);
    EXPECT_EQ(ui.highScores, 1);
}

// ---- A person's proposal to a computer -------------------------------------------------

struct CAngebot {
    const char* what;
    // Copied into computerNegotiatesEagerly; an eager Frank counts Vezuv's money twice.
    bool eager;
    std::vector<std::pair<int, int>> owners; // field, player
    std::vector<int> give;                   // Vezuv's shops
    std::vector<int> take;                   // Frank's shops
    int moneyIn;                             // Vezuv pays
    int moneyOut;                            // Frank pays
    // Expected answer from ComputerAcceptsTrade.
    bool accepts;
};

class AcceptTradeTest : public ComputerTest, public ::testing::WithParamInterface<CAngebot> {};

TEST_P(AcceptTradeTest, TheComputerWeighsWhatItGivesAgainstWhatItGets) {
    const CAngebot& row = GetParam();
    // Vezuv makes the offer, so he is current while Frank weighs it.
    doc.current = 0;
    doc.computerNegotiatesEagerly = row.eager;
    for (auto [field, player] : row.owners)
        Own(player, {field});
    // Proposer Vezuv, partner Frank; the first amount is what Vezuv pays, the second what Frank
    // pays.
    const CHandel deal{0, 1, row.give, row.take, row.moneyIn, row.moneyOut};
    EXPECT_EQ(ComputerAcceptsTrade(doc, deal), row.accepts);
}

// Frank's field 3 has a level-5 fee of 4900 and completes nothing for Vezuv.
INSTANTIATE_TEST_SUITE_P(
    Trading, AcceptTradeTest,
    ::testing::Values(
        CAngebot{"NothingWanted", false, {{3, 1}}, {}, {}, 100000, 0, false},
        CAngebot{"ThousandIsTooLittle", false, {{3, 1}}, {}, {3}, 1000, 0, false},
        CAngebot{"ThousandCountsTwiceAndIsStillTooLittle", true, {{3, 1}}, {}, {3}, 1000, 0, false},
        CAngebot{"CalmThePriceOfTheFee", false, {{3, 1}}, {}, {3}, 4900, 0, true},
        CAngebot{"CalmOneShort", false, {{3, 1}}, {}, {3}, 4899, 0, false},
        CAngebot{"EagerHalfIsEnough", true, {{3, 1}}, {}, {3}, 2450, 0, true},
        CAngebot{"EagerOneShort", true, {{3, 1}}, {}, {3}, 2449, 0, false},
        CAngebot{
            "AWholeChainIsNeverSplit", false, {{1, 1}, {3, 1}, {4, 1}}, {}, {3}, 1000000, 0, false},
        CAngebot{"MoneyBackCounts", false, {{3, 1}}, {}, {3}, 6000, 1100, true},
        CAngebot{"MoneyBackTooMuch", false, {{3, 1}}, {}, {3}, 6000, 1101, false},
        CAngebot{"ItsOwnChainCompletedOutweighs",
                 false,
                 {{11, 1}, {12, 0}, {19, 1}},
                 {12},
                 {19},
                 0,
                 0,
                 true},
        CAngebot{"ButNotWhenItShouldPayToo",
                 false,
                 {{11, 1}, {12, 0}, {19, 1}},
                 {12},
                 {19},
                 0,
                 1,
                 false},
        CAngebot{"TheirChainCompletedCostsTheWholeChain",
                 true,
                 {{1, 0}, {4, 0}, {3, 1}, {11, 1}, {12, 0}},
                 {12},
                 {3},
                 1120,
                 0,
                 true},
        CAngebot{"TheirChainCompletedOneShort",
                 true,
                 {{1, 0}, {4, 0}, {3, 1}, {11, 1}, {12, 0}},
                 {12},
                 {3},
                 1119,
                 0,
                 false}),
    [](const auto& row) { return std::string(row.param.what); });

// ---- Selling down and expanding --------------------------------------------------------

TEST_F(ComputerTest, OnItsOwnShopItSellsTheStagesAtTheStartOfItsTurn) {
    // Frank standing on his own built shop sells it down when his turn starts.
    Own(1, {12});
    Field(12).level = 3;
    Stand(1, 12);
    VezuvHandsOnToFrank();
    EXPECT_EQ(Field(12).level, 0);
    // Each stage comes back at its building cost, 1680 + 1200 + 1100 for levels 3, 2 and 1 of
    // field 12, and wealth stays as it was.
    EXPECT_EQ(Player(1).cash, 30000 + 1680 + 1200 + 1100);
    EXPECT_EQ(Player(1).wealth, 30000);
    // One redraw per stage sold.
    EXPECT_EQ(ui.Count("InvalidateLevelStrip 12"), 3);
}

// Standing on player 2's shop leaves its stages and Frank's cash alone.
TEST_F(ComputerTest, OnSomebodyElsesShopItSellsNothing) {
    Own(2, {12});
    Field(12).level = 3;
    Stand(1, 12);
    VezuvHandsOnToFrank();
    EXPECT_EQ(Field(12).level, 3);
    EXPECT_EQ(Player(1).cash, 30000);
}

struct CAusbau {
    const char* what;
    // How many shops are sold, all of them Frank's.
    int sold;
    // Copied into shopsSoldBeforeBuilding; 0 leaves the threshold of twenty.
    int rule;
    int level11, level12;
    // Half of Frank's funds; nobody else owns a shop, so the reserve is 0.
    int budget;
    int expected11, expected12;
    // Cash spent on the stages.
    int cost;
};

class ExpandTest : public ComputerTest, public ::testing::WithParamInterface<CAusbau> {};

// The expected levels match building one stage at a time on the lower shop, 11 first on a tie,
// until the next stage no longer fits: with 5000, 1100 + 1100 + 1700 = 3900 and 12's second stage
// of 1200 would pass 5000, leaving levels 2 and 1; with 20000 the sum reaches 15830 at levels 5
// and 4, as 12's last 4700 would not fit.
TEST_P(ExpandTest, HalfTheFundsAboveTheReserveSpreadEvenlyOverTheChain) {
    const CAusbau& row = GetParam();
    Own(1, {11, 12});
    int sold = 2;
    for (int shop : Shops())
        if (sold < row.sold && shop != 11 && shop != 12) {
            Own(1, {shop});
            ++sold;
        }
    doc.shopsSoldBeforeBuilding = row.rule;
    Field(11).level = row.level11;
    Field(12).level = row.level12;
    // Funds of 2 x budget + 1 make half the funds exactly the budget.
    Funds(1, 2 * row.budget + 1); // half of it, rounded down
    const int cash = Player(1).cash;
    // Building moves cash into stages without changing wealth.
    Player(1).wealth = 50000;
    // Frank stands on 11, a shop of the chain to build.
    Stand(1, 11);

    Computer().Expand();

    EXPECT_EQ(Field(11).level, row.expected11);
    EXPECT_EQ(Field(12).level, row.expected12);
    EXPECT_EQ(Player(1).cash, cash - row.cost);
    EXPECT_EQ(Player(1).wealth, 50000);
}

// Pet shop stages: 11 costs 1100, 1700, 2200, 1950, 3000; 12 costs 1100, 1200, 1680, 1900, 4700.
INSTANTIATE_TEST_SUITE_P(
    Building, ExpandTest,
    ::testing::Values(CAusbau{"NotBeforeTwentySold", 19, 0, 0, 0, 5000, 0, 0, 0},
                      CAusbau{"TwentySold", 20, 0, 0, 0, 5000, 2, 1, 3900},
                      CAusbau{"NotBeforeTheRule", 24, 25, 0, 0, 5000, 0, 0, 0},
                      CAusbau{"TheRuleReached", 25, 25, 0, 0, 5000, 2, 1, 3900},
                      CAusbau{"EvenSpread", 20, 0, 0, 0, 20000, 5, 4, 15830},
                      CAusbau{"AroundAFullShop", 20, 0, 5, 2, 5000, 5, 4, 3580},
                      CAusbau{"AllFull", 30, 0, 5, 5, 50000, 5, 5, 0},
                      CAusbau{"NotEvenOneStage", 20, 0, 0, 0, 1099, 0, 0, 0},
                      CAusbau{"OneStage", 20, 0, 0, 0, 1100, 1, 0, 1100}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(ComputerTest, NoBuildingBelowTheReserve) {
    Own(1, {11, 12});
    int sold = 2;
    // Field 19 is kept free for Vezuv so the reserve comes from an opponent.
    for (int shop : Shops())
        if (sold < 20 && shop != 11 && shop != 12 && shop != 19) {
            Own(1, {shop});
            ++sold;
        }
    Own(0, {19});
    Field(19).level = 5; // a yield of 15600
    // One below the reserve of 15600, so nothing is built.
    Funds(1, 15599);
    Stand(1, 11);
    Computer().Expand();
    EXPECT_EQ(Field(11).level, 0);
    EXPECT_EQ(Field(12).level, 0);
}

TEST_F(ComputerTest, ItSellsItsShopDownAndRebuildsAcrossTheChain) {
    Own(1, {11, 12});
    int sold = 2;
    for (int shop : Shops())
        if (sold < 20 && shop != 3 && shop != 11 && shop != 12) {
            Own(1, {shop});
            ++sold;
        }
    Field(12).level = 3;
    Stand(1, 12);
    // The three sold stages come back first, and the rebuilt stages then cost 3900, as in the
    // TwentySold row.
    Funds(1, 10000 - 3980); // after selling 1680 + 1200 + 1100: funds 10000, budget 5000
    VezuvHandsOnToFrank();
    EXPECT_EQ(Field(11).level, 2);
    EXPECT_EQ(Field(12).level, 1);
    EXPECT_EQ(doc.Funds(1), 10000 - 3900);
}

// ---- Fixed deposits --------------------------------------------------------------------

struct CAnlage {
    const char* what;
    int position;
    // Count of shops at the front of the board order left unsold.
    int unsold;
    int cash;
    // Level-0 yield given to the first shop when Vezuv owns it, setting the reserve.
    int riskEntry;
    // When set, field 37 drops to level 4, leaving a chain still to build.
    bool chainToBuild;
    // Amount expected in the fixed deposit afterwards.
    int deposited;
};

class ComputerDepositTest : public ComputerTest, public ::testing::WithParamInterface<CAnlage> {};

TEST_P(ComputerDepositTest, LateInTheGameSpareCashGoesIntoTheDeposit) {
    const CAnlage& row = GetParam();
    // Frank owns all shops but the first few (one of them Vezuv's), each fully built.
    const auto shops = Shops();
    // Each shop from index unsold onward goes to Frank at level 5.
    for (size_t s = 0; s < shops.size(); ++s) {
        if (static_cast<int>(s) < row.unsold)
            continue;
        Own(1, {shops[s]});
        Field(shops[s]).level = 5;
    }
    if (row.riskEntry > 0) {
        // The first shop, left unsold above, becomes Vezuv's so its yield sets the reserve.
        Own(0, {shops[0]});
        Field(shops[0]).yields[0] = row.riskEntry;
    }
    if (row.chainToBuild)
        Field(37).level = 4;
    Player(1).cash = row.cash;
    Player(1).wealth = 90000;
    // The deposit decision depends on where Frank stands.
    Stand(1, row.position);

    Computer().Deposits();

    EXPECT_EQ(Player(1).fixedDeposit, row.deposited);
    EXPECT_EQ(Player(1).cash, row.cash - row.deposited);
    EXPECT_EQ(Player(1).wealth, 90000);
    EXPECT_EQ(ui.NoticesTitled(Text(101)).size(), row.deposited > 0 ? 1u : 0u);
}

// Deposits happen from field 28 to 39, with at most five shops unsold, at least 5000 cash and
// every chain built; Frank keeps twice the reserve, so 16000 - 6000 = 10000 is deposited, while
// 15999 would leave 9999, which is below 10000, and nothing goes in.
INSTANTIATE_TEST_SUITE_P(
    Deposits, ComputerDepositTest,
    ::testing::Values(CAnlage{"AllSpareCash", 28, 5, 10000, 0, false, 10000},
                      CAnlage{"OnTheLastField", 39, 5, 12345, 0, false, 12345},
                      CAnlage{"NotBeforeField28", 27, 5, 20000, 0, false, 0},
                      CAnlage{"SixShopsUnsold", 28, 6, 20000, 0, false, 0},
                      CAnlage{"CashBelow5000", 28, 5, 4999, 0, false, 0},
                      CAnlage{"KeepsTwiceTheReserve", 28, 5, 16000, 3000, false, 10000},
                      CAnlage{"LessThan10000Left", 28, 5, 15999, 3000, false, 0},
                      CAnlage{"AChainStillToBuild", 28, 5, 20000, 0, true, 0}),
    [](const auto& row) { return std::string(row.param.what); });

struct CEntnahme {
    const char* what;
    int position;
    int deposit;
    int cash;
    int withdrawn;
};

class ComputerWithdrawalTest : public ComputerTest,
                               public ::testing::WithParamInterface<CEntnahme> {};

// Vezuv's shop 19 sets a reserve of 20000.
TEST_P(ComputerWithdrawalTest, OnThePriceRiseFieldItRefillsTheReserve) {
    const CEntnahme& row = GetParam();
    Own(0, {19});
    Field(19).yields[0] = 20000;
    Player(1).fixedDeposit = row.deposit;
    Player(1).cash = row.cash;
    Stand(1, row.position);
    Computer().Deposits();
    EXPECT_EQ(Player(1).fixedDeposit, row.deposit - row.withdrawn);
    EXPECT_EQ(Player(1).cash, row.cash + row.withdrawn); // no penalty on field 10
}

// On field 10 Frank takes out the reserve's amount while his cash is below it: 20000 of a 30000
// deposit even though he holds 5000, or all of a smaller 8000 deposit; with 20000 cash or on field
// 11 nothing is taken out.
INSTANTIATE_TEST_SUITE_P(Deposits, ComputerWithdrawalTest,
                         ::testing::Values(CEntnahme{"TheWholeSmallDeposit", 10, 8000, 5000, 8000},
                                           CEntnahme{"AsMuchAsTheReserve", 10, 30000, 5000, 20000},
                                           CEntnahme{"ReserveCovered", 10, 30000, 20000, 0},
                                           CEntnahme{"ElsewhereNothing", 11, 30000, 5000, 0},
                                           CEntnahme{"NoDeposit", 10, 0, 5000, 0}),
                         [](const auto& row) { return std::string(row.param.what); });

TEST_F(ComputerTest, WithDepositsSwitchedOffTheStartOfTurnLeavesThemAlone) {
    Own(0, {19});
    Field(19).yields[0] = 20000;
    Player(1).fixedDeposit = 8000;
    Player(1).cash = 5000;
    Stand(1, 10);
    doc.depositsOn = false;
    // The same start of turn, once with deposits off and then on, shows the switch alone decides.
    engine.Seat(doc.current).StartOfTurn();
    EXPECT_EQ(Player(1).fixedDeposit, 8000);
    doc.depositsOn = true;
    engine.Seat(doc.current).StartOfTurn();
    EXPECT_EQ(Player(1).fixedDeposit, 0);
}

// ---- Insurance and warnings ------------------------------------------------------------

class ComputerInsuranceTest : public ComputerTest {
protected:
    // Disasters 0 and 2 threaten chain 4 (11 and 12), disaster 1 chain 1 (1, 3, 4); every other
    // kind points at chain 9.
    void SetUp() override {
        for (auto& d : doc.disasters)
            d.chain = 9;
        doc.disasters[0].chain = 4; // premium 2 x 3000
        doc.disasters[1].chain = 1; // premium 2 x 2000
        doc.disasters[2].chain = 4;
        // Frank owns both whole chains; Vezuv's field 21 sets a reserve of 1000.
        Own(1, {1, 3, 4, 11, 12});
        Own(0, {21});
        Field(21).yields[0] = 1000; // the reserve
        Player(1).wealth = 50000;
    }
    // Disaster kinds insured on one field, in ascending order.
    std::vector<int> InsuredKinds(int field) {
        std::vector<int> kinds;
        for (int k = 0; k < kDisasterCount; ++k)
            if (Field(field).insured[k])
                kinds.push_back(k);
        return kinds;
    }
};

// The premiums are 2 x 3000 for kinds 0 and 2 and 2 x 2000 for kind 1, so 12000 + 4000 = 16000
// leave his funds; wealth stays, and the pause resets to 15.
TEST_F(ComputerInsuranceTest, ItInsuresEveryThreatToItsWholeChains) {
    Player(1).insurancePause = 3;
    Funds(1, 30000);
    Computer().InsuranceRound();
    EXPECT_EQ(InsuredKinds(11), (std::vector<int>{0, 2}));
    EXPECT_EQ(InsuredKinds(12), (std::vector<int>{0, 2}));
    EXPECT_EQ(InsuredKinds(1), std::vector<int>{1});
    EXPECT_EQ(InsuredKinds(4), std::vector<int>{1});
    EXPECT_EQ(doc.Funds(1), 30000 - 16000);
    EXPECT_EQ(Player(1).wealth, 50000);
    EXPECT_EQ(Player(1).insurancePause, 15);
    // One notice per insurance taken out.
    const auto notices = ui.NoticesTitled(Text(187));
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[1].text, "Frank schließt folgende Versicherung ab: 'Sturmschaden für die "
                               "Geschäftskette Apotheken'.");
}

// The premiums are checked one by one against the funds still left.
TEST_F(ComputerInsuranceTest, EachPremiumMustLeaveMoreThanTheReserve) {
    Funds(1, 7000); // 6000 + 1000 is not below 7000; 4000 + 1000 is
    Computer().InsuranceRound();
    EXPECT_TRUE(InsuredKinds(12).empty());
    EXPECT_EQ(InsuredKinds(4), std::vector<int>{1});
    EXPECT_EQ(doc.Funds(1), 3000);
    // The pause resets even though only one insurance was bought.
    EXPECT_EQ(Player(1).insurancePause, 15);
}

// Kind 0 is already insured on the pet shops, so only 16000 - 6000 = 10000 is spent.
TEST_F(ComputerInsuranceTest, AnInsuranceIsNotBoughtTwice) {
    Field(11).insured[0] = Field(12).insured[0] = true;
    Funds(1, 30000);
    Computer().InsuranceRound();
    EXPECT_EQ(doc.Funds(1), 30000 - 10000);
}

// Switching off the computer-insurance message hides the notices, not the purchases.
TEST_F(ComputerInsuranceTest, WithoutItsMessageTheInsuranceIsSilent) {
    doc.messages[static_cast<int>(EMeldung::ComputerInsurance)] = false;
    Funds(1, 30000);
    Computer().InsuranceRound();
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_EQ(InsuredKinds(12), (std::vector<int>{0, 2}));
}

// The pause starts at 15 and drops by one per call; the fifteenth call buys warnings for 5000,
// shows one notice with Frank's picture and resets the pause.
TEST_F(ComputerInsuranceTest, WarningsAreBoughtEveryFifteenMoves) {
    Funds(1, 100000);
    for (int round = 0; round < 2; ++round) {
        for (int move = 1; move < 15; ++move) {
            Computer().Warnings();
            ASSERT_EQ(Player(1).insurancePause, 15 - move);
            ASSERT_TRUE(ui.NoticesTitled(Text(101)).size() == static_cast<size_t>(round));
        }
        // Recorded just before the call that buys.
        const int funds = doc.Funds(1);
        Computer().Warnings();
        EXPECT_EQ(Player(1).insurancePause, 15);
        const auto notices = ui.NoticesTitled(Text(101));
        ASSERT_EQ(notices.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(notices.back().text, "Frank " + Text(191));
        EXPECT_EQ(notices.back().picture, "Spieler2.bmp");
        // The warnings, then in the first round the three insurances.
        EXPECT_EQ(doc.Funds(1), funds - 5000 - (round == 0 ? 16000 : 0));
    }
}

struct CWarnung {
    const char* what;
    // Whether Frank owns 12 as well, completing the chain with 11.
    bool ownsChain;
    bool insuranceOn;
    bool disastersOn;
    int funds;
    bool buys;
};

class WarningsTest : public ComputerTest, public ::testing::WithParamInterface<CWarnung> {};

TEST_P(WarningsTest, WarningsOnlyForAWholeChainWithBothFunctionsAndMoney) {
    const CWarnung& row = GetParam();
    Own(1, {11});
    if (row.ownsChain)
        Own(1, {12});
    Own(0, {21});
    Field(21).yields[0] = 1000;
    doc.insuranceOn = row.insuranceOn;
    doc.disastersOn = row.disastersOn;
    Funds(1, row.funds);
    // One call counts the pause to 0, so this is the call that buys or declines.
    Player(1).insurancePause = 1;
    Computer().Warnings();
    EXPECT_EQ(ui.NoticesTitled(Text(101)).size(), row.buys ? 1u : 0u);
    // When nothing is bought the pause stays at 0 instead of resetting.
    EXPECT_EQ(Player(1).insurancePause, row.buys ? 15 : 0);
    if (!row.buys) {
        EXPECT_EQ(doc.Funds(1), row.funds);
    }
}

// The 5000 price plus the 1000 reserve must be below the funds: 6000 declines, 6001 buys.
INSTANTIATE_TEST_SUITE_P(
    Insurance, WarningsTest,
    ::testing::Values(CWarnung{"Buys", true, true, true, 30000, true},
                      CWarnung{"NoWholeChain", false, true, true, 30000, false},
                      CWarnung{"InsuranceOff", true, false, true, 30000, false},
                      CWarnung{"DisastersOff", true, true, false, 30000, false},
                      CWarnung{"PriceAndReserveNotBelowFunds", true, true, true, 6000, false},
                      CWarnung{"JustAffordable", true, true, true, 6001, true}),
    [](const auto& row) { return std::string(row.param.what); });

// A move of the computer Frank counts his pause from 15 to 14; the move of the person Vezuv leaves
// his at 15.
TEST_F(ComputerTest, EveryMoveOfAComputerCountsTheInsurancePauseDown) {
    RollFrom(1, kHome, 1, 2);
    EXPECT_EQ(Player(1).insurancePause, 14);
    RollFrom(0, kHome, 1, 2);
    EXPECT_EQ(Player(0).insurancePause, 15);
}

} // namespace
