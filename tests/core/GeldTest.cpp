/*
 * Tests that money never wraps round the int range. Saturated sums and products clamp at kMinMoney
 * and kMaxMoney. A player's cash and wealth stop at those ends, or the operation is refused. A
 * document's shop credit is a clamped sum of purchase prices. Funds, CanPay, Pay and
 * PayForProperty all give the same answer for the same amount.
 */
#include "core/Geld.h"

#include "core/KontorixDoc.h"

#include <gtest/gtest.h>

namespace {

// 2^40, far outside int, so long long arguments exercise clamping rather than int overflow.
constexpr long long kBig = 1LL << 40;

// ---- Sums at the ends of the int range -----------------------------------------------------

struct CSumme {
    const char* what;
    int a;
    long long b;
    int sum;        // SaturatedAdd(a, b)
    int difference; // SaturatedSub(a, b)
};

class SaturationTest : public ::testing::TestWithParam<CSumme> {};

TEST_P(SaturationTest, SumsStopAtTheEndsOfTheRange) {
    const CSumme& row = GetParam();
    EXPECT_EQ(SaturatedAdd(row.a, row.b), row.sum);
    EXPECT_EQ(SaturatedSub(row.a, row.b), row.difference);
}

// OnePastTheTop sums to kMaxMoney + 1 and clamps to kMaxMoney, while its difference stays in
// range. TopMinusBottom expects -1, which takes kMinMoney to be -kMaxMoney - 1. In
// SmallestLongLong, 1 minus the smallest long long does not fit even in long long, yet the
// difference must come out as kMaxMoney.
INSTANTIATE_TEST_SUITE_P(
    Money, SaturationTest,
    ::testing::Values(
        CSumme{"SmallAmounts", 30000, 1200, 31200, 28800},
        CSumme{"NegativeAmounts", -500, -700, -1200, 200},
        CSumme{"ExactlyTheTop", kMaxMoney - 1200, 1200, kMaxMoney, kMaxMoney - 2400},
        CSumme{"OnePastTheTop", kMaxMoney - 1199, 1200, kMaxMoney, kMaxMoney - 2399},
        CSumme{"TradeAtTheTop", kMaxMoney, 1200, kMaxMoney, kMaxMoney - 1200},
        CSumme{"ExactlyTheBottom", kMinMoney + 1200, -1200, kMinMoney, kMinMoney + 2400},
        CSumme{"OnePastTheBottom", kMinMoney + 1199, -1200, kMinMoney, kMinMoney + 2399},
        CSumme{"TopMinusBottom", kMaxMoney, kMinMoney, -1, kMaxMoney},
        CSumme{"BottomMinusTop", kMinMoney, kMaxMoney, -1, kMinMoney},
        CSumme{"FarBeyondAnInt", 0, kBig, kMaxMoney, kMinMoney},
        CSumme{"FarBelowAnInt", 0, -kBig, kMinMoney, kMaxMoney},
        CSumme{"LargestLongLong", -1, std::numeric_limits<long long>::max(), kMaxMoney, kMinMoney},
        CSumme{"SmallestLongLong", 1, std::numeric_limits<long long>::min(), kMinMoney, kMaxMoney}),
    [](const auto& row) { return std::string(row.param.what); });

// In-range values such as kMaxMoney, kMinMoney and -7 pass through unchanged. Doubles of the
// limits clamp.
TEST(SaturationTest, ProductsAndTotalsAreHeldToTheRange) {
    EXPECT_EQ(SaturatedMoney(2LL * kMaxMoney), kMaxMoney);
    EXPECT_EQ(SaturatedMoney(-2LL * kMaxMoney), kMinMoney);
    EXPECT_EQ(SaturatedMoney(kMaxMoney), kMaxMoney);
    EXPECT_EQ(SaturatedMoney(kMinMoney), kMinMoney);
    EXPECT_EQ(SaturatedMoney(-7), -7);
}

// ---- A player's money at the ends of the range ---------------------------------------------

struct CGrenzfall {
    const char* what;
    int cash;
    int credit;
    int wealth;
    int cap;
    char kind; // 'p' Pay, 'r' Receive, 'b' PayForProperty, 's' ReceiveFromProperty
    int amount;
    bool ok;
    int cashAfter;
    int wealthAfter;
};

class PlayerLimitTest : public ::testing::TestWithParam<CGrenzfall> {};

// Each row sets cash, wealth and the wealth cap on a fresh player. Credit is passed only to the
// two paying calls.
TEST_P(PlayerLimitTest, MoneyNeverWrapsRound) {
    const CGrenzfall& row = GetParam();
    CSpieler p;
    p.cash = row.cash;
    p.wealth = row.wealth;
    p.wealthCap = row.cap;
    bool ok = false;
    switch (row.kind) {
    case 'p':
        ok = p.Pay(row.amount, row.credit);
        break;
    case 'r':
        ok = p.Receive(row.amount);
        break;
    case 'b':
        ok = p.PayForProperty(row.amount, row.credit);
        break;
    // 's' and any unlisted kind both go to ReceiveFromProperty.
    default:
        ok = p.ReceiveFromProperty(row.amount);
    }
    EXPECT_EQ(ok, row.ok);
    EXPECT_EQ(p.cash, row.cashAfter);
    EXPECT_EQ(p.wealth, row.wealthAfter);
}

// Receive raises both cash and wealth: cash kMaxMoney - 5 plus 5 gives kMaxMoney and wealth 105.
// Adding 6 is refused and changes nothing. A negative receipt clamps cash to kMinMoney but still
// succeeds. Paying kMaxMoney from zero cash on full credit leaves both cash and wealth at
// -kMaxMoney. Property trades move cash only, and a sale that would push cash past kMaxMoney is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Player, PlayerLimitTest,
    ::testing::Values(
        // Wealth at the top: anything more passes the cap, even the largest one.
        CGrenzfall{"ReceiveAtTheTop", 500, 0, kMaxMoney, kMaxMoney, 'r', 1, false, 500, kMaxMoney},
        CGrenzfall{"ReceiveNothingAtTheTop", 500, 0, kMaxMoney, kMaxMoney, 'r', 0, true, 500,
                   kMaxMoney},
        // Cash that no amount can hold counts as passing the cap too.
        CGrenzfall{"CashPastTheTop", kMaxMoney - 5, 0, 100, kMaxMoney, 'r', 6, false, kMaxMoney - 5,
                   100},
        CGrenzfall{"CashUpToTheTop", kMaxMoney - 5, 0, 100, kMaxMoney, 'r', 5, true, kMaxMoney,
                   105},
        CGrenzfall{"NegativeReceiveAtTheBottom", kMinMoney + 5, 0, 1000, kMaxMoney, 'r', -10, true,
                   kMinMoney, 990},
        // A payment from the bottom of the wealth range, and a refund handed back as payment.
        CGrenzfall{"PayAtTheBottom", 1000, 0, kMinMoney + 50, kMaxMoney, 'p', 100, true, 900,
                   kMinMoney},
        CGrenzfall{"PayBackAtTheTop", kMaxMoney - 5, 0, kMaxMoney - 5, kMaxMoney, 'p', -10, true,
                   kMaxMoney, kMaxMoney},
        CGrenzfall{"PayOnTheLargestCredit", 0, kMaxMoney, 0, kMaxMoney, 'p', kMaxMoney, true,
                   -kMaxMoney, -kMaxMoney},
        // Property keeps wealth exactly as it was, wherever it stands.
        CGrenzfall{"BuyAtTheBottomOfWealth", 1000, 0, kMinMoney, kMaxMoney, 'b', 100, true, 900,
                   kMinMoney},
        CGrenzfall{"SellUpToTheTop", kMaxMoney - 100, 0, 5, kMaxMoney, 's', 100, true, kMaxMoney,
                   5},
        CGrenzfall{"SellPastTheTop", kMaxMoney - 100, 0, 5, kMaxMoney, 's', 101, false,
                   kMaxMoney - 100, 5}),
    [](const auto& row) { return std::string(row.param.what); });

