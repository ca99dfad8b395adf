#include "Skript.h"
#include "TestPaths.h"
#include "ai/Rechner.h"
#include "core/Geld.h"
#include "files/Spielstand.h"
#include "files/Textdatei.h"

namespace {

std::filesystem::path Corpus(const char* name) {
    return std::filesystem::path(KONTORIX_SOURCE_DIR) / "fuzz" / "corpus" / "spielstand" / name;
}

// A loaded game whose player stands at the top of the money range, played by computers: the
// trades of the first turns once pushed wealth and credit limit past it.
TEST(MoneyLimitTest, TradesOfAPlayerAtTheTopOfTheRangeStayInRange) {
    CKontorixDoc doc(CDokumentStart{{}, {}, kEnglish, true, 1});
    OpenDocument(doc);
    ASSERT_TRUE(LoadGame(doc, Corpus("trade-at-wealth-cap.kxs")));
    ASSERT_EQ(doc.players[2].wealth, kMaxMoney);

    CSkriptOberflaeche ui;
    CSpielleitung engine(doc, ui);
    for (int turn = 0; turn < 3; ++turn) {
        engine.PlayTurn();
        EXPECT_EQ(CheckInvariants(doc), std::nullopt) << "turn " << turn;
    }
    // Tina takes a shop and pays cash for it: the shop's price stops at the top of her wealth,
    // the payment comes off it. Nobody wins, since nobody received money.
    ASSERT_EQ(ui.proposals.size(), 1u);
    const CHandel& deal = ui.proposals[0];
    EXPECT_EQ(deal.proposer, 2);
    ASSERT_EQ(deal.requested.size(), 1u);
    EXPECT_EQ(doc.fields[deal.requested[0]].owner, 2);
    EXPECT_EQ(deal.proposerCash, 4804);
    EXPECT_EQ(doc.players[2].wealth, kMaxMoney - deal.proposerCash);
    EXPECT_EQ(engine.lastWinner, -1);
}

} // namespace

namespace {

class MoneyAtTheTopTest : public CSpielTest {};

// ---- Trades ----------------------------------------------------------------------------

struct CGipfelhandel {
    const char* what;
    int cash; // what Frank pays Tina besides the shop
    bool wins;
};

class TradeAtTheTopTest : public MoneyAtTheTopTest,
                          public ::testing::WithParamInterface<CGipfelhandel> {};

// A shop adds to wealth without asking the cap; the money that follows counts as passing it.
TEST_P(TradeAtTheTopTest, ATakerAtTheTopKeepsTheTopAndWinsWithAnyMoneyOnTop) {
    const CGipfelhandel& row = GetParam();
    Player(2).wealth = kMaxMoney;
    Own(1, {1});
    const bool goesOn = engine.BookDeal(CHandel{2, 1, {}, {1}, 0, row.cash});
    EXPECT_EQ(goesOn, !row.wins);
    EXPECT_EQ(engine.lastWinner, row.wins ? 2 : -1);
    if (row.wins)
        return;
    EXPECT_EQ(Field(1).owner, 2);
    EXPECT_EQ(Player(2).wealth, kMaxMoney);
    EXPECT_EQ(doc.CreditLimit(2), 2000);
    EXPECT_EQ(doc.CreditLimit(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Money, TradeAtTheTopTest,
                         ::testing::Values(CGipfelhandel{"ShopOnly", 0, false},
                                           CGipfelhandel{"ShopAndOneTaler", 1, true}),
                         [](const auto& row) { return std::string(row.param.what); });

// Credit is the shops' worth held to the range, so it stays that worth as shops come and go.
TEST_F(MoneyAtTheTopTest, ShopsWorthMoreThanAnyAmountGiveTheLargestCredit) {
    Field(1).prices[0] = kMaxMoney;
    Field(3).prices[0] = kMaxMoney;
    Own(0, {1});
    Stand(0, 3);
    engine.BuyShop(3);
    ASSERT_EQ(Field(3).owner, 0);
    EXPECT_EQ(doc.CreditLimit(0), kMaxMoney);
    EXPECT_EQ(doc.Funds(0), 30000);

    ASSERT_TRUE(engine.BookDeal(CHandel{0, 1, {1}, {}, 0, 0}));
    EXPECT_EQ(doc.CreditLimit(0), kMaxMoney);
    EXPECT_EQ(doc.CreditLimit(1), kMaxMoney);
    EXPECT_EQ(Player(1).wealth, kMaxMoney);
    ExpectConsistent();
}

// ---- Special fields ----------------------------------------------------------------------

TEST_F(MoneyAtTheTopTest, TheIgnorancePotStopsAtTheTop) {
    doc.ignorancePot = kMaxMoney - 1000;
    ui.quizAnswers = {false};
    RollFrom(0, 19, 1, 2);
    EXPECT_EQ(Player(0).cash, 27000);
    EXPECT_EQ(doc.ignorancePot, kMaxMoney);
}

TEST_F(MoneyAtTheTopTest, PricesRiseUpToTheTop) {
    Own(0, {1});
    Field(1).yields = {2045222520, 2045222521, 2045222522, kMaxMoney, 100, 7};
    doc.current = 0;
    Stand(0, feld::kPriceRise);
    engine.PriceRise();
    const std::array<int, kLevelCount> risen{2147483646, kMaxMoney, kMaxMoney, kMaxMoney, 105, 7};
    EXPECT_EQ(Field(1).yields, risen);
}

// ---- Computer players ----------------------------------------------------------------

TEST_F(MoneyAtTheTopTest, ChainsWorthMoreThanAnyAmountAreWorthTheTop) {
    for (int f : {1, 3, 4})
        Field(f).yields.fill(kMaxMoney);
    Own(1, {1, 3, 4});
    EXPECT_EQ(ChainValue(doc, Field(1).chain), kMaxMoney);
    EXPECT_EQ(VisitRisk(doc, 0), kMaxMoney);
}

// A fee so large that fee plus withdrawal charge passes the top: the computer takes out its
// whole deposit, still cannot pay and gives what it raised.
TEST_F(MoneyAtTheTopTest, AComputerShortOfAHugeFeeEmptiesItsDeposit) {
    Player(0).computer = true;
    Player(0).cash = 0;
    Player(0).fixedDeposit = 2'100'000'000;
    Player(0).wealth = kMaxMoney;
    Own(1, {1});
    Field(1).yields[0] = 2'000'000'000;
    doc.current = 0;
    Stand(0, 1);
    engine.LandOnShop(1);
    const int raised = 2'100'000'000 - 3 * 126'000'000;
    EXPECT_EQ(Player(1).cash, 30000 + raised);
    EXPECT_FALSE(Player(0).inGame);
    engine.NextPlayer(); // as the turn goes on
}

} // namespace
