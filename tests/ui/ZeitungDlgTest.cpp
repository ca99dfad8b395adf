/*
 * Tests the newspaper-stand dialog CZeitungDlg, both built directly and reached through the game:
 * standing on the newspaper stand for free, or buying disaster warnings with the Warnings command.
 * The fixture aims all disasters at a chain nobody owns, except two that threaten the pharmacies
 * owned by the first player. onDialog copies the list rows and the help context while the dialog
 * is open. A purchase asks a yes/no question first; a refusal or a price out of reach books
 * nothing and shows no newspaper.
 */
#include "ui/dialogs/ZeitungDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Geld.h"
#include "core/texts/Brett.h"
#include "core/texts/Versicherung.h"
#include "models/Versicherung.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns an empty list when the dialog has no QListWidget, so the message boxes also seen by
// onDialog leave no rows behind.
QStringList Rows(QWidget* dialog) {
    QStringList rows;
    if (auto* list = dialog->findChild<QListWidget*>())
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
    return rows;
}

QString Table(const CKontorixDoc& doc, int offset) {
    return QString::fromStdString(doc.LoadText(offset));
}

// Player 1 owns the pharmacies (1, 3, 4) entirely. Burglary threatens them soon, fire later;
// every other disaster aims at the sports shops, which are nobody's.
class ZeitungDlgTest : public ::testing::Test {
protected:
    // Disaster 3 (countdown 9) and disaster 2 (countdown 10) both aim at chain 1. Every other
    // disaster aims at chain 2 with countdown 3. The expected newspaper lists only the burglary.
    ZeitungDlgTest() {
        for (int shop : {1, 3, 4})
            w.doc.fields[shop].owner = 0;
        for (auto& d : w.doc.disasters) {
            d.chain = 2;
            d.countdown = 3;
        }
        w.doc.disasters[3].chain = 1;
        w.doc.disasters[3].countdown = 9;
        w.doc.disasters[2].chain = 1;
        w.doc.disasters[2].countdown = 10;
        // The last dialog seen overwrites newspaper, so after a purchase it holds the newspaper's
        // rows, not the question's.
        w.answers.onDialog = [this](QDialog* dialog) {
            newspaper = Rows(dialog);
            helpWhileOpen = w.doc.helpContext;
            return false;
        };
        // Zeroed so the tests can tell the newspaper's own help context from the one restored
        // afterwards.
        w.doc.helpContext = 0;
    }

    QString Question() const { return QString::fromStdString(WarningsQuestion(w.doc)); }

    CTestWindow w;
    QStringList newspaper;
    int helpWhileOpen = -1;
};

TEST_F(ZeitungDlgTest, ShowsTheRumoursItIsGiven) {
    CZeitungDlg dialog(w.doc, {"Apotheken: Einbruch", "Musikläden: Feuer"});
    EXPECT_EQ(dialog.windowTitle(), "Zeitungsstand");
    EXPECT_EQ(Rows(&dialog), (QStringList{"Apotheken: Einbruch", "Musikläden: Feuer"}));
    EXPECT_EQ(w.doc.helpContext, CZeitungDlg::kHelpContext);
}

TEST_F(ZeitungDlgTest, PersonOnTheNewspaperStandReadsTheWarningsFree) {
    w.engine.NewspaperStand();
    ASSERT_EQ(w.answers.seen.size(), 1u);
    EXPECT_EQ(w.answers.seen[0].type, typeid(CZeitungDlg).name());
    // The free reading shows the same warnings as a bought one, and the cash stays at 30000.
    EXPECT_EQ(newspaper, QStringList{"Apotheken: Einbruch"});
    EXPECT_EQ(helpWhileOpen, 121);
    EXPECT_EQ(w.doc.helpContext, 0);
    EXPECT_EQ(w.doc.players[0].cash, 30000);
}

