/*
 * Tests the fixed-deposit dialog, its layout in both languages and the menu command that opens it.
 * The fixture's first player stands on field 5 with 30000 in cash and 10000 on deposit at 5 %
 * interest. Fields picks the six line edits out of the dialog by their order, and OkButton finds
 * the button by its text. Tests set the pay-in and withdrawal, press OK, Return or Escape, and
 * compare the computed fields, the recorded messages, the dialog's result and the player's money.
 * w.answers.replies supplies the answer to the fee question, and ExpectUnchanged checks that a
 * refused or cancelled dialog booked nothing.
 */
#include "ui/dialogs/FestgeldDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Texte.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fields of the deposit dialog in layout order.
struct CFelder {
    QLineEdit* balance;
    QLineEdit* payIn;
    QLineEdit* withdrawal;
    QLineEdit* fee;
    QLineEdit* newDeposit;
    QLineEdit* newCash;
};

// findChildren is expected to return the line edits in the order they were added as children,
// which the struct's order assumes. With fewer than six, value() gives null pointers after the
// size expectation fails, instead of reading past the list.
CFelder Fields(QDialog& dialog) {
    const auto edits = dialog.findChildren<QLineEdit*>();
    EXPECT_EQ(edits.size(), 6);
    return {edits.value(0), edits.value(1), edits.value(2),
            edits.value(3), edits.value(4), edits.value(5)};
}

// Returns nullptr when no button reads exactly "&OK".
QPushButton* OkButton(QDialog& dialog) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&OK"))
            return button;
    return nullptr;
}

// Player 1 stands on field 5 with 30000 in cash and 10000 on deposit at 5 % interest.
class FestgeldDlgTest : public ::testing::Test {
protected:
    FestgeldDlgTest() {
        w.engine.SendHome(0);
        w.doc.players[0].position = 5;
        w.doc.players[0].cash = 30000;
        w.doc.players[0].fixedDeposit = 10000;
        // Wealth is set to cash plus deposit, 30000 + 10000.
        w.doc.players[0].wealth = 40000;
        w.doc.depositInterest = 5;
    }

    // The player's money as the fixture set it; a dialog that refuses, is answered No or is
    // cancelled must leave all three values alone.
    void ExpectUnchanged() {
        EXPECT_EQ(w.doc.players[0].cash, 30000);
        EXPECT_EQ(w.doc.players[0].fixedDeposit, 10000);
        EXPECT_EQ(w.doc.players[0].wealth, 40000);
    }

    CTestWindow w;
};

