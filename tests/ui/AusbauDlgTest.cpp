/*
 * Tests the shop expansion dialog. In the fixture, player index 0 owns shops 1, 3 and 4 and stands
 * on shop 1. Each radio is addressed by a signed choice: positive buys up to that stage, negative
 * sells it. Radios are found through their titled group boxes, and the amount label and line edits
 * by object name. Parameterised tables check the opening state for each level, the path from a
 * board click through the deed to a booking, and the layout in each language.
 */
#include "ui/dialogs/AusbauDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Geld.h"
#include "core/texts/Brett.h"
#include "core/texts/Kauf.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/UrkundeDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The five radios under a group box, stage 1 first.
std::vector<QRadioButton*> Radios(QWidget* dialog, const QString& group) {
    // The group box is matched by its title text. When no box has that title the result is empty,
    // and RadioOf's at() then throws std::out_of_range.
    for (auto* box : dialog->findChildren<QGroupBox*>())
        if (box->title() == group) {
            const auto radios = box->findChildren<QRadioButton*>();
            return {radios.begin(), radios.end()};
        }
    return {};
}

std::vector<QRadioButton*> BuyRadios(QWidget* dialog) {
    return Radios(dialog, QStringLiteral("Ich kaufe:"));
}

std::vector<QRadioButton*> SellRadios(QWidget* dialog) {
    return Radios(dialog, QStringLiteral("Ich verkaufe:"));
}

QRadioButton* RadioOf(QWidget* dialog, int choice) {
    // The sign picks buy or sell radios and the magnitude picks the stage, so -3 gives the third
    // sell radio, index 2.
    const auto radios = choice > 0 ? BuyRadios(dialog) : SellRadios(dialog);
    return radios.at(std::abs(choice) - 1);
}

QString FieldText(QWidget* dialog, const char* name) {
    auto* edit = dialog->findChild<QLineEdit*>(name);
    // A missing edit gives a readable placeholder rather than null, so the comparison fails
    // instead of crashing.
    return edit ? edit->text() : QStringLiteral("(missing)");
}

// The label and amount of the purchase or sale, below the radios.
std::pair<QString, QString> Amount(QWidget* dialog) {
    auto* label = dialog->findChild<QLabel*>("amountLabel");
    return {label ? label->text() : QString(), FieldText(dialog, "amount")};
}

