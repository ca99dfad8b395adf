#include "Skript.h"
#include "ai/Begruendung.h"
#include "ai/Rechner.h"
#include "core/Buchungen.h"
#include "core/texts/Begruendung.h"
#include "engine/seats/Vorausschau.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Frank (player 2, index 1) is a computer of the strength under test and has the turn. The
// look-ahead plays a fixed number of continuations, so that its choice does not depend on
// the speed of the machine.
class StaerkeTest : public CSpielTest {
protected:
    static constexpr int kRounds = 24;

    StaerkeTest() {
        Player(1).computer = true;
        doc.current = 1;
        doc.disastersOn = false;
        engine.thinking.thinkMs = 1 << 30;
        engine.thinking.minRounds = kRounds;
        engine.thinking.maxRounds = kRounds;
        engine.SetThinkingSeed(99);
    }

    void Funds(int player, int funds) { Player(player).cash = funds - doc.CreditLimit(player); }

    // Twenty-one shops sold, so the computers build: Vezuv holds the apothecaries (chain 1),
    // Tina and Linda a scatter; Frank owns Maxisoft (chain 10) and two clinics.
    void MidGame() {
        Own(0, {1, 3, 4, 6, 8});
        Own(2, {9, 11, 12, 14, 37, 38});
        Own(3, {15, 17, 18, 21, 23, 28, 29});
        Own(1, {26, 5, 16});
        for (int i = 0; i < kPlayerCount; ++i)
            Player(i).computer = i > 0;
    }
};

// ---- Looking ahead ----------------------------------------------------------------------

TEST_F(StaerkeTest, LookAheadPrefersCompletingAChainOverALoneShop) {
    MidGame();
    Funds(1, 12000);
    Stand(1, 27);
    CVorausschau thinker(7);
    const CZug loneShop = [](CSpielleitung& e) { e.BuyShop(31); };
    const CZug completesChain = [](CSpielleitung& e) { e.BuyShop(27); };
    // The lone shop stands first: the usual choice, which another must beat beyond doubt.
    const CAbwaegung weighed =
        thinker.Weigh(doc, 1, true, {loneShop, completesChain}, engine.thinking);
    EXPECT_EQ(weighed.best, 1) << "shares " << weighed.scores[0] << " / " << weighed.scores[1];
    EXPECT_GT(weighed.scores[1], weighed.scores[0]);
}

TEST_F(StaerkeTest, StrongComputerBuysTheShopThatCompletesItsChain) {
    MidGame();
    Player(1).strength = EStaerke::Stark;
    Funds(1, 12000);
    // Onto SupraSoft, the missing shop of its chain.
    RollFrom(1, 24, 1, 2);
    EXPECT_EQ(Field(27).owner, 1);
    EXPECT_TRUE(doc.OwnsWholeChain(10, 1));
}

// Thinking draws only from its own streams: the real game's dice stay where they were.
TEST_F(StaerkeTest, ThinkingLeavesTheGameGeneratorAlone) {
    MidGame();
    Player(0).computer = false;
    Player(1).strength = EStaerke::Stark;
    Funds(1, 12000);
    Stand(0, 27);
    Stand(1, 26);
    doc.current = 0;
    CZufall before = doc.random;
    const CHandel deal{0, 1, {}, {26}, 9000, 0};
    engine.ComputerAnswersProposal(deal);
    engine.Hint();
    for (int draw = 0; draw < 20; ++draw)
        ASSERT_EQ(doc.random.RandomRange(1, 1000000), before.RandomRange(1, 1000000))
            << "draw " << draw;
}

TEST_F(StaerkeTest, HintChangesNothing) {
    MidGame();
    Player(0).computer = false;
    Own(0, {31, 32, 34});
    Funds(0, 60000);
    Stand(0, 30);
    doc.current = 0;
    const CKontorixDoc before = doc;
    const CTipp hint = engine.Hint();
    EXPECT_FALSE(hint.text.empty());
    // Words for the player, not the look-ahead's figures.
    EXPECT_EQ(hint.text.find('%'), std::string::npos) << hint.text;
    for (int i = 0; i < kPlayerCount; ++i) {
        EXPECT_EQ(Player(i).cash, before.players[i].cash);
        EXPECT_EQ(Player(i).fixedDeposit, before.players[i].fixedDeposit);
    }
    for (int f = 0; f < kFieldCount; ++f) {
        EXPECT_EQ(Field(f).owner, before.fields[f].owner);
        EXPECT_EQ(Field(f).level, before.fields[f].level);
        EXPECT_EQ(Field(f).insured, before.fields[f].insured);
    }
    EXPECT_EQ(doc.current, 0);
}

