/*
 * Tests CZinsenDlg, the notice shown when a player passes the start field. Its read-only fields
 * show the recipient's name, the bonus and the interest, and it has an OK button that is the
 * default. One test builds the dialog directly in English; another reaches it by moving a player
 * past the start with a fixed deposit and checks the figures and the cash booked. A layout test
 * runs in both languages.
 */
#include "ui/dialogs/ZinsenDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Texte.h"
#include "core/texts/Fenster.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The fields come in the order findChildren returns them, which the expected lists rely on: name,
// bonus, interest.
QStringList Values(QDialog& dialog) {
    QStringList texts;
    for (auto* edit : dialog.findChildren<QLineEdit*>())
        texts << edit->text();
    return texts;
}

TEST(ZinsenDlgTest, ShowsRecipientBonusAndInterest) {
    CTestWindow w;
    w.doc.languageBase = kEnglish;
    // Player 1 is shown with a bonus of 4000 and interest of 600. In English the amounts carry the
    // W$ prefix.
    CZinsenDlg dialog(w.doc, 1, 4000, 600);
    EXPECT_EQ(dialog.windowTitle(), QString::fromStdString(w.doc.LoadText(kOffsetInterestTitle)));
    EXPECT_EQ(Values(dialog), QStringList({QString::fromStdString(w.doc.players[1].name),
                                           QStringLiteral("W$4000"), QStringLiteral("W$600")}));
    for (auto* edit : dialog.findChildren<QLineEdit*>())
        EXPECT_TRUE(edit->isReadOnly());
    auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isDefault());
}

// Passing the start field with a deposit: the notice tells the bonus and the interest that the
// player then receives.
TEST(ZinsenDlgTest, PassingTheStartField) {
    CTestWindow w;
    // Player 1 is made a human player, so no computer turn plays between the queued draws.
    w.doc.players[1].computer = false;
    w.doc.disastersOn = false;
    w.doc.depositInterest = 6;
    w.engine.SendHome(0);
    w.doc.players[0].position = 38;
    w.doc.players[0].cash = 30000;
    w.doc.players[0].fixedDeposit = 10000;
    w.doc.players[0].wealth = 40000;
    // These frames precede the real move. The draws come in pairs, one pair per frame.
    for (int frame = 0; frame < 4; ++frame)
        w.doc.random.QueueDraws({0, 1});
    w.doc.random.QueueDraws({0, 1}); // 1 and 2: past the start to field 1
    QStringList shown;
    // Returning false leaves each dialog to the test window's handling. Only the interest notice's
    // fields are recorded.
    w.answers.onDialog = [&](QDialog* dialog) {
        if (dynamic_cast<CZinsenDlg*>(dialog))
            shown = Values(*dialog);
        return false;
    };
    w.Roll();
    EXPECT_EQ(w.answers.Count<CZinsenDlg>(), 1);
    EXPECT_EQ(shown, QStringList({QString::fromStdString(w.doc.players[0].name),
                                  QStringLiteral("4000 Taler"), QStringLiteral("600 Taler")}));
    // 10000 fixed deposit at 6 percent gives 600 interest. 30000 + 4000 bonus + 600 = 34600.
    EXPECT_EQ(w.doc.players[0].cash, 34600);
}

class ZinsenDlgLayoutTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { w.doc.languageBase = GetParam(); }

    CTestWindow w;
};

TEST_P(ZinsenDlgLayoutTest, FitsInBothLanguages) {
    // The interest of 123456 gives the widest amount field for the fit check.
    CZinsenDlg dialog(w.doc, 0, 4000, 123456);
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, w.doc);
    SaveScreenshot(dialog, QStringLiteral("interest"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, ZinsenDlgLayoutTest, kBothLanguages, LanguageName);

} // namespace
