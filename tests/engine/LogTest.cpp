/*
 * Tests the game's event log. Each test switches logging on, notes every player's cash and wealth,
 * and clears the log. It then plays a roll, a landing, a trade or a booking and reads the recorded
 * events by kind and field. ExpectAccounted adds each event's per-player cash and wealth changes
 * onto the noted values and requires the sums to equal the players' current values. So a money
 * movement that is missing from the log, or logged twice, fails the test. Tests that change money
 * during setup call Remember again, so the baseline starts after that setup.
 */
#include "Skript.h"
#include "core/Buchungen.h"

namespace {

// The log of events: what each event records, and that the events together account for every
// change of the players' cash and wealth.
class LogTest : public CSpielTest {
protected:
    // Logging must be on before the baseline is taken. Remember also clears the log, so events
    // made while building the fixture are not counted.
    LogTest() {
        doc.log.SwitchOn(true);
        Remember();
    }

    // Takes the baseline for ExpectAccounted and empties the log. Call it after any setup that
    // moves money; otherwise that setup would show up as unaccounted change.
    void Remember() {
        for (const auto& p : doc.players) {
            cash[p.index] = p.cash;
            wealth[p.index] = p.wealth;
        }
        doc.log.Clear();
    }

    // Lists the kinds of all records, oldest first, so a test can compare the exact sequence one
    // step produced.
    std::vector<EEreignis> Kinds() const {
        std::vector<EEreignis> kinds;
        for (const auto& e : doc.log.Records())
            kinds.push_back(e.kind);
        return kinds;
    }

    // Searches from the newest record backwards, so with several events of one kind the latest one
    // is returned. If there is none, it reports a failure and returns a static default event, so
    // callers can still read fields without crashing.
    const CEreignis& Last(EEreignis kind) const {
        static const CEreignis none;
        for (auto e = doc.log.Records().rbegin(); e != doc.log.Records().rend(); ++e)
            if (e->kind == kind)
                return *e;
        ADD_FAILURE() << "no " << EventKindName(kind) << " event";
        return none;
    }

    // The events since Remember() add up to what the players' money did.
    void ExpectAccounted() {
        // The sums are kept as long long, so adding up many records cannot overflow before the
        // comparison with the int balances.
        std::array<long long, kPlayerCount> booked{};
        std::array<long long, kPlayerCount> bookedWealth{};
        for (const auto& e : doc.log.Records())
            for (int i = 0; i < kPlayerCount; ++i) {
                booked[i] += e.cash[i];
                bookedWealth[i] += e.wealth[i];
            }
        for (const auto& p : doc.players) {
            // Example: a player who had 30000 at Remember and paid a bill logged as cash -1500
            // must now hold 28500.
            EXPECT_EQ(cash[p.index] + booked[p.index], p.cash) << "cash of player " << p.index;
            EXPECT_EQ(wealth[p.index] + bookedWealth[p.index], p.wealth)
                << "wealth of player " << p.index;
        }
    }

