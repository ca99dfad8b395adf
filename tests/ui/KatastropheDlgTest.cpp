/*
 * Checks the disaster report dialog. The fixture gives player 0 shops 1, 3 and 4 and sets disaster
 * 2 to a fire on chain 1 costing 7500. The tests find the dialog's line edits by object name and
 * its buttons by text, and compare them with table texts. Parameter rows cover the report with and
 * without insurance, lost expansion and rounds to sit out. Further tests run the turn engine's
 * strike to show the report comes before the booking, and layout rows cover both languages.
 */
#include "ui/dialogs/KatastropheDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Geld.h"
#include "core/texts/Versicherung.h"
#include "ui/dialogs/SpielerInfoDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A missing field yields a text no expectation matches, so the test fails with a readable value
// instead of touching null.
QString Field(QWidget* dialog, const char* name) {
    auto* edit = dialog->findChild<QLineEdit*>(name);
    return edit ? edit->text() : QStringLiteral("(missing)");
}

// Collects the texts in findChildren order, and the tests compare that order with the row's.
QStringList Consequences(QWidget* dialog) {
    QStringList texts;
    for (auto* edit : dialog->findChildren<QLineEdit*>("consequence"))
        texts << edit->text();
    return texts;
}

// Matches the whole text, mnemonic ampersand included, and gives null when no button matches.
QPushButton* Button(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QString Table(const CKontorixDoc& doc, int offset) {
    return QString::fromStdString(doc.LoadText(offset));
}

// Player 1 owns the pharmacies (1, 3, 4) entirely; fire (kind 2) is about to hit them.
class KatastropheDlgTest : public ::testing::Test {
protected:
    // Owner 0 is the first player, the one whose name the report must show.
    KatastropheDlgTest() {
        for (int shop : {1, 3, 4})
            w.doc.fields[shop].owner = 0;
        fire.chain = 1;
        fire.amount = 7500;
        fire.countdown = 0;
    }

    CTestWindow w;
    // A reference into the document's disasters. It is declared after w because members are built
    // in declaration order, so w must exist first.
    CKatastrophe& fire = w.doc.disasters[2];
};

struct CReportRow {
    const char* name;
    bool insured;
    bool destroysExpansion;
    int roundsToSitOut;
    std::vector<int> consequences; // offsets of the texts below the amount
};

// Lets gtest print a row by its name instead of its bytes.
void PrintTo(const CReportRow& row, std::ostream* out) {
    *out << row.name;
}

class KatastropheReportTest : public KatastropheDlgTest,
                              public ::testing::WithParamInterface<CReportRow> {};

TEST_P(KatastropheReportTest, TellsWhatHappensAndClosesTheRightWay) {
    const CReportRow& row = GetParam();
    fire.destroysExpansion = row.destroysExpansion;
    fire.roundsToSitOut = row.roundsToSitOut;
    CKatastropheDlg dialog(w.doc, fire, row.insured);
    EXPECT_EQ(dialog.windowTitle(), "Katastrophe eingetreten");
    EXPECT_EQ(Field(&dialog, "player"), QString::fromStdString(w.doc.players[0].name));
    EXPECT_EQ(Field(&dialog, "chain"), "Apotheken");
    EXPECT_EQ(Field(&dialog, "description"), "Feuer");
    // Insured, the amount field carries the insurance text in place of the sum.
    EXPECT_EQ(Field(&dialog, "amount"),
              row.insured ? Table(w.doc, kOffsetPaidByInsurance) : QStringLiteral("7500 Taler"));
    QStringList consequences;
    for (int offset : row.consequences)
        consequences << Table(w.doc, offset);
    EXPECT_EQ(Consequences(&dialog), consequences);

    QPushButton* ok = Button(&dialog, QStringLiteral("&OK"));
    QPushButton* insurance = Button(&dialog, QStringLiteral("&Versicherung"));
    ASSERT_TRUE(ok && insurance);
    // Nobody is stuck: OK closes an insured report too, and Return presses the default.
    EXPECT_TRUE(ok->isEnabled());
    // The insurance button is only usable, and is the default, on an insured report.
    EXPECT_EQ(insurance->isEnabled(), row.insured);
    EXPECT_TRUE((row.insured ? insurance : ok)->isDefault());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // Reset, so the next Accepted can only have come from the OK click.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KatastropheReportTest,
    ::testing::Values(
        CReportRow{"OnlyTheAmount", false, false, 0, {}},
        CReportRow{"ExpansionLost", false, true, 0, {kOffsetExpansionRemoved}},
        CReportRow{"SittingOut", false, false, 5, {kOffsetFiveRoundsOff}},
        CReportRow{"Everything", false, true, 5, {kOffsetExpansionRemoved, kOffsetFiveRoundsOff}},
        CReportRow{"InsuredCoversEverything", true, true, 5, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(KatastropheDlgTest, InfoShowsThePlayersAndKeepsTheReportOpen) {
    CKatastropheDlg dialog(w.doc, fire, false);
    dialog.show();
    Button(&dialog, QStringLiteral("&Info"))->click();
    // Exactly one dialog opened, and it must be the players' info.
    ASSERT_EQ(w.answers.seen.size(), 1u);
    EXPECT_EQ(w.answers.seen[0].type, typeid(CSpielerInfoDlg).name());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(w.doc.helpContext, CKatastropheDlg::kHelpContext);
}

// The strike of the turn engine shows the report before it books.
TEST_F(KatastropheDlgTest, StrikeShowsTheReportThenBooks) {
    fire.destroysExpansion = true;
    // Field 3 carries an expansion, so the strike has something to destroy.
    w.doc.fields[3].level = 2;
    w.doc.helpContext = 0;
    QString amountShown;
    int levelWhileShown = -1;
    w.answers.onDialog = [&](QDialog* dialog) {
        amountShown = Field(dialog, "amount");
        levelWhileShown = w.doc.fields[3].level;
        // While the report is up, the help context is the report's.
        EXPECT_EQ(w.doc.helpContext, 113);
        QTest::keyClick(dialog, Qt::Key_Return);
        return true;
    };
    w.engine.DisasterStrike(2);
    ASSERT_EQ(w.answers.seen.size(), 1u);
    EXPECT_EQ(w.answers.seen[0].type, typeid(CKatastropheDlg).name());
    EXPECT_EQ(amountShown, "7500 Taler");
    // The field still had its expansion while the report was shown, so the booking follows the
    // report.
    EXPECT_EQ(levelWhileShown, 2);
    EXPECT_EQ(w.doc.fields[3].level, 0);
    // The test window's player starts with 30000, and the uninsured fire takes 7500.
    EXPECT_EQ(w.doc.players[0].cash, 30000 - 7500);
    EXPECT_EQ(w.doc.helpContext, 0);
}

TEST_F(KatastropheDlgTest, InsuredStrikeOfAPersonCostsNothing) {
    for (int shop : {1, 3, 4})
        w.doc.fields[shop].insured[2] = true;
    QString amountShown;
    w.answers.onDialog = [&](QDialog* dialog) {
        amountShown = Field(dialog, "amount");
        QTest::keyClick(dialog, Qt::Key_Return);
        return true;
    };
    w.engine.DisasterStrike(2);
    EXPECT_EQ(amountShown, Table(w.doc, kOffsetPaidByInsurance));
    EXPECT_EQ(w.doc.players[0].cash, 30000);
    // Paying out does not end the cover.
    EXPECT_TRUE(w.doc.fields[4].insured[2]);
}

struct CLayoutRow {
    const char* name;
    bool insured;
    int language;
};

void PrintTo(const CLayoutRow& row, std::ostream* out) {
    *out << row.name;
}

class KatastropheLayoutTest : public KatastropheDlgTest,
                              public ::testing::WithParamInterface<CLayoutRow> {};

TEST_P(KatastropheLayoutTest, FitsAndSpeaksTheLanguageInForce) {
    const CLayoutRow& row = GetParam();
    w.doc.languageBase = row.language;
    // Init(2) comes first, then both consequences are switched on, so the longest report is laid
    // out.
    fire.Init(2);
    fire.destroysExpansion = true;
    fire.roundsToSitOut = 5;
    CKatastropheDlg dialog(w.doc, fire, row.insured);
    ExpectLayoutFits(dialog);
    // The sentences in the read-only fields are read whole, not scrolled.
    for (auto* edit : dialog.findChildren<QLineEdit*>())
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()),
                  edit->contentsRect().width() - edit->textMargins().left() -
                      edit->textMargins().right() - 4)
            << edit->text().toStdString();
    ExpectTextsFromTable(dialog, w.doc);
    SaveScreenshot(dialog, QString::fromLatin1(row.insured ? "disaster-insured" : "disaster"),
                   w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, KatastropheLayoutTest,
                         ::testing::Values(CLayoutRow{"GermanUninsured", false, kGerman},
                                           CLayoutRow{"GermanInsured", true, kGerman},
                                           CLayoutRow{"EnglishUninsured", false, kEnglish},
                                           CLayoutRow{"EnglishInsured", true, kEnglish}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
