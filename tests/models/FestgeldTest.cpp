/*
 * Tests the fixed-deposit model CFestgeld against a game where player 0 stands on field 5 with a
 * 10000 deposit and a 5 % rate. Check decides whether a pair of payment-in and withdrawal amounts
 * is refused, and what fee a withdrawal away from the bank costs. Book applies the same pair to
 * cash, deposit and wealth, or changes nothing when Check refuses. Preview and ReadAmount turn
 * typed text into the figures the dialog shows, and the preview tests book those parsed amounts to
 * prove both paths give the same sums.
 */
#include "models/Festgeld.h"

#include "Skript.h"

#include <climits>

namespace {

// Player 0 has 30000 in cash and 10000 on deposit, which his wealth already counts.
class FestgeldTest : public CSpielTest {
protected:
    // Field 5 is away from the bank, so by default a withdrawal is charged the fee; tests that
    // need the bank call Stand(0, 10) themselves.
    FestgeldTest() : deposits(doc) {
        Player(0).fixedDeposit = 10000;
        Player(0).wealth = 40000;
        doc.depositInterest = 5;
        Stand(0, 5);
    }

    CFestgeld deposits;
};

TEST_F(FestgeldTest, MenuRefusesWhileTheFunctionIsOff) {
    // DepositMenuRefusal yields nothing while deposits are switched on, and a refusal carrying
    // offset 188 once the document turns them off.
    EXPECT_FALSE(DepositMenuRefusal(doc));
    doc.depositsOn = false;
    EXPECT_EQ(DepositMenuRefusal(doc).offset, 188);
}

// One Check case: the field, rate and cash before the call, the two amounts, then the expected
// refusal offset (0 means accepted), the fee and whether a fee question is asked.
struct CCheckRow {
    const char* what;
    int position;
    int rate;
    int cash;
    long long payIn;
    long long withdrawal;
    int offset;
    int fee;
    bool asked;
};

class FestgeldCheckTest : public FestgeldTest, public ::testing::WithParamInterface<CCheckRow> {};

TEST_P(FestgeldCheckTest, ChecksFeeAndQuestion) {
    const CCheckRow row = GetParam();
    // Position and rate are set before Check because the fee depends on both; cash replaces the
    // fixture's value so the debt rows can be reached.
    Stand(0, row.position);
    doc.depositInterest = row.rate;
    Player(0).cash = row.cash;
    const CFestgeldpruefung check = deposits.Check(row.payIn, row.withdrawal);
    EXPECT_EQ(check.refusal.offset, row.offset) << row.what;
    EXPECT_EQ(check.fee, row.fee) << row.what;
    EXPECT_EQ(!check.feeQuestion.empty(), row.asked) << row.what;
}

// Worked rows: 1000 at 5 % is 50 interest, tripled to 150; 3540 at 6 % is 212.4, rounded to 212
// and tripled to 636. At rate 0 the question is still asked although the fee is 0. A payment-in of
// 5000 does not let a 12000 withdrawal through from a 10000 deposit. Paying in 0 with cash at -100
// is accepted, but paying in 1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FestgeldCheckTest,
    ::testing::Values(
        CCheckRow{"the whole deposit on field 10", 10, 5, 30000, 0, 10000, 0, 0, false},
        CCheckRow{"one Taler more than the deposit", 10, 5, 30000, 0, 10001, 97, 0, false},
        CCheckRow{"the withdrawal before the payment-in", 10, 5, 30000, 5000, 12000, 97, 0, false},
        CCheckRow{"paying in all the cash", 5, 5, 30000, 30000, 0, 0, 0, false},
        CCheckRow{"paying in more than the cash", 5, 5, 30000, 30001, 0, 98, 0, false},
        CCheckRow{"paying in with debts", 5, 5, -100, 1, 0, 98, 0, false},
        CCheckRow{"paying in nothing with debts", 5, 5, -100, 0, 0, 0, 0, false},
        CCheckRow{"withdrawing elsewhere", 5, 5, 30000, 0, 1000, 0, 150, true},
        CCheckRow{"withdrawing elsewhere at rate 0", 5, 0, 30000, 0, 1000, 0, 0, true},
        CCheckRow{"three times the rounded interest", 5, 6, 30000, 0, 3540, 0, 636, true},
        CCheckRow{"a negative payment-in", 5, 5, 30000, -1, 0, 0, 0, false}));

TEST_F(FestgeldTest, FeeQuestionNamesTheFee) {
    // The question quotes the fee as computed, so at rate 0 it names 0 Taler instead of dropping
    // the sentence.
    const CFestgeldpruefung check = deposits.Check(0, 1000);
    EXPECT_EQ(check.feeQuestion,
              "Sie können Festgeld nur zinsfrei abheben, wenn Sie sich in der Bank befinden. "
              "Wenn Sie das Geld jetzt dennoch abheben, müssen Sie 150 Taler Zinsen und Gebühren "
              "zahlen!\n\nMöchten Sie dennoch Geld abheben?");
    doc.depositInterest = 0;
    EXPECT_NE(deposits.Check(0, 1000).feeQuestion.find("0 Taler Zinsen"), std::string::npos);
}