    std::array<int, kPlayerCount> cash{};
    std::array<int, kPlayerCount> wealth{};
};

TEST_F(LogTest, ARollAndTheWalkAreLoggedWithTheDice) {
    ui.buyAnswers = {false};
    RollFrom(0, 0, 3, 3);
    // The roll must be the first record. The move is looked up by kind because other events may
    // follow it. The piece goes from 0 by 3 + 3 to 6.
    ASSERT_GE(doc.log.Records().size(), 2u);
    const CEreignis& roll = doc.log.Records()[0];
    EXPECT_EQ(roll.kind, EEreignis::Roll);
    EXPECT_EQ(roll.turn, 1);
    EXPECT_EQ(roll.die1, 3);
    EXPECT_EQ(roll.die2, 3);
    EXPECT_TRUE(roll.flag);
    const CEreignis& move = Last(EEreignis::Move);
    EXPECT_EQ(move.from, 0);
    EXPECT_EQ(move.to, 6);
    EXPECT_EQ(move.ShownField(), 6);
    ExpectAccounted();
}

TEST_F(LogTest, AVisitThatCannotBePaidInFullFollowsTheBankruptcy) {
    Player(0).cash = 700;
    // Remember runs again after the cash is lowered, so the baseline is 700 rather than the start
    // cash.
    Remember();
    Own(1, {1});
    Field(1).yields[0] = 5000;
    Stand(0, 1);
    // The rent of 5000 is more than the 700 on hand, so the bankruptcy is logged first and the
    // visit follows with extra 700, the part actually paid. The visit books +700 for owner 1 and
    // nothing for the payer. The payer's 700 goes out through the bankruptcy event, so the account
    // balances only when both events are counted.
    engine.LandOnShop(1);

    EXPECT_EQ(Kinds(), (std::vector{EEreignis::Bankruptcy, EEreignis::Visit}));
    const CEreignis& visit = Last(EEreignis::Visit);
    EXPECT_EQ(visit.player, 0);
    EXPECT_EQ(visit.other, 1);
    EXPECT_EQ(visit.field, 1);
    EXPECT_EQ(visit.amount, 5000);
    EXPECT_EQ(visit.extra, 700);
    EXPECT_TRUE(visit.flag);
    EXPECT_EQ(visit.cash, (std::array{0, 700, 0, 0}));
    EXPECT_EQ(Last(EEreignis::Bankruptcy).amount, 700);
    ExpectAccounted();
    HandOnAfterBankruptcy();
}

TEST_F(LogTest, ATradeThatBreaksAnInsuredChainRefundsThePremiumFirst) {
    const auto chain = doc.ChainFields(1);
    for (int f : chain)
        Own(0, {f});
    ASSERT_TRUE(TakeOutInsurance(doc, 0, 1, 2));
    // The baseline is taken after insuring, so the premium paid for the insurance is outside the
    // checked range.
    Remember();
    CHandel deal;
    deal.proposer = 0;
    deal.partner = 1;
    deal.offered = {chain[0]};
    deal.partnerCash = 4000;
    // Giving away one field of the insured chain ends the insurance. The refund of its price is
    // logged before the trade itself.
    ASSERT_TRUE(engine.BookDeal(deal));

    EXPECT_EQ(Kinds(), (std::vector{EEreignis::InsuranceEnded, EEreignis::Trade}));
    const CEreignis& trade = Last(EEreignis::Trade);
    EXPECT_EQ(trade.other, 1);
    EXPECT_EQ(trade.given, std::vector<int>{chain[0]});
    EXPECT_TRUE(trade.taken.empty());
    EXPECT_EQ(trade.extra, 4000);
    EXPECT_EQ(Last(EEreignis::InsuranceEnded).amount, doc.InsurancePrice(1));
    ExpectAccounted();
}

TEST_F(LogTest, ThePersonsCasinoGameIsLoggedWithItsStake) {
    ui.casinoStake = 2500;
    ui.casinoResults = {-5000};
    // From field 10, a roll of 1 and 2 reaches the dice casino. The stake of 2500 is logged as
    // amount and the result of -5000 as extra.
    RollFrom(0, 10, 1, 2);
    const CEreignis& game = Last(EEreignis::Casino);
    EXPECT_EQ(game.amount, 2500);
    EXPECT_EQ(game.extra, -5000);
    EXPECT_EQ(game.field, feld::kDiceCasino);
    ExpectAccounted();
}

TEST_F(LogTest, AWrongAnswerIsLoggedWithWhatItCost) {
    ui.quizAnswers = {false};
    // From field 19, a roll of 1 and 2 lands on the second question field. A wrong answer costs
    // the knowledge bonus, which is logged as amount and as a negative cash change for player 0.
    RollFrom(0, 19, 1, 2);
    const CEreignis& question = Last(EEreignis::Question);
    EXPECT_FALSE(question.flag);
    EXPECT_EQ(question.amount, doc.knowledgeBonus);
    EXPECT_EQ(question.cash[0], -doc.knowledgeBonus);
    EXPECT_EQ(question.field, feld::kQuestion2);
    ExpectAccounted();
}

TEST_F(LogTest, ExpandingAndSellingStagesAreLoggedWithTheLevels) {
    for (int f : doc.ChainFields(2))
        Own(0, {f});
    const int shop = doc.ChainFields(2)[0];
    // Expanding from level 0 to 2 is one event priced at stages 1 and 2 together. Selling the top
    // stage goes from 2 to 1 and brings prices[2].
    ASSERT_TRUE(ExpandShop(doc, shop, 2));
    ASSERT_TRUE(SellTopStage(doc, shop));
    EXPECT_EQ(Kinds(), (std::vector{EEreignis::Expansion, EEreignis::StageSold}));
    EXPECT_EQ(doc.log.Records()[0].from, 0);
    EXPECT_EQ(doc.log.Records()[0].to, 2);
    EXPECT_EQ(doc.log.Records()[0].amount, Field(shop).PriceSum(1, 2));
    EXPECT_EQ(doc.log.Records()[1].from, 2);
    EXPECT_EQ(doc.log.Records()[1].to, 1);
    EXPECT_EQ(doc.log.Records()[1].amount, Field(shop).prices[2]);
    ExpectAccounted();
}

TEST_F(LogTest, ADepositAndAWithdrawalAreTwoEventsWithTheFee) {
    Stand(0, 5);
    // The first call books a deposit of 10000 and the second a withdrawal of 4000. The
    // withdrawal's extra is the fee, and player 0 receives 4000 minus that fee.
    ASSERT_TRUE(BookDeposit(doc, 10000, 0));
    ASSERT_TRUE(BookDeposit(doc, 0, 4000));
    EXPECT_EQ(Kinds(), (std::vector{EEreignis::Deposit, EEreignis::Withdrawal}));
    EXPECT_EQ(doc.log.Records()[1].extra, WithdrawalFee(doc, 4000));
    EXPECT_EQ(doc.log.Records()[1].cash[0], 4000 - WithdrawalFee(doc, 4000));
    ExpectAccounted();
}

TEST_F(LogTest, SwitchedOffItKeepsNothing) {
    // With logging off, even a roll that ends in a purchase leaves no records.
    doc.log.SwitchOn(false);
    ui.buyAnswers = {true};
    RollFrom(0, 0, 1, 3);
    EXPECT_TRUE(doc.log.Records().empty());
}

// The strong computer plays its continuations on copies of the game: they keep no log, which
// would only slow them, and their events never mix with the real game's.
TEST_F(LogTest, CopiesOfTheGameKeepNoLog) {
    ui.buyAnswers = {true};
    RollFrom(0, 0, 1, 3);
    // The copy is made after events exist. The copy's log must be off and empty, while the
    // original keeps its records.
    const CKontorixDoc copy = doc;
    EXPECT_FALSE(copy.log.On());
    EXPECT_TRUE(copy.log.Records().empty());
    EXPECT_FALSE(doc.log.Records().empty());
}

TEST_F(LogTest, TheStrongComputersTurnsAreAccountedFor) {
    // Players 1 to 3 become strong computers with a 5 ms thinking limit and play along over twelve
    // rolls. Every change they make to cash and wealth must still appear in the log.
    for (int i = 1; i < kPlayerCount; ++i) {
        Player(i).computer = true;
        Player(i).strength = EStaerke::Stark;
    }
    engine.thinking.thinkMs = 5;
    ui.buyAnswers = {true, true, true};
    for (int turn = 0; turn < 12; ++turn)
        engine.Roll();
    ExpectAccounted();
}

} // namespace
