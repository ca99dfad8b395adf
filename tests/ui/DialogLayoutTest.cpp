/*
 * Runs the shared layout checks over several game dialogs in each language of kBothLanguages and
 * saves a screenshot of each, then tests the checks themselves. The dialog tests give the
 * CTestWindow's document a state, build a dialog on it and pass it to ExpectLayoutFits; one test
 * also passes it to ExpectTextsFromTable. The DialogCheckTest cases build plain widgets with a
 * known fault. They run the checks through Findings, which captures the failures gtest would
 * report, so Reports can look for the expected words without failing the running test.
 */
#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Texte.h"
#include "core/texts/Einstellungen.h"
#include "core/texts/Fenster.h"
#include "core/texts/Versicherung.h"
#include "ui/app/PersonenDlg.h"
#include "ui/app/SpracheDlg.h"
#include "ui/app/Text.h"
#include "ui/dialogs/KasseDlg.h"
#include "ui/dialogs/NachrichtDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/UrkundeDlg.h"
#include "ui/scores/RanglisteDlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The dialogs the board opens, in both languages: whole texts, no overlap, no foreign text.
class DialogLayoutTest : public ::testing::TestWithParam<int> {
protected:
    // Runs after the fixture's window is built and before each test body, so every dialog built in
    // the test reads the parameter's language from the document.
    void SetUp() override { window.doc.languageBase = GetParam(); }

    CTestWindow window;
};

TEST_P(DialogLayoutTest, DeedOfAnOwnedShop) {
    // Gives field 1 to the first player (index 0), so the deed is laid out with an owner.
    window.doc.fields[1].owner = 0;
    CUrkundeDlg deed(window.doc, 1, EUrkundeModus::Board, window.ui);
    ExpectLayoutFits(deed);
    SaveScreenshot(deed, QStringLiteral("deed"), window.doc);
}

// Player 1 holds every policy there is on the pharmacies, player 2 a few on two chains, with
// amounts as large as a long game brings.
TEST_P(DialogLayoutTest, PlayerInformation) {
    CKontorixDoc& doc = window.doc;
    for (int shop : {1, 3, 4})
        doc.fields[shop].owner = 0;
    // Every policy kind is insured on field 1, so its list of policies holds every entry.
    doc.fields[1].insured.fill(true);
    for (int shop : {6, 8, 9, 21, 23, 24})
        doc.fields[shop].owner = 1;
    for (int kind : {0, 4, 7})
        doc.fields[6].insured[kind] = doc.fields[21].insured[kind] = true;
    // A seven-digit and a six-digit amount test how wide the value fields are.
    doc.players[0].wealth = 1234567;
    doc.players[0].fixedDeposit = 250000;
    CSpielerInfoDlg info(doc);
    ExpectLayoutFits(info);
    SaveScreenshot(info, QStringLiteral("player-information"), doc);
    // A few policies are read at a glance.
    for (const QListWidget* list : info.findChildren<QListWidget*>()) {
        // Only short lists are held to this. With six entries or fewer the vertical scroll bar's
        // maximum must be 0, so all lines show at once; longer lists may scroll.
        if (list->count() <= 6) {
            EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
        }
    }
}

TEST_P(DialogLayoutTest, HighScores) {
    CRanglisteDlg scores(window.doc, false, window.ui);
    ExpectLayoutFits(scores);
    SaveScreenshot(scores, QStringLiteral("high-scores"), window.doc);
}

TEST_P(DialogLayoutTest, Notice) {
    CNachrichtDlg notice(window.doc, window.doc.LoadText(kOffsetNoDisastersExpected),
                         window.doc.LoadText(kOffsetNewspaperTitle),
                         window.doc.players[0].pictureFile);
    ExpectLayoutFits(notice);
    SaveScreenshot(notice, QStringLiteral("notice"), window.doc);
}

TEST_P(DialogLayoutTest, Language) {
    // CSpracheDlg and CPersonenDlg take the language base directly instead of the document, so the
    // parameter is passed in.
    CSpracheDlg language(GetParam());
    ExpectLayoutFits(language);
    SaveScreenshot(language, QStringLiteral("language"), window.doc);
}

