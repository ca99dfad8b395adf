/*
 * Drives the casino's stake dialog on a fixture whose first player has 3000 in cash, 1000 of
 * credit, the stake limited to cash and a default stake of 1500. Tests type into the stake field
 * or set its text, then press OK, Return or Escape. They check what the dialog shows, which
 * messages w.answers recorded, the dialog's result and Stake(). Parametrized rows list entries to
 * be refused with a given message and entries to be accepted with a given stake, and a last suite
 * runs the layout checks in both languages.
 */
#include "ui/casino/EinsatzDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Texte.h"
#include "core/texts/Spielzug.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// German messages expected in w.answers; the range message gives the stake bounds, 100 to 99999.
const QString kRangeMessage =
    QStringLiteral("Geben Sie bitte eine ganze Zahl zwischen 100 und 99999 ein.");
const QString kNumberMessage = QStringLiteral("Geben Sie bitte eine ganze Zahl ein.");
const QString kAboveMoney =
    QStringLiteral("Bitte setzen Sie nicht mehr Geld ein, als Sie tatsächlich besitzen.");

// Player 1 has 3000 in cash and 1000 of credit; the stake rule is on.
class EinsatzDlgTest : public ::testing::Test {
protected:
    EinsatzDlgTest() {
        w.doc.players[0].cash = 3000;
        GiveCredit(w.doc, 0, 1000);
        w.doc.stakeLimitedToCash = true;
        w.doc.defaultStake = 1500;
    }

    CTestWindow w;
};

TEST_F(EinsatzDlgTest, OpensWithTheDefaultStakeAndWhatItRisks) {
    // Cleared first, so the test sees that the dialog sets help context 104 and, once it is
    // destroyed at the end of the inner block, sets it back to 0.
    w.doc.helpContext = 0;
    {
        CEinsatzDlg dialog(w.doc, w.ui);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Einsatz festlegen"));
        EXPECT_EQ(dialog.StakeEdit()->text(), QStringLiteral("1500"));
        EXPECT_EQ(dialog.StakeEdit()->selectedText(), QStringLiteral("1500"));
        EXPECT_EQ(dialog.focusWidget(), dialog.StakeEdit());
        // The expected risk is three times the stake: 1500 gives 4500, just as 2500 later gives
        // 7500.
        EXPECT_EQ(dialog.AtRiskEdit()->text(), QStringLiteral("4500 Taler"));
        EXPECT_TRUE(dialog.AtRiskEdit()->isReadOnly());
        EXPECT_TRUE(dialog.AtRiskEdit()->alignment() & Qt::AlignRight);
        EXPECT_TRUE(dialog.OkButton()->isDefault());
        // Cash plus credit, 3000 + 1000, must show in some field as "4000 Taler".
        bool fundsShown = false;
        for (auto* field : dialog.findChildren<QLineEdit*>())
            fundsShown = fundsShown || field->text() == QStringLiteral("4000 Taler");
        EXPECT_TRUE(fundsShown) << "cash and credit";
        EXPECT_EQ(w.doc.helpContext, 104);
    }
    EXPECT_EQ(w.doc.helpContext, 0);
}

TEST_F(EinsatzDlgTest, TheRiskFollowsTheTyping) {
    CEinsatzDlg dialog(w.doc, w.ui);
    // The default text starts selected, so the first key replaces it with "2"; later clicks
    // append, giving 2500 and then 250000. A stake out of range leaves the risk field empty.
    QTest::keyClicks(dialog.StakeEdit(), QStringLiteral("2"));
    EXPECT_EQ(dialog.AtRiskEdit()->text(), QString()) << "2 is below the smallest stake";
    QTest::keyClicks(dialog.StakeEdit(), QStringLiteral("500"));
    EXPECT_EQ(dialog.AtRiskEdit()->text(), QStringLiteral("7500 Taler"));
    QTest::keyClicks(dialog.StakeEdit(), QStringLiteral("00"));
    EXPECT_EQ(dialog.AtRiskEdit()->text(), QString()) << "250000 is above the largest";
}

// One refused entry and the message it must bring; message points to one of the constants above.
struct CStakeRow {
    const char* entered;
    const QString* message;
};

class EinsatzRefusalTest : public EinsatzDlgTest,
                           public ::testing::WithParamInterface<CStakeRow> {};

