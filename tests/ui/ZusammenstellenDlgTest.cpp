/*
 * Tests CZusammenstellenDlg, which sets the owner and expansion level of a shop field directly. On
 * opening, its radios show the present owner and level. Owner choices are limited to nobody and
 * players still in the game, and are locked once the chain has a stage built. OK books the choice
 * as the model CZusammenstellen would, or shows the game's refusal and leaves the dialog open.
 * Cancel changes nothing, while prices booked through the nested prices dialog stay. Each test
 * builds its own CTestWindow, and the pharmacies (fields 1, 3, 4) serve as the chain throughout.
 */
#include "ui/dialogs/ZusammenstellenDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/texts/Brett.h"
#include "core/texts/Fenster.h"
#include "core/texts/Kauf.h"
#include "core/texts/Spielzug.h"
#include "core/texts/Zusammenstellen.h"
#include "ui/dialogs/PreiseDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The pharmacies are fields 1, 3 and 4 (purchase prices 2000, 1500, 2000). In the test window
// players 1 and 2 play, players 3 and 4 take no part.
constexpr int kPharmacy = 1;

// Buttons are found by their text from the table, so the search follows the language in force. A
// missing button records a failure and returns nullptr.
QPushButton* Button(const QDialog& dialog, const CKontorixDoc& doc, int offset) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text().toStdString() == doc.LoadText(offset))
            return button;
    ADD_FAILURE() << "no button " << doc.LoadText(offset);
    return nullptr;
}

void Own(CKontorixDoc& doc, int player, std::initializer_list<int> shops) {
    for (int shop : shops)
        doc.fields[shop].owner = player;
}

struct COpeningRow {
    const char* name;
    // Prepares the document before the dialog opens. An empty lambda keeps the window's defaults.
    std::function<void(CKontorixDoc&)> arrange;
    int field;
    int owner;                   // checked
    int level;                   // checked
    std::vector<int> selectable; // owners whose radio is enabled
};

void PrintTo(const COpeningRow& row, std::ostream* out) {
    *out << row.name;
}

class ZusammenstellenOpeningTest : public ::testing::TestWithParam<COpeningRow> {};

TEST_P(ZusammenstellenOpeningTest, ShowsThePresentOwnerAndLevel) {
    const COpeningRow& row = GetParam();
    CTestWindow w;
    row.arrange(w.doc);
    CZusammenstellenDlg dialog(w.doc, row.field, w.ui);
    // The owner indices run from kNobody through the last player, so the first radio checked is
    // the one for nobody.
    for (int owner = kNobody; owner < kPlayerCount; ++owner) {
        const bool selectable =
            std::find(row.selectable.begin(), row.selectable.end(), owner) != row.selectable.end();
        EXPECT_EQ(dialog.OwnerRadio(owner)->isEnabled(), selectable) << "owner " << owner;
        EXPECT_EQ(dialog.OwnerRadio(owner)->isChecked(), owner == row.owner) << "owner " << owner;
    }
    // Every level radio stays enabled, even where the owner radios are locked.
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_TRUE(dialog.LevelRadio(level)->isEnabled()) << "level " << level;
        EXPECT_EQ(dialog.LevelRadio(level)->isChecked(), level == row.level) << "level " << level;
    }
    EXPECT_EQ(dialog.OwnerRadio(kNobody)->text(), "Keiner");
    for (int player = 0; player < kPlayerCount; ++player)
        EXPECT_EQ(dialog.OwnerRadio(player)->text().toStdString(), w.doc.players[player].name);
    EXPECT_EQ(dialog.LevelRadio(5)->text(),
              "Einrichtung, Waren, Verwaltung und Personal sowie Nutzungsvertrag");
    const auto* name = dialog.findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), w.doc.FieldName(row.field));
    EXPECT_TRUE(name->isReadOnly());
}