TEST_F(ZeitungDlgTest, BoughtWarningsCostTheirPriceAndShowTheNewspaper) {
    const int wealth = w.doc.players[0].wealth;
    w.answers.replies = {QMessageBox::Yes};
    // With the reply Yes, the question is followed by the newspaper, which is why two dialogs are
    // seen. The price of 5000 comes off both cash and wealth.
    w.Frame().Run(EBefehl::Warnings);
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{"Sind Sie sicher, dass Sie 5000 Taler ausgeben möchten, um "
                                   "die neusten Katastrophenwarnungen zu erhalten?"});
    ASSERT_EQ(w.answers.seen.size(), 2u);
    EXPECT_EQ(w.answers.seen[1].type, typeid(CZeitungDlg).name());
    EXPECT_EQ(newspaper, QStringList{"Apotheken: Einbruch"});
    EXPECT_EQ(w.doc.players[0].cash, 25000);
    EXPECT_EQ(w.doc.players[0].wealth, wealth - 5000);
}

struct CDeclineRow {
    const char* name;
    QMessageBox::StandardButton reply;
    int cash;
    int creditLimit;
    // The message offset after the question. Zero means the question is the only message.
    int refusal; // offset after the question, or 0
};

void PrintTo(const CDeclineRow& row, std::ostream* out) {
    *out << row.name;
}

class WarningsDeclinedTest : public ZeitungDlgTest,
                             public ::testing::WithParamInterface<CDeclineRow> {};

TEST_P(WarningsDeclinedTest, NothingIsPaidAndNoNewspaperShown) {
    const CDeclineRow& row = GetParam();
    w.doc.players[0].cash = row.cash;
    // The credit limit follows the shops: the pharmacies count for nothing here.
    for (int shop : {1, 3, 4})
        w.doc.fields[shop].prices[0] = 0;
    GiveCredit(w.doc, 0, row.creditLimit);
    const int wealth = w.doc.players[0].wealth;
    w.answers.replies = {row.reply};
    w.Frame().Run(EBefehl::Warnings);
    // The first row (No, 30000 cash) shows only the question. The second row has 1000 cash plus
    // 3999 credit, which is 4999 and one short of the 5000 price, so the unaffordable message
    // follows.
    std::vector<QString> messages{Question()};
    if (row.refusal)
        messages.push_back(Table(w.doc, row.refusal));
    EXPECT_EQ(w.answers.Messages(), messages);
    // Every dialog seen is a message, so no newspaper opened.
    EXPECT_EQ(w.answers.seen.size(), messages.size());
    EXPECT_EQ(w.doc.players[0].cash, row.cash);
    EXPECT_EQ(w.doc.players[0].wealth, wealth);
}

INSTANTIATE_TEST_SUITE_P(Cases, WarningsDeclinedTest,
                         ::testing::Values(CDeclineRow{"No", QMessageBox::No, 30000, 4500, 0},
                                           CDeclineRow{"PriceAboveCashAndCredit", QMessageBox::Yes,
                                                       1000, 3999, kOffsetWarningsUnaffordable}),
                         [](const auto& row) { return std::string(row.param.name); });

// The purchase does not ask whether disasters are switched on; with them off nothing threatens.
TEST_F(ZeitungDlgTest, WithDisastersOffTheNewspaperHasGoodNews) {
    w.doc.disastersOn = false;
    w.answers.replies = {QMessageBox::Yes};
    w.Frame().Run(EBefehl::Warnings);
    // With disasters off, the only row is the good-news text, and the full price is still paid.
    EXPECT_EQ(newspaper, QStringList{Table(w.doc, kOffsetNoDisastersExpected)});
    EXPECT_EQ(w.doc.players[0].cash, 25000);
}

class ZeitungLayoutTest : public ZeitungDlgTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZeitungLayoutTest, FitsAndSpeaksTheLanguageInForce) {
    w.doc.languageBase = GetParam();
    // The longest line the newspaper prints: its good news.
    const std::vector<std::string> warnings = {w.doc.ChainName(1) + ": " + w.doc.DisasterName(7),
                                               w.doc.ChainName(9) + ": " + w.doc.DisasterName(4),
                                               w.doc.LoadText(kOffsetNoDisastersExpected)};
    CZeitungDlg dialog(w.doc, warnings);
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, w.doc);
    SaveScreenshot(dialog, QStringLiteral("newspaper"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, ZeitungLayoutTest, kBothLanguages, LanguageName);

} // namespace
