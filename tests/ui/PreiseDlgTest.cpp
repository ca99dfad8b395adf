/*
 * Tests the price dialog for one pharmacy field, which shows the field's six prices and six yields
 * as entries and a read-only fee per level. Each test builds a CTestWindow whose document holds
 * figures unlike the catalogue's, opens the dialog on it, and drives it with typed text, keys and
 * button clicks. The shared checks are that nothing reaches the document until every entry passes,
 * that a refusal names and focuses the first bad entry, and that OK or Enter books values the same
 * way as CPreise::Apply. Further cases cover the tab order and, in both languages, the layout.
 */
#include "ui/dialogs/PreiseDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/texts/Fenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kPharmacy = 1; // the first of the pharmacies 1, 3 and 4

// Prices fill entries 0 to 5 and yields fill entries kLevelCount onward. The fee test sums the
// yields.
const std::array<int, kLevelCount> kPrices = {2222, 1111, 1222, 1333, 1444, 4555};
const std::array<int, kLevelCount> kYields = {666, 1111, 888, 444, 1111, 6666};

// The pharmacy with figures that are not the catalogue's, so that a reset would show.
class PreiseDlgTest : public ::testing::Test {
protected:
    PreiseDlgTest() {
        w.doc.fields[kPharmacy].prices = kPrices;
        w.doc.fields[kPharmacy].yields = kYields;
    }

    // Finds the button by comparing its caption with the text table entry at offset, so it follows
    // the current language. If none matches, it records a failure and returns nullptr.
    QPushButton* Button(const QDialog& dialog, int offset) {
        for (auto* button : dialog.findChildren<QPushButton*>())
            if (button->text().toStdString() == w.doc.LoadText(offset))
                return button;
        ADD_FAILURE() << "no button " << w.doc.LoadText(offset);
        return nullptr;
    }

    // Selecting all and then inserting replaces the whole text in one edit, so the entry holds
    // exactly the given string, even an empty or non-numeric one.
    static void Type(QLineEdit* entry, const QString& text) {
        entry->selectAll();
        entry->insert(text); // as a paste would put it there
    }

    CTestWindow w;
};

TEST_F(PreiseDlgTest, OpensWithTheShopsPricesThenYields) {
    CPreiseDlg dialog(w.doc, kPharmacy, w.ui);
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(dialog.Entry(level)->text(), QString::number(kPrices[level])) << level;
        EXPECT_EQ(dialog.Entry(kLevelCount + level)->text(), QString::number(kYields[level]))
            << level;
        // Only the price entries are checked for right alignment.
        EXPECT_TRUE(dialog.Entry(level)->alignment() & Qt::AlignRight);
    }
}

// The fee of each level is the sum of the yields up to it, following every key typed.
TEST_F(PreiseDlgTest, FeesFollowTheYieldsWhileTyping) {
    CPreiseDlg dialog(w.doc, kPharmacy, w.ui);
    auto fees = [&] {
        QStringList texts;
        for (int level = 0; level < kLevelCount; ++level)
            texts << dialog.Fee(level)->text();
        return texts;
    };
    // Each fee is the running sum of kYields: 666, 666+1111=1777, +888=2665, +444=3109,
    // +1111=4220, +6666=10886.
    EXPECT_EQ(fees(), (QStringList{"666 Taler", "1777 Taler", "2665 Taler", "3109 Taler",
                                   "4220 Taler", "10886 Taler"}));
    EXPECT_TRUE(dialog.Fee(0)->isReadOnly());
    EXPECT_TRUE(dialog.Fee(0)->alignment() & Qt::AlignRight);
    QLineEdit* yield1 = dialog.Entry(kLevelCount + 1);
    yield1->clear();
    // With yield 1 empty, every fee from that level on shows blank, because its sum depends on the
    // missing yield.
    EXPECT_EQ(fees(), (QStringList{"666 Taler", "", "", "", "", ""}));
    QTest::keyClicks(yield1, QStringLiteral("11"));
    // Typing "11" gives 666+11=677, then +888=1565, +444=2009, +1111=3120, +6666=9786.
    EXPECT_EQ(fees(), (QStringList{"666 Taler", "677 Taler", "1565 Taler", "2009 Taler",
                                   "3120 Taler", "9786 Taler"}));
    EXPECT_EQ(w.doc.fields[kPharmacy].yields, kYields) << "nothing written while typing";
}

// One refusal case: the entry index to spoil, the text put in it, and the one message the dialog
// must show.
struct CRefusalRow {
    const char* name;
    int entry;
    const char* text;
    const char* message;
};

void PrintTo(const CRefusalRow& row, std::ostream* out) {
    *out << row.name;
}

constexpr const char* kRange = "Geben Sie bitte eine ganze Zahl zwischen 1 und 2147483647 ein.";
constexpr const char* kNoNumber = "Geben Sie bitte eine ganze Zahl ein.";

class PreiseRefusalTest : public PreiseDlgTest,
                          public ::testing::WithParamInterface<CRefusalRow> {};

// A refused entry books nothing, not even the good ones; the dialog stays open on it, its text
// selected for typing over.
TEST_P(PreiseRefusalTest, RefusesAndStaysOnTheEntry) {
    const CRefusalRow& row = GetParam();
    const CFeld before = w.doc.fields[kPharmacy];
    CPreiseDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    // Entry 0 gets a valid value first, which proves a refusal rolls back the whole dialog and not
    // just the bad entry.
    Type(dialog.Entry(0), QStringLiteral("3000")); // a good change that must not be booked
    Type(dialog.Entry(row.entry), QString::fromUtf8(row.text));
    dialog.activateWindow();
    Button(dialog, kOffsetOk)->click();
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{QString::fromUtf8(row.message)});
    EXPECT_TRUE(dialog.isVisible());
    // The dialog was never accepted, so its result keeps the rejected value while it stays open.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(w.doc.fields[kPharmacy].prices, before.prices);
    EXPECT_EQ(w.doc.fields[kPharmacy].yields, before.yields);
    EXPECT_EQ(dialog.focusWidget(), dialog.Entry(row.entry));
    // The whole text being selected lets the next keystroke replace the bad value.
    EXPECT_EQ(dialog.Entry(row.entry)->selectedText(), dialog.Entry(row.entry)->text());
}