TEST_F(FestgeldTest, NegativeAmountGetsTheNumberFieldsComplaint) {
    Player(0).cash = 23456; // not the starting cash, so a reset would show
    // A negative withdrawal gets the same whole-number complaint the number fields give, naming
    // the int range 0 to 2147483647.
    EXPECT_EQ(deposits.Check(0, -5).refusal.text,
              "Geben Sie bitte eine ganze Zahl zwischen 0 und 2147483647 ein.");
    EXPECT_FALSE(deposits.Book(-5, 0));
    EXPECT_EQ(Player(0).fixedDeposit, 10000);
    EXPECT_EQ(Player(0).cash, 23456);
}

// Starting cash and wealth, the two booked amounts, and the expected cash, deposit and wealth
// afterwards.
struct CBookRow {
    const char* name;
    int position;
    int cash;
    int wealth;
    int payIn;
    int withdrawal;
    int cashAfter;
    int depositAfter;
    int wealthAfter;
};

class FestgeldBookTest : public FestgeldTest, public ::testing::WithParamInterface<CBookRow> {};

// In the combined row the 10000 withdrawal costs 3 × 500 = 1500 away from the bank, so cash
// becomes 30000 − 2000 + 10000 − 1500 = 36500 and the deposit 10000 + 2000 − 10000 = 2000.
TEST_P(FestgeldBookTest, MovesMoneyBetweenCashAndDeposit) {
    const CBookRow row = GetParam();
    Stand(0, row.position);
    Player(0).cash = row.cash;
    Player(0).wealth = row.wealth;
    ASSERT_TRUE(deposits.Book(row.payIn, row.withdrawal));
    EXPECT_EQ(Player(0).cash, row.cashAfter);
    EXPECT_EQ(Player(0).fixedDeposit, row.depositAfter);
    EXPECT_EQ(Player(0).wealth, row.wealthAfter);
    // The balance label must print the new deposit in the same Money format as every other amount.
    EXPECT_EQ(deposits.BalanceText(), Money(row.depositAfter));
}