// ---- Answers to a person's proposal -----------------------------------------------------

struct CAngebot {
    const char* what;
    EStaerke level;
    CHandel deal;
    bool accepts;
};

class AnswerTest : public StaerkeTest, public ::testing::WithParamInterface<CAngebot> {};

TEST_P(AnswerTest, ComputerAnswersAPersonsProposal) {
    const CAngebot& row = GetParam();
    MidGame();
    Player(0).computer = false;
    Player(1).strength = row.level;
    Own(1, {31});
    Funds(1, 15000);
    Stand(1, 35);
    Stand(0, 2);
    doc.current = 0;
    const CAntwort answer = engine.ComputerAnswersProposal(row.deal);
    EXPECT_EQ(answer.accepted, row.accepts);
    EXPECT_FALSE(answer.reason.Empty());
    EXPECT_EQ(engine.LastReason(1), ReasonText(doc, answer.reason));
}

// Vezuv asks Frank for one of his shops: 26 (Maxisoft, half of chain 10) or 31 (a lone shop).
INSTANTIATE_TEST_SUITE_P(
    Rows, AnswerTest,
    ::testing::Values(
        // Nine tenths of Maxisoft's price, blind to the chain Frank gives up.
        CAngebot{"easy takes near the price", EStaerke::Leicht, {0, 1, {}, {26}, 5400, 0}, true},
        CAngebot{
            "easy refuses far below the price", EStaerke::Leicht, {0, 1, {}, {26}, 3000, 0}, false},
        // A lone shop for five times its price: plainly good for the computer.
        CAngebot{
            "strong sells a lone shop dearly", EStaerke::Stark, {0, 1, {}, {31}, 20000, 0}, true}));

// Vezuv owns two of the three fitness shops (6, 8); Tina's 9 would complete them for him.
// Vezuv, a person, proposes; Tina plays at each level, with money enough.
class ChainTradeTest : public StaerkeTest, public ::testing::WithParamInterface<EStaerke> {
protected:
    void SetUp() override {
        StaerkeTest::SetUp();
        MidGame();
        Player(0).computer = false;
        Player(2).strength = GetParam();
        Funds(2, 15000);
        Stand(2, 35);
        Stand(0, 2);
        doc.current = 0;
    }
};

TEST_P(ChainTradeTest, OnlyTheEasyPlayerHandsAWholeChainToAnOpponent) {
    // A fifth above the shop's price.
    const CHandel deal{0, 2, {}, {9}, 2900, 0};
    const CAntwort answer = engine.ComputerAnswersProposal(deal);
    EXPECT_EQ(answer.accepted, GetParam() == EStaerke::Leicht);
}