TEST_F(FestgeldDlgTest, OpensWithTheBalanceAndNothingToDo) {
    w.doc.helpContext = 0;
    CFestgeldDlg dialog(w.doc, w.ui);
    const CFelder f = Fields(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Festgeld anlegen/abheben"));
    EXPECT_EQ(f.balance->text(), QStringLiteral("10000 Taler"));
    EXPECT_TRUE(f.balance->isReadOnly());
    EXPECT_EQ(f.payIn->text(), QStringLiteral("0"));
    EXPECT_EQ(f.withdrawal->text(), QStringLiteral("0"));
    EXPECT_EQ(f.fee->text(), QStringLiteral("0 Taler"));
    EXPECT_EQ(f.newDeposit->text(), QStringLiteral("10000 Taler"));
    EXPECT_EQ(f.newCash->text(), QStringLiteral("30000 Taler"));
    for (QLineEdit* amount : {f.balance, f.payIn, f.withdrawal, f.fee, f.newDeposit, f.newCash})
        EXPECT_TRUE(amount->alignment() & Qt::AlignRight);
    EXPECT_EQ(dialog.focusWidget(), f.payIn);
    EXPECT_TRUE(OkButton(dialog)->isDefault());
    // The dialog sets help context 108 while it exists.
    EXPECT_EQ(w.doc.helpContext, 108);
}

TEST_F(FestgeldDlgTest, TheResultFollowsTheTyping) {
    CFestgeldDlg dialog(w.doc, w.ui);
    const CFelder f = Fields(dialog);
    // Withdrawing 1000 costs 150 here, 15 %. The deposit drops to 9000 and cash rises to 30000 +
    // 1000 − 150 = 30850.
    f.withdrawal->selectAll();
    QTest::keyClicks(f.withdrawal, QStringLiteral("1000"));
    EXPECT_EQ(f.fee->text(), QStringLiteral("150 Taler"));
    EXPECT_EQ(f.newDeposit->text(), QStringLiteral("9000 Taler"));
    EXPECT_EQ(f.newCash->text(), QStringLiteral("30850 Taler"));
    QTest::keyClicks(f.withdrawal, QStringLiteral("1"));
    EXPECT_TRUE(f.newCash->text().isEmpty()) << "10001, more than the deposit";
    f.withdrawal->setText(QStringLiteral("0"));
    // A pay-in of 2500 with no withdrawal has no fee: the deposit becomes 12500 and cash 27500.
    f.payIn->setText(QStringLiteral("2500"));
    EXPECT_EQ(f.newDeposit->text(), QStringLiteral("12500 Taler"));
    EXPECT_EQ(f.newCash->text(), QStringLiteral("27500 Taler"));
}

// One refused pair of entries; name becomes the test's name through the lambda at the end of the
// instantiation.
struct CRefusalRow {
    const char* name;
    const char* payIn;
    const char* withdrawal;
    bool inWithdrawal; // the field that gets the focus back
    const char* message;
};

class FestgeldRefusalTest : public FestgeldDlgTest,
                            public ::testing::WithParamInterface<CRefusalRow> {};

// A refusal tells why, keeps the dialog open on the field to correct and books nothing.
TEST_P(FestgeldRefusalTest, KeepsTheDialogOpen) {
    const CRefusalRow row = GetParam();
    CFestgeldDlg dialog(w.doc, w.ui);
    const CFelder f = Fields(dialog);
    dialog.show();
    f.payIn->setText(QString::fromUtf8(row.payIn));
    f.withdrawal->setText(QString::fromUtf8(row.withdrawal));
    OkButton(dialog)->click();
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{QString::fromUtf8(row.message)});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    QLineEdit* field = row.inWithdrawal ? f.withdrawal : f.payIn;
    EXPECT_EQ(dialog.focusWidget(), field);
    // The field to correct gets the focus with its whole text selected, ready for a new try.
    EXPECT_EQ(field->selectedText(), field->text());
    ExpectUnchanged();
}

const char* const kWholeNumber = "Geben Sie bitte eine ganze Zahl ein.";
// 2147483647 is the largest 32-bit int, so 2^32 (Beyond32Bits) falls under the range message along
// with negative amounts.
const char* const kRange = "Geben Sie bitte eine ganze Zahl zwischen 0 und 2147483647 ein.";