// Field 10 is the bank. Away from it a withdrawal costs three times the interest (150 for 1000
// at 5 %), which leaves cash and deposit while the recorded wealth keeps it on purpose.
// Debts beyond the credit limit (a shop moved away in setup mode, a loaded game) must not lock
// the deposit: paying in nothing is no payment that could be refused.
INSTANTIATE_TEST_SUITE_P(
    Bookings, FestgeldBookTest,
    ::testing::Values(
        CBookRow{"PayingInAllTheCash", 5, 30000, 40000, 30000, 0, 0, 40000, 40000},
        CBookRow{"WithdrawingInTheBankIsFree", 10, 30000, 40000, 0, 10000, 40000, 0, 40000},
        CBookRow{"WithdrawingElsewhereCostsTheFeeButNotTheWealth", 5, 30000, 40000, 0, 1000, 30850,
                 9000, 40000},
        CBookRow{"DebtsBeyondTheCreditStillWithdraw", 10, -100, 9900, 0, 1000, 900, 9000, 9900},
        CBookRow{"PayingInAndWithdrawingInOneStep", 5, 30000, 40000, 2000, 10000, 36500, 2000,
                 40000}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FestgeldTest, RefusedChecksBookNothing) {
    Player(0).cash = 23456; // not the starting cash, so a reset would show
    Player(0).wealth = 33456;
    // 10001 exceeds the 10000 deposit and 23457 exceeds the 23456 cash, so each Book call is
    // refused and nothing moves.
    EXPECT_FALSE(deposits.Book(0, 10001));
    EXPECT_FALSE(deposits.Book(23457, 0));
    EXPECT_EQ(Player(0).cash, 23456);
    EXPECT_EQ(Player(0).fixedDeposit, 10000);
    EXPECT_EQ(Player(0).wealth, 33456);
}

// A step the player cannot take leaves the whole transaction undone, payment-in included.
TEST_F(FestgeldTest, WithdrawalThePlayerCannotTakeUndoesEverything) {
    // At the bank the fee is 0, so only the cash sum matters: INT_MAX − 100 − 50 + 1000 would pass
    // INT_MAX, and Book must then also take back the 50 paid in.
    Stand(0, 10);
    Player(0).cash = INT_MAX - 100;
    Player(0).wealth = INT_MAX - 50;
    EXPECT_FALSE(deposits.Book(50, 1000));
    EXPECT_EQ(Player(0).cash, INT_MAX - 100);
    EXPECT_EQ(Player(0).fixedDeposit, 10000);
    EXPECT_EQ(Player(0).wealth, INT_MAX - 50);
}

// Typed texts and the expected fee, deposit and cash strings; all three are empty when the input
// cannot be booked.
struct CPreviewRow {
    const char* name;
    int position;
    const char* payIn;
    const char* withdrawal;
    const char* fee; // empty: nothing to show
    const char* deposit;
    const char* cash;
};

class FestgeldPreviewTest : public FestgeldTest,
                            public ::testing::WithParamInterface<CPreviewRow> {};

// What the dialog shows while the player types: the same sums the booking makes.
TEST_P(FestgeldPreviewTest, FollowsTheEntries) {
    const CPreviewRow row = GetParam();
    Stand(0, row.position);
    Player(0).cash = 23456;
    const CFestgeldvorschau preview = deposits.Preview(row.payIn, row.withdrawal);
    EXPECT_EQ(preview.fee, row.fee);
    EXPECT_EQ(preview.deposit, row.deposit);
    EXPECT_EQ(preview.cash, row.cash);
    // An empty cash string marks an entry the preview rejected, so there is no booking to compare.
    if (preview.cash.empty())
        return;
    // Booking gives what the preview promised.
    ASSERT_TRUE(deposits.Book(*deposits.ReadAmount(row.payIn).value,
                              *deposits.ReadAmount(row.withdrawal).value));
    EXPECT_EQ(deposits.BalanceText(), row.deposit);
    EXPECT_EQ(Money(Player(0).cash), row.cash);
}

// Both: 23456 − 2000 + 10000 − 1500 = 29956. Blanks around a number are accepted, while letters,
// an empty field, a negative value, 2147483648 (one past INT_MAX) and amounts above the deposit or
// the cash leave the preview empty.
INSTANTIATE_TEST_SUITE_P(
    Entries, FestgeldPreviewTest,
    ::testing::Values(
        CPreviewRow{"Nothing", 5, "0", "0", "0 Taler", "10000 Taler", "23456 Taler"},
        CPreviewRow{"PayIn", 5, "3456", "0", "0 Taler", "13456 Taler", "20000 Taler"},
        CPreviewRow{"WithdrawElsewhere", 5, "0", "1000", "150 Taler", "9000 Taler", "24306 Taler"},
        CPreviewRow{"WithdrawInTheBank", 10, "0", "1000", "0 Taler", "9000 Taler", "24456 Taler"},
        CPreviewRow{"Both", 5, "2000", "10000", "1500 Taler", "2000 Taler", "29956 Taler"},
        CPreviewRow{"BlanksAroundTheNumber", 5, " 100 ", "0", "0 Taler", "10100 Taler",
                    "23356 Taler"},
        CPreviewRow{"NotANumber", 5, "12a", "0", "", "", ""},
        CPreviewRow{"EmptyField", 5, "0", "", "", "", ""},
        CPreviewRow{"Negative", 5, "0", "-5", "", "", ""},
        CPreviewRow{"BeyondInt", 5, "0", "2147483648", "", "", ""},
        CPreviewRow{"MoreThanTheDeposit", 5, "0", "10001", "", "", ""},
        CPreviewRow{"MoreThanTheCash", 5, "23457", "0", "", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FestgeldTest, PreviewSpeaksTheLanguageInForce) {
    // With English in force the currency is written with a W$ prefix, for the fee and for the
    // cash.
    doc.languageBase = kEnglish;
    const CFestgeldvorschau preview = deposits.Preview("0", "1000");
    EXPECT_EQ(preview.fee, "W$150");
    EXPECT_EQ(preview.cash, "W$30850");
}

TEST_F(FestgeldTest, NumberComplaintsSpeakTheLanguageInForce) {
    const std::string german = deposits.ReadAmount("-1").message;
    EXPECT_EQ(german, "Geben Sie bitte eine ganze Zahl zwischen 0 und 2147483647 ein.");
    doc.languageBase = kEnglish;
    EXPECT_NE(deposits.ReadAmount("-1").message, german);
    // The English complaint differs from the German one yet matches the refusal text Check gives
    // for the same negative amount, so both paths read the same text.
    EXPECT_EQ(deposits.ReadAmount("-1").message, deposits.Check(-1, 0).refusal.text);
    EXPECT_NE(deposits.ReadAmount("x").message, "Geben Sie bitte eine ganze Zahl ein.");
}

TEST_F(FestgeldTest, FeeNeverExceedsTheWithdrawal) {
    doc.depositInterest = 90;
    // At 90 % the fee would be 3 × 90 = 270 on a withdrawal of 100, so it is capped at the 100
    // withdrawn; on field 10 it is 0.
    EXPECT_EQ(WithdrawalFee(doc, 100), 100);
    Stand(0, 10);
    EXPECT_EQ(WithdrawalFee(doc, 100), 0);
}

} // namespace
