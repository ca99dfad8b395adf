#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Texte.h"
#include "core/texts/Fenster.h"
#include "ui/dialogs/KasseDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/UrkundeDlg.h"

#include <QLabel>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The dialogs the board opens, in both languages: whole texts, no overlap, no foreign text.
class DialogLayoutTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { window.doc.languageBase = GetParam(); }

    CTestWindow window;
};

TEST_P(DialogLayoutTest, DeedOfAnOwnedShop) {
    window.doc.fields[1].owner = 0;
    CUrkundeDlg deed(window.doc, 1, EUrkundeModus::Board, window.ui);
    ExpectLayoutFits(deed);
    SaveScreenshot(deed, QStringLiteral("deed"), window.doc);
}

TEST_P(DialogLayoutTest, PlayerInformation) {
    CSpielerInfoDlg info(window.doc);
    ExpectLayoutFits(info);
    SaveScreenshot(info, QStringLiteral("player-information"), window.doc);
}

TEST_P(DialogLayoutTest, Pot) {
    CKasseDlg pot(window.doc);
    ExpectLayoutFits(pot);
    SaveScreenshot(pot, QStringLiteral("pot"), window.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLayoutTest, kBothLanguages, LanguageName);

// The checks themselves find what they are for.
TEST(DialogCheckTest, FindsOverlapAndCutOffText) {
    QWidget dialog;
    auto* first = new QLabel(QStringLiteral("Bar:"), &dialog);
    auto* second = new QLabel(QStringLiteral("Kredit:"), &dialog);
    first->setGeometry(0, 0, 80, 20);
    second->setGeometry(40, 0, 80, 20);
    EXPECT_NONFATAL_FAILURE(ExpectLayoutFits(dialog), "overlaps");
    second->setGeometry(0, 30, 10, 20);
    EXPECT_NONFATAL_FAILURE(ExpectLayoutFits(dialog), "cut off");
}

TEST(DialogCheckTest, FindsTextOfTheOtherLanguage) {
    CKontorixDoc doc;
    doc.languageBase = kEnglish;
    QWidget dialog;
    new QLabel(QString::fromStdString(LoadText(kGerman, kOffsetRoll)), &dialog);
    EXPECT_NONFATAL_FAILURE(ExpectTextsFromTable(dialog, doc), "no text of the table");
    doc.languageBase = kGerman;
    ExpectTextsFromTable(dialog, doc);
}

} // namespace