QPushButton* Button(QWidget* dialog, const QString& text) {
    // Hidden buttons are skipped. When no button matches the result is null, which the flow test
    // checks before clicking.
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Player 1 owns the pharmacies (1, 3, 4) and stands on the first; stages of shop 1 cost
// 1000, 1200, 1300, 1400 and 4500.
class AusbauDlgTest : public ::testing::Test {
protected:
    AusbauDlgTest() {
        w.engine.SendHome(0);
        w.doc.players[0].position = 1;
        for (int shop : {1, 3, 4})
            w.doc.fields[shop].owner = 0;
        w.doc.shopsSoldBeforeBuilding = 0;
    }

    CTestWindow w;
};

struct COpeningRow {
    int level;
    // Collected in the test loop's order, -1 to -5 then 1 to 5, which is why sales come first.
    std::vector<int> enabled; // choices whose radio can be chosen, sales first
    int checked;
    const char* label;
    const char* amount;
};

// Google Test uses this overload to print the parameter in failure output, showing only the level.
void PrintTo(const COpeningRow& row, std::ostream* out) {
    *out << "level " << row.level;
}

class AusbauOpeningTest : public AusbauDlgTest,
                          public ::testing::WithParamInterface<COpeningRow> {};

TEST_P(AusbauOpeningTest, RadiosAndAmountFollowThePresentLevel) {
    const COpeningRow& row = GetParam();
    w.doc.fields[1].level = row.level;
    CAusbauDlg dialog(w.doc, 1);
    std::vector<int> enabled;
    std::vector<int> checked;
    for (int choice : {-1, -2, -3, -4, -5, 1, 2, 3, 4, 5}) {
        QRadioButton* radio = RadioOf(&dialog, choice);
        EXPECT_EQ(radio->text(),
                  QString::fromStdString(w.doc.LoadText(LevelNameOffset(std::abs(choice)))));
        if (radio->isEnabled())
            enabled.push_back(choice);
        if (radio->isChecked())
            checked.push_back(choice);
    }
    EXPECT_EQ(enabled, row.enabled);
    EXPECT_EQ(checked, std::vector<int>{row.checked});
    EXPECT_EQ(dialog.Choice(), row.checked);
    EXPECT_EQ(Amount(&dialog), std::make_pair(QString(row.label), QString(row.amount)));
}

// At level 0 every purchase is open and stage 1 is preselected at 1000. At level 3 only the top
// stage can be sold, and stage 4 is preselected at 1400. At level 5 the only choice is selling
// stage 5 for 4500.
INSTANTIATE_TEST_SUITE_P(
    Levels, AusbauOpeningTest,
    ::testing::Values(COpeningRow{0, {1, 2, 3, 4, 5}, 1, "Dieser Kauf kostet:", "1000 Taler"},
                      COpeningRow{3, {-3, 4, 5}, 4, "Dieser Kauf kostet:", "1400 Taler"},
                      COpeningRow{5, {-5}, -5, "Dieser Verkauf bringt:", "4500 Taler"}));

TEST_F(AusbauDlgTest, AmountFollowsTheChosenRadioAtOnce) {
    w.doc.fields[1].level = 2;
    CAusbauDlg dialog(w.doc, 1);
    dialog.show();
    // From level 2, buying up to stage 5 adds stages 3, 4 and 5: 1300 + 1400 + 4500 = 7200.
    RadioOf(&dialog, 5)->click();
    EXPECT_EQ(dialog.Choice(), 5);
    EXPECT_EQ(Amount(&dialog),
              std::make_pair(QStringLiteral("Dieser Kauf kostet:"), QStringLiteral("7200 Taler")));
    // Selling stage 2, the present top, brings back its price of 1200.
    RadioOf(&dialog, -2)->click();
    EXPECT_EQ(dialog.Choice(), -2);
    EXPECT_EQ(Amount(&dialog), std::make_pair(QStringLiteral("Dieser Verkauf bringt:"),
                                              QStringLiteral("1200 Taler")));
    // A stage that is not offered cannot be chosen.
    RadioOf(&dialog, -1)->click();
    // Both radios are disabled at level 2, so neither click changes the choice.
    RadioOf(&dialog, 2)->click();
    EXPECT_EQ(dialog.Choice(), -2);
    EXPECT_TRUE(RadioOf(&dialog, -2)->isChecked());
    // The arrow keys choose as well.
    dialog.activateWindow();
    // Key events reach the radio only once the dialog is the active window, so the test stops if
    // it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    RadioOf(&dialog, 5)->click();
    RadioOf(&dialog, 5)->setFocus();
    // Up moves from stage 5 to stage 4, which costs 1300 + 1400 = 2700.
    QTest::keyClick(RadioOf(&dialog, 5), Qt::Key_Up);
    EXPECT_EQ(dialog.Choice(), 4);
    EXPECT_EQ(Amount(&dialog),
              std::make_pair(QStringLiteral("Dieser Kauf kostet:"), QStringLiteral("2700 Taler")));
}

TEST_F(AusbauDlgTest, ShowsTheShopAndThePlayersMoney) {
    w.doc.players[0].cash = 12345;
    CAusbauDlg dialog(w.doc, 1);
    EXPECT_EQ(FieldText(&dialog, "shop"), QString::fromStdString(w.doc.FieldName(1)));
    EXPECT_EQ(FieldText(&dialog, "cash"), "12345 Taler");
    EXPECT_EQ(FieldText(&dialog, "credit"),
              QString::fromStdString(w.doc.FormatMoney(w.doc.CreditLimit(0))));
    EXPECT_NE(w.doc.CreditLimit(0), 0);
    for (const char* amount : {"cash", "credit", "amount"})
        EXPECT_TRUE(dialog.findChild<QLineEdit*>(amount)->alignment() & Qt::AlignRight) << amount;
}

struct CFlowRow {
    const char* name;
    int level;
    int cash;
    int choice;
    bool ok;
    int newLevel;
    int newCash;
    int message; // offset of the message shown, or 0
};

void PrintTo(const CFlowRow& row, std::ostream* out) {
    *out << row.name;
}

class AusbauFlowTest : public AusbauDlgTest, public ::testing::WithParamInterface<CFlowRow> {};

// From the board: a click on the shop, "&Ausbauen" on its deed, a stage in the expansion
// dialog, OK or cancel; buying and selling stages move cash and leave the wealth.
TEST_P(AusbauFlowTest, TheDeedLeadsToTheExpansionAndItsBooking) {
    const CFlowRow& row = GetParam();
    w.doc.fields[1].level = row.level;
    w.doc.players[0].cash = row.cash;
    const int wealth = w.doc.players[0].wealth;
    const int credit = w.doc.CreditLimit(0);
    // The deed dialog opens first and its expand button is clicked. Any other dialog is taken as
    // the expansion dialog, which must have set help context 102 while open. It gets the row's
    // radio, then Return for OK or Escape for cancel.
    w.answers.onDialog = [&](QDialog* dialog) {
        if (auto* deed = dynamic_cast<CUrkundeDlg*>(dialog)) {
            QPushButton* expand = Button(deed, QStringLiteral("&Ausbauen"));
            EXPECT_TRUE(expand && expand->isEnabled());
            if (expand)
                expand->click();
            return true;
        }
        EXPECT_EQ(w.doc.helpContext, 102);
        RadioOf(dialog, row.choice)->click();
        QTest::keyClick(dialog, row.ok ? Qt::Key_Return : Qt::Key_Escape);
        return true;
    };
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(1));
    // The deed and the expansion dialog are always recorded, plus the message box when the booking
    // is refused.
    ASSERT_EQ(w.answers.seen.size(), row.message ? 3u : 2u);
    EXPECT_EQ(w.answers.seen[1].type, typeid(CAusbauDlg).name());
    EXPECT_EQ(w.answers.seen[1].text, "Geschäft ausbauen");
    if (row.message) {
        EXPECT_EQ(w.answers.Messages(),
                  std::vector<QString>{QString::fromStdString(w.doc.LoadText(row.message))});
    }
    EXPECT_EQ(w.doc.fields[1].level, row.newLevel);
    EXPECT_EQ(w.doc.players[0].cash, row.newCash);
    // Buying or selling stages moves only cash, so wealth and the credit limit must come out
    // unchanged.
    EXPECT_EQ(w.doc.players[0].wealth, wealth);
    EXPECT_EQ(w.doc.CreditLimit(0), credit);
    EXPECT_EQ(w.doc.helpContext, 0);
}

