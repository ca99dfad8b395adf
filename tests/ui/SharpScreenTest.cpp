// The window as a screen at the scale CTest runs it with (QT_SCALE_FACTOR 1, 1.5 and 2) shows
// it: the board, the pieces, the dice and the computer icons come from the pictures drawn at
// twice the pixels where a unit covers more than one pixel. The pictures of the window and the
// colours page go to the screenshots folder for a look.
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/texts/Einstellungen.h"
#include "ui/board/Bilder.h"
#include "ui/board/KontorixView.h"
#include "ui/settings/MyPropertySheet.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kFirstPieceLarge = 182;
constexpr int kFirstDieFace = 130;
constexpr int kFirstComputerIcon = 240;

QString ScaleName() {
    return QString::number(qRound(qApp->devicePixelRatio() * 100));
}

void Save(const QPixmap& picture, const QString& name) {
    const QDir folder(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    folder.mkpath(QStringLiteral("."));
    EXPECT_TRUE(picture.save(folder.filePath(name + QStringLiteral("-") + ScaleName() + ".png")));
}

class SharpScreenTest : public ::testing::TestWithParam<bool> {};

TEST_P(SharpScreenTest, PicturesFollowTheScreensPixelRatio) {
    const bool large = GetParam();
    const double ratio = qApp->devicePixelRatio();
    const bool sharp = ratio > 1.2;
    CTestWindow w(large);
    // A game under way: shops of every player and every stage, the pieces spread out.
    for (int p = 0; p < kPlayerCount; ++p) {
        w.doc.players[p].takesPart = true;
        w.doc.players[p].computer = p > 0;
        w.doc.players[p].position = 4 + 9 * p;
    }
    const std::array<int, 8> owned{1, 3, 6, 8, 11, 16, 21, 26};
    for (size_t i = 0; i < owned.size(); ++i) {
        w.doc.fields[owned[i]].owner = static_cast<int>(i % kPlayerCount);
        w.doc.fields[owned[i]].level = static_cast<int>(i % 3);
    }
    CKontorixView& view = w.View();
    for (const int language : {kGerman, kEnglish}) {
        w.doc.SetLanguage(language);
        view.LanguageChanged();
        for (const EPalette palette : {EPalette::Game, EPalette::ColourBlindSafe}) {
            w.doc.palette = palette;
            w.doc.highContrastPanel = palette == EPalette::ColourBlindSafe;
            view.LoadBoardPicture();
            const QPixmap shot = w.Frame().grab();
            EXPECT_EQ(shot.devicePixelRatio(), ratio);
            EXPECT_EQ(view.BoardPicture().devicePixelRatio(), sharp ? 2 : 1);
            Save(shot,
                 QStringLiteral("window-%1-%2-%3")
                     .arg(large ? "large" : "small", palette == EPalette::Game ? "game" : "safe",
                          language == kGerman ? "de" : "en"));
        }
    }
    for (const int number : {kFirstPieceLarge, kFirstDieFace, kFirstComputerIcon})
        EXPECT_EQ(ResourceBitmap(number, view.devicePixelRatioF()).devicePixelRatio(),
                  sharp ? 2 : 1)
            << "bitmap " << number;
}

INSTANTIATE_TEST_SUITE_P(Layouts, SharpScreenTest, ::testing::Values(true, false),
                         [](const auto& row) { return row.param ? "Large" : "Small"; });

TEST(SharpScreenSheetTest, TheColoursPageAtTheScreensScale) {
    CTestWindow w;
    for (const int language : {kGerman, kEnglish}) {
        w.doc.SetLanguage(language);
        CMyPropertySheet sheet(w.doc, w.ui, w.settings);
        sheet.show();
        sheet.Tabs()->setCurrentIndex(static_cast<int>(ESeite::Farben));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        Save(sheet.grab(),
             QStringLiteral("colours-page-%1").arg(language == kGerman ? "de" : "en"));
    }
}

} // namespace