// The hint asks whether a partner would probably take a deal: a guess that decides nothing and
// tells no reason. Easy and normal guess their own answer; the strong player guesses by the
// normal rule, since looking ahead only to guess would cost too much.
TEST_P(ChainTradeTest, AGuessDecidesNothing) {
    const CHandel deal{0, 2, {}, {9}, 2900, 0};
    const size_t reasons = engine.Reasons().size();
    const bool guess = engine.Seat(2).LikelyAccepts(deal);
    EXPECT_EQ(engine.Reasons().size(), reasons);
    EXPECT_EQ(guess, GetParam() == EStaerke::Leicht ? EasyJudgesTrade(doc, deal).accepted
                                                    : JudgeTrade(doc, deal).accepted);
    if (GetParam() != EStaerke::Stark) {
        EXPECT_EQ(guess, engine.ComputerAnswersProposal(deal).accepted);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ChainTradeTest,
                         ::testing::Values(EStaerke::Leicht, EStaerke::Normal, EStaerke::Stark));

// Frank lacks Tina's 9 for the fitness shops, Tina lacks Frank's 11 for the drugstores.
class ProposalLevelTest : public StaerkeTest, public ::testing::WithParamInterface<EStaerke> {};

TEST_P(ProposalLevelTest, OnlyTheEasyPlayerLeavesTheChainCompletingSwapUnproposed) {
    Own(1, {6, 8, 11});
    Own(2, {9, 12});
    Player(2).computer = true;
    Player(1).strength = GetParam();
    Stand(1, 35);
    Computer().TradeRound();
    const bool swapped = Field(9).owner == 1 && Field(11).owner == 2;
    EXPECT_EQ(swapped, GetParam() != EStaerke::Leicht);
}

INSTANTIATE_TEST_SUITE_P(Levels, ProposalLevelTest,
                         ::testing::Values(EStaerke::Leicht, EStaerke::Normal));

// ---- Raising money instead of going bankrupt -------------------------------------------

enum class EQuelle { Stages, Insurance, Deposit, NotEnough };

struct CNotlage {
    const char* what;
    EStaerke level;
    EQuelle source;
    bool survives;
};

class RaiseTest : public StaerkeTest, public ::testing::WithParamInterface<CNotlage> {};

// Frank owns the drugstores (chain 4) and lands on Vezuv's Reha-Klinikum, a thousand short.
TEST_P(RaiseTest, ComputerRaisesWhatTheRulesAllowBeforeGoingBankrupt) {
    const CNotlage& row = GetParam();
    Own(1, {11, 12});
    Own(0, {35});
    Player(1).strength = row.level;
    const int fee = Field(35).VisitFee(0);
    switch (row.source) {
    case EQuelle::Stages:
        Field(11).level = 2; // sells for 1700 + 1100
        break;
    case EQuelle::Insurance:
        Player(1).cash = 50000;
        ASSERT_TRUE(TakeOutInsurance(doc, 1, 4, 0));
        break;
    case EQuelle::Deposit:
        Player(1).fixedDeposit = 3000; // 2460 after the fee
        break;
    case EQuelle::NotEnough:
        Field(11).level = 1;
        Funds(1, fee - 1200);
        break;
    }
    if (row.source != EQuelle::NotEnough)
        Funds(1, fee - 1000);
    RollFrom(1, 31, 1, 3);
    EXPECT_EQ(Player(1).inGame, row.survives);
    EXPECT_EQ(engine.recorder.avoidableBankruptcies, 0);
    if (row.survives) {
        EXPECT_GE(doc.Funds(1), 0);
        EXPECT_EQ(Player(0).cash, CSpieler::kStartCash + fee);
    }
    HandOnAfterBankruptcy();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RaiseTest,
    ::testing::Values(
        CNotlage{"easy sells stages", EStaerke::Leicht, EQuelle::Stages, true},
        CNotlage{"strong sells stages", EStaerke::Stark, EQuelle::Stages, true},
        CNotlage{"strong cancels insurance", EStaerke::Stark, EQuelle::Insurance, true},
        CNotlage{"strong withdraws the deposit", EStaerke::Stark, EQuelle::Deposit, true},
        // The normal player keeps its rule: it never sells stages to pay a fee.
        CNotlage{"normal keeps its stages", EStaerke::Normal, EQuelle::Stages, false},
        CNotlage{"a single stage is not enough", EStaerke::Stark, EQuelle::NotEnough, false}));

// ---- The easy player's habits -----------------------------------------------------------

TEST_F(StaerkeTest, EasyBuysWhereTheNormalPlayerKeepsItsReserve) {
    Own(0, {35});
    Field(35).level = 5; // a large visit fee to keep in reserve
    Funds(1, 4500);
    Stand(1, 31);
    EXPECT_FALSE(ComputerWantsToBuy(doc, 31));
    EXPECT_TRUE(EasyWantsToBuy(doc, 31));
    EXPECT_EQ(BuyReason(doc, 31).offset, kOffsetReasonKeepsReserve);
}

TEST_F(StaerkeTest, EasyStacksItsStagesOnOneShop) {
    MidGame();
    Own(1, {27});
    Funds(1, 40000);
    Stand(1, 26);
    const auto easy = PlanEasyExpansion(doc);
    const auto normal = PlanExpansion(doc);
    ASSERT_TRUE(easy && normal);
    ASSERT_EQ(easy->size(), 1u);
    EXPECT_EQ(easy->front().first, 26);
    EXPECT_GE(easy->front().second, 2);
    // The normal player spreads them: the two shops differ by at most one stage.
    ASSERT_EQ(normal->size(), 2u);
    EXPECT_LE(std::abs((*normal)[0].second - (*normal)[1].second), 1);
}

// ---- Reasons ----------------------------------------------------------------------------

struct CText {
    CGrund reason;
    const char* german;
    const char* english;
};

class ReasonTextTest : public ::testing::TestWithParam<CText> {};

// The expected texts name the shop <S> and the chain <K>, which read as each table has them.
std::string Expected(const CKontorixDoc& doc, const CText& row, std::string text) {
    for (auto [mark, name] : {std::pair{std::string("<S>"), doc.FieldName(row.reason.field)},
                              std::pair{std::string("<K>"), doc.ChainName(row.reason.chain)}})
        if (const size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), name);
    return text;
}