// Range errors cover zero, negative and values past 2147483647, including one far beyond any
// integer type. Format errors cover empty text, words, inner blanks, decimals and doubled signs.
INSTANTIATE_TEST_SUITE_P(Entries, PreiseRefusalTest,
                         ::testing::Values(CRefusalRow{"ZeroPrice", 0, "0", kRange},
                                           CRefusalRow{"NegativeYield", 8, "-5", kRange},
                                           CRefusalRow{"Beyond32Bits", 11, "2147483648", kRange},
                                           CRefusalRow{"FarBeyond", 3, "99999999999999999999999",
                                                       kRange},
                                           CRefusalRow{"Empty", 6, "", kNoNumber},
                                           CRefusalRow{"PastedWords", 2, "zwölf Taler", kNoNumber},
                                           CRefusalRow{"BlankInside", 5, "1 000", kNoNumber},
                                           CRefusalRow{"Decimal", 9, "12.5", kNoNumber},
                                           CRefusalRow{"TwoSigns", 4, "+-7", kNoNumber},
                                           CRefusalRow{"LastYield", 11, "x", kNoNumber}),
                         [](const auto& row) { return std::string(row.param.name); });

// The first bad entry in the model's order is the one named and focused.
TEST_F(PreiseDlgTest, TheFirstBadEntryIsTheOneFocused) {
    CPreiseDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    // Entry 7 is a yield with a range error and entry 4 is a price with no number. The message and
    // focus go to entry 4, so prices are checked before yields even though the bad yield was typed
    // first.
    Type(dialog.Entry(7), QStringLiteral("0"));
    Type(dialog.Entry(4), QStringLiteral("x"));
    dialog.activateWindow();
    Button(dialog, kOffsetOk)->click();
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{kNoNumber});
    EXPECT_EQ(dialog.focusWidget(), dialog.Entry(4));
}

// Enter takes the entries as OK does; the owner's credit follows the new purchase price as the
// model books it.
TEST_F(PreiseDlgTest, EnterBooksAllTwelveAsTheModelDoes) {
    // Player 0 owns fields 1 and 3, so its credit limit depends on their purchase prices. That is
    // what makes the credit check meaningful.
    w.doc.fields[kPharmacy].owner = 0;
    w.doc.fields[3].owner = 0;
    const CPreise::CEintraege typed = {"2500", "1000", "1200", "1300", "1400", "4500",
                                       "600",  "1000", "800",  "400",  "1000", " +7000 "};
    CKontorixDoc expected = w.doc;
    // The expected result comes from CPreise applied to a copy of the document with the same
    // twelve strings, so the dialog is held to the model's parsing and booking.
    ASSERT_TRUE(CPreise(expected, kPharmacy).Apply(typed));

    CPreiseDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    for (int i = 0; i < CPreise::kEntries; ++i)
        Type(dialog.Entry(i), QString::fromStdString(typed[i]));
    QTest::keyClick(dialog.Entry(11), Qt::Key_Return);
    EXPECT_TRUE(w.answers.seen.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(w.doc.fields[kPharmacy].prices, expected.fields[kPharmacy].prices);
    EXPECT_EQ(w.doc.fields[kPharmacy].yields, expected.fields[kPharmacy].yields);
    // The last yield was typed as " +7000 ", so surrounding blanks and a leading plus sign are
    // accepted.
    EXPECT_EQ(w.doc.fields[kPharmacy].yields[5], 7000);
    EXPECT_EQ(w.doc.CreditLimit(0), expected.CreditLimit(0));
    // With 2500 as the new level-0 price of field 1, the limit is that price plus field 3's
    // level-0 price.
    EXPECT_EQ(w.doc.CreditLimit(0), 2500 + w.doc.fields[3].prices[0]);
}

TEST_F(PreiseDlgTest, EscapeChangesNothing) {
    const CFeld before = w.doc.fields[kPharmacy];
    CPreiseDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    Type(dialog.Entry(0), QStringLiteral("5"));
    QTest::keyClick(dialog.Entry(0), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(w.doc.fields[kPharmacy].prices, before.prices);
}

// Tab walks down the prices, then down the yields, then to the buttons.
TEST_F(PreiseDlgTest, TabWalksThePricesThenTheYields) {
    CPreiseDlg dialog(w.doc, kPharmacy, w.ui);
    dialog.show();
    dialog.activateWindow();
    // QApplication::focusWidget only reports a widget once its window is active, so the test waits
    // for activation before checking focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Entry(0));
    for (int i = 1; i < CPreise::kEntries; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.Entry(i)) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button(dialog, kOffsetOk));
}

// The parameter is a language base written into the document before each test, so the dialog loads
// its texts in that language.
class PreiseLayoutTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { window.doc.languageBase = GetParam(); }

    CTestWindow window;
};

TEST_P(PreiseLayoutTest, FitsInBothLanguages) {
    CPreiseDlg dialog(window.doc, kPharmacy, window.ui);
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, window.doc);
    SaveScreenshot(dialog, QStringLiteral("prices"), window.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, PreiseLayoutTest, kBothLanguages, LanguageName);

} // namespace