TEST_P(DialogLayoutTest, PeopleAtThisComputer) {
    CPersonenDlg people(GetParam(), 1);
    ExpectLayoutFits(people);
    // The choices are composed: the table's text with its number and mnemonic.
    QStringList choices;
    // For count 2 the several-people text gets "&2" for its placeholder, so the number is also the
    // Alt key. ExpectTextsFromTable accepts these composed lines besides the table's texts.
    for (int count = 1; count <= CPersonenDlg::kChoices; ++count)
        choices << Text(window.doc.LoadText(count == 1 ? kOffsetOnePerson : kOffsetSeveralPeople))
                       .arg(QStringLiteral("&%1").arg(count));
    ExpectTextsFromTable(people, window.doc, choices);
    SaveScreenshot(people, QStringLiteral("people"), window.doc);
}

TEST_P(DialogLayoutTest, Pot) {
    CKasseDlg pot(window.doc);
    ExpectLayoutFits(pot);
    SaveScreenshot(pot, QStringLiteral("pot"), window.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLayoutTest, kBothLanguages, LanguageName);

// What the checks report on the dialog, at both fonts.
std::vector<std::string> Findings(QWidget& dialog) {
    ::testing::TestPartResultArray results;
    {
        // The fake reporter collects every failure ExpectLayoutFits raises on this thread into
        // results instead of the running test. It must go out of scope before results is read,
        // which the inner braces ensure.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        ExpectLayoutFits(dialog);
    }
    std::vector<std::string> findings;
    for (int i = 0; i < results.size(); ++i)
        findings.push_back(results.GetTestPartResult(i).message());
    return findings;
}

::testing::AssertionResult Reports(const std::vector<std::string>& findings,
                                   const std::string& words) {
    // Succeeds as soon as one finding contains words. Otherwise the failure lists every finding,
    // so a changed wording shows what was reported instead.
    for (const std::string& finding : findings)
        if (finding.find(words) != std::string::npos)
            return ::testing::AssertionSuccess();
    ::testing::AssertionResult missing = ::testing::AssertionFailure();
    missing << "no finding says \"" << words << "\"; found:";
    for (const std::string& finding : findings)
        missing << "\n  " << finding;
    return missing;
}

// The checks themselves find what they are for.
TEST(DialogCheckTest, FindsOverlapAndCutOffText) {
    QWidget dialog;
    auto* first = new QLabel(QStringLiteral("Bar:"), &dialog);
    auto* second = new QLabel(QStringLiteral("Kredit:"), &dialog);
    // The labels span x 0–80 and 40–120 on the same row, so they overlap by 40 pixels.
    first->setGeometry(0, 0, 80, 20);
    second->setGeometry(40, 0, 80, 20);
    EXPECT_TRUE(Reports(Findings(dialog), "overlaps"));
    // Moved below the first label, the second no longer overlaps, but 10 pixels are too narrow for
    // "Kredit:".
    second->setGeometry(0, 30, 10, 20);
    EXPECT_TRUE(Reports(Findings(dialog), "cut off"));
}

TEST(DialogCheckTest, FindsADialogLargerThanTheSmallScreen) {
    QWidget dialog;
    // Exactly 800 wide, so the desktop's frame around it passes the screen width. Next, 580 high
    // leaves 20 pixels, and the test expects frame and title bar to need more than that.
    dialog.setFixedSize(kSmallScreen.width(), 300);
    EXPECT_TRUE(Reports(Findings(dialog), "does not fit a screen 800 wide"));
    dialog.setFixedSize(400, kSmallScreen.height() - 20);
    EXPECT_TRUE(Reports(Findings(dialog), "does not fit a screen 600 high"));
    dialog.setFixedSize(400, 300);
    // At 400 by 300 and with no children, nothing is found at any of the fonts.
    EXPECT_TRUE(Findings(dialog).empty());
}

TEST(DialogCheckTest, FindsAWidgetOutsideItsParent) {
    QWidget dialog;
    dialog.setFixedSize(200, 100);
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    // The button starts 50 pixels before the dialog's right edge, so it reaches past that edge
    // whenever its size hint is wider than 50.
    button->setGeometry(150, 10, button->sizeHint().width(), button->sizeHint().height());
    EXPECT_TRUE(Reports(Findings(dialog), "outside its parent"));
}

TEST(DialogCheckTest, FindsACutOffValueAndAListToScrollSideways) {
    QWidget dialog;
    dialog.setFixedSize(400, 200);
    auto* amount = new QLineEdit(QStringLiteral("1234567 Taler"), &dialog);
    amount->setReadOnly(true);
    // 60 pixels are too narrow for the value, and the finding quotes the value.
    amount->setGeometry(0, 0, 60, amount->sizeHint().height());
    EXPECT_TRUE(Reports(Findings(dialog), "\"1234567 Taler\" is cut off at the side"));
    // Widened to 200, so only the list is left at fault.
    amount->setGeometry(0, 0, 200, amount->sizeHint().height());
    auto* list = new QListWidget(&dialog);
    list->addItem(QStringLiteral("Luckily no disasters are expected at the moment"));
    list->setGeometry(0, 40, 100, 100);
    // The first Findings call showed the dialog, and a child added to a visible parent stays
    // hidden until it is shown; the checks skip hidden widgets.
    list->show();
    EXPECT_TRUE(Reports(Findings(dialog), "scrolling sideways"));
}

// A text that fits at the desktop's font but not at the larger one is found.
TEST(DialogCheckTest, LooksAgainAtTheLargerFont) {
    QWidget dialog;
    dialog.setFixedSize(400, 200);
    auto* label = new QLabel(QStringLiteral("Versicherungen:"), &dialog);
    // Sized exactly to its hint at the desktop's font, so it fits there and can fail only once the
    // font grows.
    label->setGeometry(0, 0, label->sizeHint().width(), label->sizeHint().height());
    const std::vector<std::string> findings = Findings(dialog);
    // Every finding must come from a grown font; a finding at the desktop's font fails here and
    // prints its text.
    for (const std::string& finding : findings)
        EXPECT_TRUE(finding.find("at the larger font") != std::string::npos ||
                    finding.find("at the largest font") != std::string::npos)
            << finding;
    EXPECT_TRUE(Reports(findings, "at the larger font"));
}

// A text that fits at the larger font but not at the largest one is found, while a dialog as
// large as the large layout's screen allows passes there.
TEST(DialogCheckTest, LooksAgainAtTheLargestFont) {
    QWidget dialog;
    dialog.setFixedSize(400, 200);
    auto* label = new QLabel(QStringLiteral("Versicherungen:"), &dialog);
    {
        // The label gets its text's size at 1.25 times the application font plus 4 pixels, so it
        // fits at the larger font but not at 1.5 times.
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * kLargerFont);
        const QSize hint = QFontMetrics(larger).size(Qt::TextSingleLine, label->text());
        label->setGeometry(0, 0, hint.width() + 4, hint.height() + 4);
    }
    const std::vector<std::string> findings = Findings(dialog);
    EXPECT_TRUE(Reports(findings, "at the largest font"));
    // Each finding must name the largest font; nothing may be reported at the desktop's or the
    // larger font.
    for (const std::string& finding : findings)
        EXPECT_NE(finding.find("at the largest font"), std::string::npos) << finding;
}

TEST(DialogCheckTest, FindsTextOfTheOtherLanguage) {
    CKontorixDoc doc;
    doc.languageBase = kEnglish;
    QWidget dialog;
    new QLabel(QString::fromStdString(LoadText(kGerman, kOffsetRoll)), &dialog);
    // A German table text under an English document must be a nonfatal failure whose message
    // contains these words; with the document switched to German, the same dialog passes.
    EXPECT_NONFATAL_FAILURE(ExpectTextsFromTable(dialog, doc), "no text of the table");
    doc.languageBase = kGerman;
    ExpectTextsFromTable(dialog, doc);
}

} // namespace
