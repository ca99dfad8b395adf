#include "ui/dialogs/VersicherungDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Buchungen.h"
#include "core/texts/Versicherung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int r = 0; r < list->count(); ++r)
        rows << list->item(r)->text();
    return rows;
}

QPushButton* Button(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The parts of the dialog a player reads and uses.
struct CInsuranceView {
    explicit CInsuranceView(QWidget* dialog)
        : chains(dialog->findChild<QComboBox*>("chains")),
          insured(dialog->findChild<QListWidget*>("insured")),
          notInsured(dialog->findChild<QListWidget*>("notInsured")),
          price(dialog->findChild<QLineEdit*>("price")),
          cash(dialog->findChild<QLineEdit*>("cash")),
          takeOut(Button(dialog, QStringLiteral("&Abschließen"))),
          cancel(Button(dialog, QStringLiteral("&Kündigen"))) {}

    void Select(QListWidget* list, const QString& kind) {
        const auto found = list->findItems(kind, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << kind.toStdString();
        list->setCurrentItem(found.front());
    }

    QComboBox* chains;
    QListWidget* insured;
    QListWidget* notInsured;
    QLineEdit* price;
    QLineEdit* cash;
    QPushButton* takeOut;
    QPushButton* cancel;
};

const QStringList kAllKinds = {
    "Hochwasser",       "Sturmschaden",        "Feuer",     "Einbruch",
    "Flugzeugabsturz",  "Blitzeinschlag",      "Rohrbruch", "Eifersüchtige Ehefrauen",
    "Rasende Nachbarn", "Wildgewordene Mieter"};

// Player 1 owns the pharmacies (1, 3, 4; the last costs 2000) and the music shops (28, 29)
// entirely, and shop 6 of the sports chain; an insurance costs twice the last shop's price.
class VersicherungDlgTest : public ::testing::Test {
protected:
    VersicherungDlgTest() {
        for (int shop : {1, 3, 4, 28, 29, 6})
            w.doc.fields[shop].owner = 0;
        w.doc.insuranceFactor = 2;
    }

    CSpieler& Player() { return w.doc.players[0]; }
    std::vector<bool> Flags(int kind) {
        std::vector<bool> flags;
        for (int shop : {1, 3, 4})
            flags.push_back(w.doc.fields[shop].insured[kind]);
        return flags;
    }

    CTestWindow w;
};

TEST_F(VersicherungDlgTest, OpensOnTheFirstWholeChainAndFollowsTheChoice) {
    for (int shop : {1, 3, 4})
        w.doc.fields[shop].insured[2] = true;
    CVersicherungDlg dialog(w.doc, w.ui);
    CInsuranceView v(&dialog);
    ASSERT_EQ(v.chains->count(), 2);
    EXPECT_EQ(v.chains->itemText(0), "Apotheken");
    EXPECT_EQ(v.chains->itemText(1), "Musikläden");
    EXPECT_EQ(v.chains->currentIndex(), 0);
    EXPECT_EQ(Rows(v.insured), QStringList{"Feuer"});
    QStringList notInsured = kAllKinds;
    notInsured.removeAll("Feuer");
    EXPECT_EQ(Rows(v.notInsured), notInsured);
    EXPECT_EQ(v.price->text(), "4000 Taler");
    EXPECT_EQ(v.cash->text(), "30000 Taler");
    EXPECT_TRUE(v.price->alignment() & Qt::AlignRight);

    // Fire is insured for the pharmacies only.
    v.chains->setCurrentIndex(1);
    EXPECT_TRUE(Rows(v.insured).isEmpty());
    EXPECT_EQ(Rows(v.notInsured), kAllKinds);
    EXPECT_EQ(v.price->text(),
              QString::fromStdString(w.doc.FormatMoney(w.doc.fields[29].prices[0] * 2)));
}

// Buying binds the player: Enter on a chosen kind only closes the dialog, nothing is bought.
TEST_F(VersicherungDlgTest, EnterBuysNothing) {
    CVersicherungDlg dialog(w.doc, w.ui);
    CInsuranceView v(&dialog);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    v.Select(v.notInsured, QStringLiteral("Feuer"));
    v.notInsured->setFocus();
    EXPECT_FALSE(v.takeOut->isDefault());
    QTest::keyClick(v.notInsured, Qt::Key_Return);
    EXPECT_EQ(Flags(2), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Player().cash, 30000);
}

TEST_F(VersicherungDlgTest, TakingOutAndCancellingMoveCashByThePrice) {
    CVersicherungDlg dialog(w.doc, w.ui);
    dialog.show();
    CInsuranceView v(&dialog);
    const int wealth = Player().wealth;
    v.Select(v.notInsured, "Einbruch");
    v.takeOut->click();
    EXPECT_EQ(Player().cash, 26000);
    EXPECT_EQ(Player().wealth, wealth);
    EXPECT_EQ(Flags(3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Flags(2), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Rows(v.insured), QStringList{"Einbruch"});
    EXPECT_EQ(v.cash->text(), "26000 Taler");

    // A double click in the list of insured kinds cancels, refunding the full price.
    QListWidgetItem* item = v.insured->item(0);
    v.insured->setCurrentItem(item);
    emit v.insured->itemDoubleClicked(item);
    EXPECT_EQ(Player().cash, 30000);
    EXPECT_EQ(Player().wealth, wealth);
    EXPECT_EQ(Flags(3), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Rows(v.insured).isEmpty());
    EXPECT_EQ(v.cash->text(), "30000 Taler");
    EXPECT_TRUE(w.answers.seen.empty());
}

struct CRefusalRow {
    const char* name;
    bool takeOut;
    const char* selected; // kind selected in the list the button works on, or empty
    int cash;
    int creditLimit;
    int offset;
};

void PrintTo(const CRefusalRow& row, std::ostream* out) {
    *out << row.name;
}

class VersicherungRefusalTest : public VersicherungDlgTest,
                                public ::testing::WithParamInterface<CRefusalRow> {};

TEST_P(VersicherungRefusalTest, RefusalTellsWhyAndBooksNothing) {
    const CRefusalRow& row = GetParam();
    for (int shop : {1, 3, 4})
        w.doc.fields[shop].insured[0] = true;
    // The shops give their own credit limit: cash makes up the funds the row names.
    Player().cash = row.cash + row.creditLimit - w.doc.CreditLimit(0);
    const int wealth = Player().wealth;
    CVersicherungDlg dialog(w.doc, w.ui);
    dialog.show();
    CInsuranceView v(&dialog);
    if (*row.selected)
        v.Select(row.takeOut ? v.notInsured : v.insured, row.selected);
    (row.takeOut ? v.takeOut : v.cancel)->click();
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{QString::fromStdString(w.doc.LoadText(row.offset))});
    EXPECT_EQ(Player().cash, row.cash + row.creditLimit - w.doc.CreditLimit(0));
    EXPECT_EQ(Player().wealth, wealth);
    EXPECT_EQ(Flags(0), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Flags(1), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersicherungRefusalTest,
    ::testing::Values(CRefusalRow{"TakeOutWithoutChoice", true, "", 30000, 6000, 181},
                      CRefusalRow{"CancelWithoutChoice", false, "", 30000, 6000, 182},
                      CRefusalRow{"PriceAboveCashAndCredit", true, "Sturmschaden", 1000, 2999, 183},
                      CRefusalRow{"NegativeCash", true, "Sturmschaden", -5000, 6000, 183}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(VersicherungDlgTest, PriceCoveredByCashAndCreditIsTakenOut) {
    Player().cash = 4000 - w.doc.CreditLimit(0); // cash and credit cover the premium exactly
    CVersicherungDlg dialog(w.doc, w.ui);
    dialog.show();
    CInsuranceView v(&dialog);
    v.Select(v.notInsured, "Sturmschaden");
    v.takeOut->click();
    EXPECT_TRUE(w.answers.seen.empty());
    EXPECT_EQ(Player().cash, -w.doc.CreditLimit(0));
    EXPECT_EQ(Flags(1), (std::vector<bool>{true, true, true}));
}

TEST_F(VersicherungDlgTest, WithoutAWholeChainTheDialogSaysSoAndOffersNothing) {
    for (int shop : {1, 28})
        w.doc.fields[shop].owner = kNobody;
    bool buttonsEnabled = true;
    int lists = -1;
    w.answers.onDialog = [&](QDialog* dialog) {
        CInsuranceView v(dialog);
        buttonsEnabled = v.takeOut->isEnabled() || v.cancel->isEnabled();
        lists = v.insured->count() + v.notInsured->count() + v.chains->count();
        return false;
    };
    CVersicherungDlg(w.doc, w.ui, &w.Frame()).exec();
    ASSERT_EQ(w.answers.seen.size(), 2u);
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{QString::fromStdString(w.doc.LoadText(kOffsetNoWholeChain))});
    EXPECT_EQ(w.answers.Count<CVersicherungDlg>(), 1);
    EXPECT_FALSE(buttonsEnabled);
    EXPECT_EQ(lists, 0);
}

TEST_F(VersicherungDlgTest, MenuCommandOpensTheDialogUnlessSwitchedOff) {
    w.doc.helpContext = 0;
    int helpWhileOpen = -1;
    w.answers.onDialog = [&](QDialog* dialog) {
        helpWhileOpen = w.doc.helpContext;
        CInsuranceView v(dialog);
        v.Select(v.notInsured, "Feuer");
        v.takeOut->click();
        return false;
    };
    w.Frame().Run(EBefehl::Insurance);
    ASSERT_EQ(w.answers.seen.size(), 1u);
    EXPECT_EQ(w.answers.seen[0].text, "Versicherungen");
    EXPECT_EQ(helpWhileOpen, 120);
    EXPECT_EQ(w.doc.helpContext, 0);
    EXPECT_EQ(Player().cash, 26000);

    w.doc.insuranceOn = false;
    w.Frame().Run(EBefehl::Insurance);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{QString::fromStdString(
                                        w.doc.LoadText(kOffsetFunctionSwitchedOff))});
    EXPECT_EQ(w.answers.seen.size(), 2u);
    EXPECT_EQ(Player().cash, 26000);
}

class VersicherungLayoutTest : public VersicherungDlgTest,
                               public ::testing::WithParamInterface<int> {};

TEST_P(VersicherungLayoutTest, FitsAndSpeaksTheLanguageInForce) {
    w.doc.languageBase = GetParam();
    for (int shop : {1, 3, 4})
        w.doc.fields[shop].insured[7] = true;
    CVersicherungDlg dialog(w.doc, w.ui);
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, w.doc);
    SaveScreenshot(dialog, QStringLiteral("insurance"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, VersicherungLayoutTest, kBothLanguages, LanguageName);

} // namespace