// Two stages from level 0 cost 1000 + 1200 = 2200, and selling stage 3 brings 1300. From level 1,
// stages 2 to 5 would cost 1200 + 1300 + 1400 + 4500 = 8400 with cash at -1100. That booking is
// refused with the credit message, leaving level and cash as they were.
INSTANTIATE_TEST_SUITE_P(
    Choices, AusbauFlowTest,
    ::testing::Values(CFlowRow{"BuyTwoStagesAtOnce", 0, 30000, 2, true, 2, 27800, 0},
                      CFlowRow{"SellTheTopStage", 3, 30000, -3, true, 2, 31300, 0},
                      CFlowRow{"CancelBuysNothing", 0, 30000, 5, false, 0, 30000, 0},
                      CFlowRow{"BeyondCashAndCredit", 1, -1100, 5, true, 1, -1100,
                               kOffsetCreditTooLow}),
    [](const auto& row) { return std::string(row.param.name); });

class AusbauLayoutTest : public AusbauDlgTest, public ::testing::WithParamInterface<int> {};

// Runs once per language value in kBothLanguages. Level 2 opens the dialog with both a sale and
// purchases enabled.
TEST_P(AusbauLayoutTest, FitsAndSpeaksTheLanguageInForce) {
    w.doc.languageBase = GetParam();
    w.doc.fields[1].level = 2;
    CAusbauDlg dialog(w.doc, 1);
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, w.doc);
    SaveScreenshot(dialog, QStringLiteral("expansion"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, AusbauLayoutTest, kBothLanguages, LanguageName);

} // namespace