TEST_P(ReasonTextTest, ReadsInBothLanguages) {
    CKontorixDoc german(CDokumentStart{{}, {}, kGerman, true, 1});
    CKontorixDoc english(CDokumentStart{{}, {}, kEnglish, true, 1});
    german.OnNewDocument();
    english.OnNewDocument();
    EXPECT_EQ(ReasonText(german, GetParam().reason),
              Expected(german, GetParam(), GetParam().german));
    EXPECT_EQ(ReasonText(english, GetParam().reason),
              Expected(english, GetParam(), GetParam().english));
}

CGrund LookedAhead(CGrund reason, int share, int other) {
    reason.share = share;
    reason.otherShare = other;
    return reason;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReasonTextTest,
    ::testing::Values(
        CText{{kOffsetReasonDeclinesWorth, {8000, 12000}},
              "Lehnt ab: Die Kette ist mir 12000 Taler wert, Ihr Angebot 8000 Taler.",
              "Declines: the chain is worth W$12000 to me, you offer W$8000."},
        CText{LookedAhead({kOffsetReasonBuysShop, {5000}, 27}, 41, 33),
              "Kauft <S> für 5000 Taler. (Vorausschau: 41 % des Gesamtvermögens, sonst 33 %)",
              "Buys <S> for W$5000. (looking ahead: 41% of total wealth, otherwise 33%)"},
        CText{{kOffsetReasonBuilds, {7400, 3}, -1, 10},
              "Baut in der Kette <K> 3 Stufen für 7400 Taler.",
              "Builds 3 stages in the chain <K> for W$7400."},
        // The hint speaks to the player and says why in the game's own terms.
        CText{{kOffsetHintBuild, {7400, 3, 2400, 800}, -1, 10},
              "Bauen Sie in der Kette <K> 3 Stufen für 7400 Taler aus: Ein Besuch dort bringt "
              "Ihnen dann bis zu 2400 Taler statt 800 Taler.",
              "Build 3 stages on the <K> chain for W$7400: a visit there then pays you up to "
              "W$2400 instead of W$800."},
        CText{{kOffsetHintDeposit, {20000, 1200}},
              "Legen Sie 20000 Taler als Festgeld an: Bei jedem Überqueren des Startfelds bringt "
              "es Ihnen 1200 Taler Zinsen, und Ihnen bleibt genug Bargeld für Besuche.",
              "Put W$20000 into your CD: each time you pass Start it earns you W$1200 interest, "
              "and you keep enough cash for visit fees."}));

// The normal player's answer carries the figures it compared.
TEST_F(StaerkeTest, RefusalNamesWhatTheShopIsWorthAndWhatIsOffered) {
    doc.computerNegotiatesEagerly = false;
    Own(1, {31});
    const CAntwort answer = JudgeTrade(doc, CHandel{0, 1, {}, {31}, 1000, 0});
    EXPECT_FALSE(answer.accepted);
    EXPECT_EQ(ReasonText(doc, answer.reason), "Lehnt ab: Die Kette ist mir " +
                                                  Money(Field(31).VisitFee(kTopLevel)) +
                                                  " wert, Ihr Angebot " + Money(1000) + ".");
}

// Building is advised only where the deed offers it: on the chain the person stands on. The
// look-ahead weighs building and rolling about even here, so several seeds are asked.
TEST_F(StaerkeTest, HintAdvisesBuildingOnlyOnTheChainThePersonStandsOn) {
    MidGame();
    Player(0).computer = false;
    Funds(0, 200000);
    doc.current = 0;
    doc.depositsOn = doc.insuranceOn = false; // building or just rolling
    const std::string builds = doc.LoadText(kOffsetHintBuild).substr(0, 8);
    const int ownChainShop = 1;
    ASSERT_TRUE(doc.OwnsWholeChain(Field(ownChainShop).chain, 0));
    const auto advisesBuilding = [&](int position) {
        Stand(0, position);
        int times = 0;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            engine.SetThinkingSeed(seed);
            times += engine.Hint().text.find(builds) != std::string::npos;
        }
        return times;
    };
    EXPECT_EQ(advisesBuilding(0), 0); // the start field
    EXPECT_GT(advisesBuilding(ownChainShop), 0);
}

} // namespace