// ---- Credit from shops ---------------------------------------------------------------------

class ShopCreditTest : public ::testing::Test {
protected:
    // Every test gets a fresh German document started by OnNewDocument, so field owners and prices
    // begin from the same state.
    ShopCreditTest() : doc(CDokumentStart{{}, {}, kGerman, true, 1}) { doc.OnNewDocument(); }
    CKontorixDoc doc;
};

// The credit sums prices[0] of every field the player owns. A player with no fields, and kNobody,
// get 0.
TEST_F(ShopCreditTest, TheCreditIsTheSumOfTheOwnPurchasePrices) {
    doc.fields[1].owner = 2;
    doc.fields[3].owner = 2;
    doc.fields[5].owner = 1;
    EXPECT_EQ(doc.CreditLimit(2), doc.fields[1].prices[0] + doc.fields[3].prices[0]);
    EXPECT_EQ(doc.CreditLimit(1), doc.fields[5].prices[0]);
    EXPECT_EQ(doc.CreditLimit(0), 0);
    EXPECT_EQ(doc.CreditLimit(kNobody), 0);
}

// Three prices of kMaxMoney would sum past the int range, so the limit clamps to kMaxMoney. Once
// only field 1 is owned, its own price is the limit.
TEST_F(ShopCreditTest, ShopsWorthMoreThanAnyAmountGiveTheLargestCredit) {
    for (int f : {1, 3, 4}) {
        doc.fields[f].owner = 0;
        doc.fields[f].prices[0] = kMaxMoney;
    }
    EXPECT_EQ(doc.CreditLimit(0), kMaxMoney);
    doc.fields[3].owner = kNobody;
    doc.fields[4].owner = kNobody;
    EXPECT_EQ(doc.CreditLimit(0), kMaxMoney);
    doc.fields[1].prices[0] = 1500;
    EXPECT_EQ(doc.CreditLimit(0), 1500);
}

