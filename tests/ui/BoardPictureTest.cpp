#include "DialogCheck.h"
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/Texte.h"
#include "core/texts/Fenster.h"
#include "ui/app/SpracheDlg.h"
#include "ui/app/Text.h"
#include "ui/board/KontorixView.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::filesystem::path kData = KONTORIX_DATA_DIR;

QImage Picture(const std::filesystem::path& path) {
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
}

QImage Shown(const CKontorixView& view) {
    return view.BoardPicture().convertToFormat(QImage::Format_RGB32);
}

// The board pattern in one layout and language, and the picture of the data folder it shows.
struct BoardPictureCase {
    int languageBase;
    bool large;
    int pattern;
    const char* file;
};

class BoardPictureTest : public ::testing::TestWithParam<BoardPictureCase> {};

TEST_P(BoardPictureTest, TheBoardShowsTheNamesOfTheLanguage) {
    const BoardPictureCase& row = GetParam();
    CTestWindow w(row.large);
    w.doc.languageBase = row.languageBase;
    w.doc.boardPattern = row.pattern;
    w.View().LoadBoardPicture();
    const QImage expected = Picture(kData / row.file);
    ASSERT_FALSE(expected.isNull()) << row.file;
    EXPECT_EQ(Shown(w.View()), expected);
}

INSTANTIATE_TEST_SUITE_P(Window, BoardPictureTest,
                         ::testing::Values(BoardPictureCase{kGerman, true, 1, "Brett2.bmp"},
                                           BoardPictureCase{kEnglish, true, 1, "en/Brett2.bmp"},
                                           BoardPictureCase{kGerman, false, 5, "Brett9.bmp"},
                                           BoardPictureCase{kEnglish, false, 3, "en/Brett5.bmp"}),
                         [](const auto& row) {
                             return std::string(row.param.languageBase == kGerman ? "German"
                                                                                  : "English") +
                                    (row.param.large ? "Large" : "Small") +
                                    std::to_string(row.param.pattern);
                         });

// A player who puts a board of his own under the shipped name into the current folder sees it
// in English as well and on a dense screen: neither the English set nor the sharper versions
// push it aside.
TEST(BoardPictureOwnTest, APlayersOwnBoardInTheCurrentFolderIsKept) {
    QTemporaryDir here;
    ASSERT_TRUE(here.isValid());
    const std::filesystem::path own =
        std::filesystem::path(here.path().toStdString()) / "Brett2.bmp";
    std::filesystem::copy_file(kData / "Feld05.bmp", own);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    {
        CTestWindow w;
        w.doc.languageBase = kEnglish;
        w.View().LoadBoardPicture();
        EXPECT_EQ(Shown(w.View()), Picture(own));
        // Also where the shipped board's sharper version would be taken.
        w.View().resize(w.View().LogicalSize() * 2);
        EXPECT_EQ(Shown(w.View()), Picture(own));
    }
    QDir::setCurrent(previous);
}

// A view shown at more than one device pixel per logical pixel (here a window at twice the
// layout's size) shows the board drawn at twice the pixels, and the plain one again when it
// shrinks back; the safe colours' board comes at the layout's size where that is sharp enough.
TEST(BoardPictureSharpTest, TheBoardFollowsTheViewsScaleAndPalette) {
    for (const bool large : {true, false}) {
        CTestWindow w(large);
        CKontorixView& view = w.View();
        const QImage plain = Picture(kData / (large ? "Brett2.bmp" : "Brett1.bmp"));
        const QSize logical = view.LogicalSize();
        view.resize(logical * 2);
        EXPECT_EQ(view.BoardPicture().devicePixelRatio(), 2) << large;
        EXPECT_EQ(view.BoardPicture().size(), plain.size() * 2) << large;
        view.resize(logical);
        EXPECT_EQ(Shown(view), plain) << large;

        w.doc.palette = EPalette::ColourBlindSafe;
        view.LoadBoardPicture();
        EXPECT_EQ(view.BoardPicture().size(), plain.size()) << large;
        EXPECT_EQ(view.BoardPicture().devicePixelRatio(), 1) << large;
        EXPECT_NE(Shown(view), plain) << large;
        view.resize(logical * 2);
        EXPECT_EQ(view.BoardPicture().size(), plain.size() * 2) << large;
    }
}

// The language command changes the board and its roll button at once, both ways; the menus
// follow at the next start.
TEST(BoardPictureLanguageTest, TheLanguageCommandChangesTheBoard) {
    CTestWindow w;
    ASSERT_EQ(Shown(w.View()), Picture(kData / "Brett2.bmp"));
    int choice = 1;
    w.answers.onDialog = [&choice](QDialog* dialog) {
        if (!dynamic_cast<CSpracheDlg*>(dialog))
            return false;
        const auto choices = dialog->findChildren<QRadioButton*>();
        if (choices.size() != 2)
            return false;
        choices[choice]->setChecked(true);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    };
    w.Frame().Run(EBefehl::Language);
    ASSERT_EQ(w.doc.languageBase, kEnglish);
    EXPECT_EQ(Shown(w.View()), Picture(kData / "en" / "Brett2.bmp"));
    EXPECT_EQ(w.View().RollButton()->text(), Text(LoadText(kEnglish, kOffsetRoll)));
    SaveScreenshot(w.View(), QStringLiteral("board"), w.doc);

    choice = 0;
    w.Frame().Run(EBefehl::Language);
    ASSERT_EQ(w.doc.languageBase, kGerman);
    EXPECT_EQ(Shown(w.View()), Picture(kData / "Brett2.bmp"));
    EXPECT_EQ(w.View().RollButton()->text(), Text(LoadText(kGerman, kOffsetRoll)));
    SaveScreenshot(w.View(), QStringLiteral("board"), w.doc);
}

} // namespace