// Malformed text brings the whole-number message and out-of-range numbers the range message; each
// row names the field that must get the focus back.
INSTANTIATE_TEST_SUITE_P(
    Entries, FestgeldRefusalTest,
    ::testing::Values(
        CRefusalRow{"PastedText", "zehn Taler", "0", false, kWholeNumber},
        CRefusalRow{"Empty", "", "0", false, kWholeNumber},
        CRefusalRow{"SpaceInside", "1 000", "0", false, kWholeNumber},
        CRefusalRow{"Decimal", "0", "12,5", true, kWholeNumber},
        CRefusalRow{"Negative", "-1", "0", false, kRange},
        CRefusalRow{"NegativeWithdrawal", "0", "-500", true, kRange},
        CRefusalRow{"Beyond32Bits", "4294967296", "0", false, kRange},
        CRefusalRow{"FarBeyond", "0", "99999999999999999999999", true, kRange},
        CRefusalRow{"MoreThanTheDeposit", "0", "10001", true,
                    "Sie versuchen gerade, mehr Festgeld abzuheben als Sie besitzen. Wenn Sie das "
                    "bei Ihrer \"richtigen\" Bank auch so tun können, teilen Sie dem Autoren "
                    "dieses Spiels bitte unbedingt deren Adresse mit!"},
        CRefusalRow{"MoreThanTheCash", "30001", "0", false,
                    "Sie können nur soviel Geld einzahlen, wie Sie bar besitzen."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FestgeldDlgTest, NoToTheFeeKeepsEverything) {
    CFestgeldDlg dialog(w.doc, w.ui);
    dialog.show();
    Fields(dialog).withdrawal->setText(QStringLiteral("1000"));
    // Answering No to the fee question leaves the dialog open and the money as it was.
    w.answers.replies = {QMessageBox::No};
    OkButton(dialog)->click();
    ASSERT_EQ(w.answers.Messages().size(), 1u);
    // The single message is the fee question, quoting 150, the fee on 1000.
    EXPECT_TRUE(w.answers.Messages()[0].contains(QStringLiteral("150 Taler Zinsen und Gebühren")));
    EXPECT_TRUE(dialog.isVisible());
    ExpectUnchanged();
}

TEST_F(FestgeldDlgTest, YesToTheFeeBooksAndCloses) {
    CFestgeldDlg dialog(w.doc, w.ui);
    dialog.show();
    // Pays in 2000 and withdraws all 10000: the deposit becomes 10000 + 2000 − 10000 = 2000. With
    // a fee of 1500, cash becomes 30000 − 2000 + 10000 − 1500 = 36500, and the test expects wealth
    // to stay 40000.
    Fields(dialog).payIn->setText(QStringLiteral("2000"));
    Fields(dialog).withdrawal->setText(QStringLiteral("10000"));
    w.answers.replies = {QMessageBox::Yes};
    OkButton(dialog)->click();
    EXPECT_EQ(w.answers.Messages().size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(w.doc.players[0].fixedDeposit, 2000);
    EXPECT_EQ(w.doc.players[0].cash, 36500);
    EXPECT_EQ(w.doc.players[0].wealth, 40000);
}

TEST_F(FestgeldDlgTest, InTheBankTheEnterKeyBooksWithoutAQuestion) {
    w.engine.SendHome(0);
    // On feld::kPriceRise the fee is 0, so Return books at once without any message box, and all
    // 10000 move to cash, giving 40000.
    w.doc.players[0].position = feld::kPriceRise;
    CFestgeldDlg dialog(w.doc, w.ui);
    dialog.show();
    const CFelder f = Fields(dialog);
    f.withdrawal->setText(QStringLiteral("10000"));
    EXPECT_EQ(f.fee->text(), QStringLiteral("0 Taler"));
    QTest::keyClick(f.withdrawal, Qt::Key_Return);
    EXPECT_TRUE(w.answers.seen.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(w.doc.players[0].fixedDeposit, 0);
    EXPECT_EQ(w.doc.players[0].cash, 40000);
    EXPECT_EQ(w.doc.players[0].wealth, 40000);
}

TEST_F(FestgeldDlgTest, EscapeChangesNothing) {
    CFestgeldDlg dialog(w.doc, w.ui);
    dialog.show();
    Fields(dialog).payIn->setText(QStringLiteral("5000"));
    // Escape discards the typed pay-in of 5000, and nothing is booked.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ExpectUnchanged();
}

// The menu command: refused while the function is off, else the dialog and a fresh panel.
TEST_F(FestgeldDlgTest, MenuCommand) {
    w.doc.depositsOn = false;
    // With deposits off, the command shows only the notice and opens no dialog.
    w.Frame().Run(EBefehl::Deposit);
    EXPECT_EQ(w.answers.Messages().size(), 1u);
    EXPECT_TRUE(
        w.answers.Messages()[0].startsWith(QStringLiteral("Diese Funktion wurde abgeschaltet")));
    EXPECT_EQ(w.answers.Count<CFestgeldDlg>(), 0);

    w.doc.depositsOn = true;
    // Handles only the deposit dialog, paying in 5000 and pressing OK, and returns false for any
    // other dialog. The booking gives a deposit of 10000 + 5000 and cash of 30000 − 5000.
    w.answers.onDialog = [](QDialog* dialog) {
        if (!dynamic_cast<CFestgeldDlg*>(dialog))
            return false;
        Fields(*dialog).payIn->setText(QStringLiteral("5000"));
        OkButton(*dialog)->click();
        return true;
    };
    w.Frame().Run(EBefehl::Deposit);
    EXPECT_EQ(w.answers.Count<CFestgeldDlg>(), 1);
    EXPECT_EQ(w.doc.players[0].fixedDeposit, 15000);
    EXPECT_EQ(w.doc.players[0].cash, 25000);
}

class FestgeldDlgLayoutTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { w.doc.languageBase = GetParam(); }

    CTestWindow w;
};

TEST_P(FestgeldDlgLayoutTest, FitsInBothLanguages) {
    // A five-digit deposit and a withdrawal of 1000 fill the fee and result fields before the
    // layout is checked, so their widths are tried with real values.
    w.doc.players[0].fixedDeposit = 12345;
    CFestgeldDlg dialog(w.doc, w.ui);
    Fields(dialog).withdrawal->setText(QStringLiteral("1000"));
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, w.doc);
    SaveScreenshot(dialog, QStringLiteral("deposit"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, FestgeldDlgLayoutTest, kBothLanguages, LanguageName);

} // namespace