// A payment goes through when cash and the shops' credit cover it; cash that covers it alone
// must give the same answer as the sum with the credit.
struct CZahlung {
    const char* what;
    int cash;
    bool ownsShops;  // fields 1 and 3
    bool plusCredit; // the amount is the credit plus `amount`
    int amount;
    bool pays;
};

// Combines the shop fixture's document with a payment row per test.
class PaymentTest : public ShopCreditTest, public ::testing::WithParamInterface<CZahlung> {};

TEST_P(PaymentTest, CashAndCreditCoverThePayment) {
    const CZahlung& row = GetParam();
    doc.players[0].cash = row.cash;
    if (row.ownsShops) {
        doc.fields[1].owner = 0;
        doc.fields[3].owner = 0;
    }
    // With plusCredit the amount is the credit plus row.amount. For example, cash 5000 with credit
    // C pays C + 5000 but not C + 5001. At cash -3000 it pays C - 3000 but not C - 2999.
    const int amount = (row.plusCredit ? doc.CreditLimit(0) : 0) + row.amount;
    // Funds, CanPay and Pay must all agree on whether the amount is covered.
    EXPECT_EQ(doc.Funds(0) >= amount, row.pays);
    EXPECT_EQ(doc.CanPay(0, amount), row.pays);
    EXPECT_EQ(doc.Pay(0, amount), row.pays);
    // Pay takes the amount from cash only when it goes through; a refused payment leaves cash as
    // it was.
    EXPECT_EQ(doc.players[0].cash, row.pays ? row.cash - amount : row.cash);
    // Cash is reset before PayForProperty so it faces the same amount with the same cash and
    // shops.
    doc.players[0].cash = row.cash;
    EXPECT_EQ(doc.PayForProperty(0, amount), row.pays);
}

// NothingToPay checks that an amount of zero goes through with zero cash and no shops.
INSTANTIATE_TEST_SUITE_P(
    Money, PaymentTest,
    ::testing::Values(CZahlung{"CashCovers", 5000, false, false, 5000, true},
                      CZahlung{"CashFallsShort", 5000, false, false, 5001, false},
                      CZahlung{"CashCoversWithShops", 5000, true, false, 5000, true},
                      CZahlung{"CreditCovers", 5000, true, true, 5000, true},
                      CZahlung{"CreditFallsShort", 5000, true, true, 5001, false},
                      CZahlung{"InDebtCreditCovers", -3000, true, true, -3000, true},
                      CZahlung{"InDebtCreditFallsShort", -3000, true, true, -2999, false},
                      CZahlung{"InDebtWithoutShops", -3000, false, false, -2999, false},
                      CZahlung{"NothingToPay", 0, false, false, 0, true}),
    [](const auto& row) { return std::string(row.param.what); });

} // namespace