// A refusal tells why and keeps the dialog open on the field, the text selected for a new try.
TEST_P(EinsatzRefusalTest, KeepsTheDialogOpen) {
    CEinsatzDlg dialog(w.doc, w.ui);
    dialog.show();
    dialog.StakeEdit()->setText(QString::fromUtf8(GetParam().entered));
    dialog.OkButton()->click();
    // Exactly one message, the row's, must have been shown.
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{*GetParam().message});
    EXPECT_TRUE(dialog.isVisible());
    // The result is still Rejected, the default, because the dialog never closed, and Stake()
    // stays 0.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.focusWidget(), dialog.StakeEdit());
    EXPECT_EQ(dialog.StakeEdit()->selectedText(), dialog.StakeEdit()->text());
    EXPECT_EQ(dialog.Stake(), 0);
}

// 0 and -0 lie below 100. 4294967396 is 2^32 + 100, so it must be refused like any number above
// 99999 and not read as 100. Entries that are no plain whole number (a space inside, an exponent,
// two signs, a word) get the number message. 4001 is one above cash plus credit.
INSTANTIATE_TEST_SUITE_P(
    Entries, EinsatzRefusalTest,
    ::testing::Values(CStakeRow{"99", &kRangeMessage}, CStakeRow{"100000", &kRangeMessage},
                      CStakeRow{"0", &kRangeMessage}, CStakeRow{"-0", &kRangeMessage},
                      CStakeRow{"-500", &kRangeMessage},
                      CStakeRow{"99999999999999999999", &kRangeMessage},
                      CStakeRow{"4294967396", &kRangeMessage}, CStakeRow{"", &kNumberMessage},
                      CStakeRow{"zwei", &kNumberMessage}, CStakeRow{"2 500", &kNumberMessage},
                      CStakeRow{"1e3", &kNumberMessage}, CStakeRow{"500,-", &kNumberMessage},
                      CStakeRow{"--500", &kNumberMessage},
                      // More than cash and credit together.
                      CStakeRow{"4001", &kAboveMoney}));

struct CAcceptedRow {
    const char* entered;
    int stake;
};

class EinsatzAcceptedTest : public EinsatzDlgTest,
                            public ::testing::WithParamInterface<CAcceptedRow> {};

TEST_P(EinsatzAcceptedTest, ClosesWithTheStake) {
    CEinsatzDlg dialog(w.doc, w.ui);
    dialog.show();
    dialog.StakeEdit()->setText(QString::fromUtf8(GetParam().entered));
    QTest::keyClick(dialog.StakeEdit(), Qt::Key_Return);
    EXPECT_TRUE(w.answers.Messages().empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Stake(), GetParam().stake);
}

// Spaces around the number and a leading plus sign are accepted, while a space inside was refused
// above; 4000 is exactly cash plus credit.
INSTANTIATE_TEST_SUITE_P(Entries, EinsatzAcceptedTest,
                         ::testing::Values(CAcceptedRow{"100", 100}, CAcceptedRow{"4000", 4000},
                                           CAcceptedRow{" 2500 ", 2500},
                                           CAcceptedRow{"+2500", 2500}));

TEST_F(EinsatzDlgTest, WithoutTheRuleTheStakeMayExceedTheMoney) {
    // Without the rule, 99999, far above the 4000 of cash and credit, goes through with no
    // message.
    w.doc.stakeLimitedToCash = false;
    CEinsatzDlg dialog(w.doc, w.ui);
    dialog.show();
    dialog.StakeEdit()->setText(QStringLiteral("99999"));
    dialog.OkButton()->click();
    EXPECT_TRUE(w.answers.Messages().empty());
    EXPECT_EQ(dialog.Stake(), 99999);
}

TEST_F(EinsatzDlgTest, EscapeCancels) {
    CEinsatzDlg dialog(w.doc, w.ui);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

class EinsatzLayoutTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { w.doc.languageBase = GetParam(); }

    CTestWindow w;
};

TEST_P(EinsatzLayoutTest, FitsInBothLanguages) {
    // A four-digit default stake, so the field and its risk of 6000 are laid out with values of a
    // real game.
    w.doc.defaultStake = 2000;
    CEinsatzDlg dialog(w.doc, w.ui);
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, w.doc);
    SaveScreenshot(dialog, QStringLiteral("stake"), w.doc);
    // The casino's own texts are German in both tables; the buttons follow the language.
    const QString cancel = QString::fromStdString(w.doc.LoadText(kOffsetCancel));
    bool found = false;
    for (auto* button : dialog.findChildren<QPushButton*>())
        found = found || button->text() == cancel;
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Languages, EinsatzLayoutTest, kBothLanguages, LanguageName);

} // namespace