INSTANTIATE_TEST_SUITE_P(
    Situations, ZusammenstellenOpeningTest,
    ::testing::Values(
        COpeningRow{"UnownedShop", [](CKontorixDoc&) {}, kPharmacy, kNobody, 0, {kNobody, 0, 1}},
        COpeningRow{
            "OwnedShop", [](CKontorixDoc& d) { Own(d, 1, {39}); }, 39, 1, 0, {kNobody, 0, 1}},
        COpeningRow{"AllFourPlaying",
                    [](CKontorixDoc& d) {
                        // Player 3 takes part but is no longer in the game, so its radio stays
                        // disabled. This row's selectable list therefore stops at player 2.
                        d.players[2].takesPart = d.players[3].takesPart = true;
                        d.players[3].inGame = false; // gone bankrupt
                    },
                    kPharmacy,
                    kNobody,
                    0,
                    {kNobody, 0, 1, 2}},
        // The owner of a chain with a stage built cannot change; the level can.
        COpeningRow{"ExpandedChain",
                    [](CKontorixDoc& d) {
                        Own(d, 0, {1, 3, 4});
                        // A level on the dialog's own field locks all owner radios. The row's
                        // selectable list is empty.
                        d.fields[4].level = 2;
                    },
                    4,
                    0,
                    2,
                    {}},
        COpeningRow{"StageElsewhereInTheChain",
                    [](CKontorixDoc& d) {
                        Own(d, 0, {1, 3, 4});
                        // A stage on field 3 locks the owner of field 1 too, because the lock
                        // covers the whole chain.
                        d.fields[3].level = 5;
                    },
                    kPharmacy,
                    0,
                    0,
                    {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct CRefusalRow {
    const char* name;
    // These pharmacies are owned before the dialog opens on pharmacy 1, which stays unowned.
    std::vector<int> ownedByFirst; // pharmacies player 1 owns before
    int owner;
    int level;
    int offset;
};

void PrintTo(const CRefusalRow& row, std::ostream* out) {
    *out << row.name;
}

class ZusammenstellenRefusalTest : public ::testing::TestWithParam<CRefusalRow> {};

// The refusal is the game's message; the dialog stays open and the shop stays as it was.
TEST_P(ZusammenstellenRefusalTest, RefusesAStageTheOwnerCannotHave) {
    const CRefusalRow& row = GetParam();
    CTestWindow w;
    for (int shop : row.ownedByFirst)
        Own(w.doc, 0, {shop});
    // A copy of the field and the whole document, taken before the click, so the check afterwards
    // proves the refusal changed nothing.
    const CFeld before = w.doc.fields[kPharmacy];
    const CKontorixDoc was = w.doc;
    CZusammenstellenDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    dialog.OwnerRadio(row.owner)->click();
    dialog.LevelRadio(row.level)->click();
    Button(dialog, w.doc, kOffsetOk)->click();
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{QString::fromStdString(w.doc.LoadText(row.offset))});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(w.doc.fields[kPharmacy].owner, before.owner);
    EXPECT_EQ(w.doc.fields[kPharmacy].level, before.level);
    // The credit limits are compared too, because a booked owner change would move the shop's
    // security.
    for (int p = 0; p < kPlayerCount; ++p)
        EXPECT_EQ(w.doc.CreditLimit(p), was.CreditLimit(p)) << p;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ZusammenstellenRefusalTest,
    ::testing::Values(
        CRefusalRow{"StageWithoutOwner", {}, kNobody, 1, kOffsetExpandOnlyOwned},
        CRefusalRow{"StageWhileTheChainIsSplit", {1, 3}, 0, 3, kOffsetExpandOnlyWholeChain},
        // The shop itself still counts with its present owner, nobody.
        CRefusalRow{"StageWithTheOwnerChangedAtOnce", {3, 4}, 0, 1, kOffsetExpandOnlyWholeChain}),
    [](const auto& row) { return std::string(row.param.name); });

// Moving a shop from one player to another moves its security and no cash, as the model books it.
TEST(ZusammenstellenDlgTest, OkBooksOwnerAndLevelAsTheModelDoes) {
    CTestWindow w;
    Own(w.doc, 0, {kPharmacy});
    // The expected state is booked by the model on a copy. The dialog's booking must then match it
    // in credit and cash.
    CKontorixDoc expected = w.doc;
    {
        CZusammenstellen model(expected, kPharmacy);
        ASSERT_TRUE(model.SelectOwner(1));
        ASSERT_TRUE(model.Apply());
    }
    CZusammenstellenDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Focus starts on the present owner's radio, so a single Down arrow checks player 2's radio.
    ASSERT_EQ(QApplication::focusWidget(), dialog.OwnerRadio(0)) << "the present owner first";
    QTest::keyClick(dialog.OwnerRadio(0), Qt::Key_Down); // arrows move through the radios
    EXPECT_TRUE(dialog.OwnerRadio(1)->isChecked());
    // Return triggers the default button and accepts with no message. That is the seen list being
    // empty.
    QTest::keyClick(dialog.OwnerRadio(1), Qt::Key_Return);
    EXPECT_TRUE(w.answers.seen.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(w.doc.fields[kPharmacy].owner, 1);
    EXPECT_EQ(w.doc.CreditLimit(0), expected.CreditLimit(0));
    EXPECT_EQ(w.doc.CreditLimit(1), expected.CreditLimit(1));
    // Player 2's limit becomes 2000, the purchase price of pharmacy 1, which now secures their
    // credit.
    EXPECT_EQ(w.doc.CreditLimit(1), 2000);
    EXPECT_EQ(w.doc.players[0].cash, expected.players[0].cash);
    EXPECT_EQ(w.doc.players[1].cash, expected.players[1].cash);
}

TEST(ZusammenstellenDlgTest, StageOfAWholeChainIsBooked) {
    CTestWindow w;
    Own(w.doc, 1, {1, 3, 4});
    CZusammenstellenDlg dialog(w.doc, 3, w.ui);
    dialog.show();
    // With the whole chain owned by player 2, a stage on field 3 is accepted and the owner is
    // kept.
    dialog.LevelRadio(4)->click();
    Button(dialog, w.doc, kOffsetOk)->click();
    EXPECT_TRUE(w.answers.seen.empty());
    EXPECT_EQ(w.doc.fields[3].level, 4);
    EXPECT_EQ(w.doc.fields[3].owner, 1);
}

TEST(ZusammenstellenDlgTest, CancelChangesNothing) {
    CTestWindow w;
    const auto before = w.WholeState();
    CZusammenstellenDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    // The owner is changed in the dialog first, so Cancel must also throw away an unbooked choice.
    dialog.OwnerRadio(0)->click();
    Button(dialog, w.doc, kOffsetCancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(FirstDifference(before, w.WholeState()), std::nullopt);
}

// What the prices dialog books stays, even when the owner dialog is then cancelled.
TEST(ZusammenstellenDlgTest, PricesTakeEffectWhateverBecomesOfTheOwnerDialog) {
    CTestWindow w;
    Own(w.doc, 0, {kPharmacy});
    int helpInside = 0;
    w.answers.onDialog = [&](QDialog* d) {
        auto* prices = dynamic_cast<CPreiseDlg*>(d);
        if (!prices)
            return false;
        helpInside = w.doc.helpContext;
        // Entry 0 is the purchase price, and entries from kLevelCount on are the yields. So
        // kLevelCount + 5 is yields[5].
        prices->Entry(0)->setText(QStringLiteral("2600"));
        prices->Entry(kLevelCount + 5)->setText(QStringLiteral("9000"));
        prices->accept();
        return true;
    };
    CZusammenstellenDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    Button(dialog, w.doc, kOffsetPricesAndYields)->click();
    EXPECT_EQ(w.answers.Count<CPreiseDlg>(), 1);
    EXPECT_EQ(helpInside, 115);
    // The prices dialog sets help context 115 while it is open. Back in the owner dialog the
    // context is 107 again.
    EXPECT_EQ(w.doc.helpContext, 107);
    dialog.reject();
    EXPECT_EQ(w.doc.fields[kPharmacy].prices[0], 2600);
    EXPECT_EQ(w.doc.fields[kPharmacy].yields[5], 9000);
    // The credit limit follows the new purchase price of 2600, although the owner dialog was
    // rejected.
    EXPECT_EQ(w.doc.CreditLimit(0), 2600);
}

class ZusammenstellenLayoutTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { window.doc.languageBase = GetParam(); }

    CTestWindow window;
};

TEST_P(ZusammenstellenLayoutTest, FitsInBothLanguages) {
    CKontorixDoc& doc = window.doc;
    // Field 4 belongs to no player, and the dialog is not shown, so only the layout and texts are
    // checked.
    CZusammenstellenDlg dialog(doc, 4, window.ui);
    ExpectLayoutFits(dialog);
    QStringList values;
    for (const CSpieler& p : doc.players)
        values << QString::fromStdString(p.name);
    // The player names are passed to the check alongside the table texts, because they are not in
    // the table.
    ExpectTextsFromTable(dialog, doc, values);
    SaveScreenshot(dialog, QStringLiteral("setup-shop"), doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, ZusammenstellenLayoutTest, kBothLanguages, LanguageName);

} // namespace
