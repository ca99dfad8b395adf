// Names and texts from files or players are shown exactly as they are in every dialog that shows
// them: a name that looks like markup becomes no heading and loads no picture.

#include "DialogCheck.h"
#include "TestPaths.h"
#include "TestWindow.h"
#include "files/Rangliste.h"
#include "files/Spielstand.h"
#include "ui/dialogs/BesuchDlg.h"
#include "ui/dialogs/FrageDlg.h"
#include "ui/dialogs/NachrichtDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/UrkundeDlg.h"
#include "ui/dialogs/VerhandelnDlg.h"
#include "ui/dialogs/ZeitungDlg.h"
#include "ui/dialogs/ZinsenDlg.h"
#include "ui/scores/RanglisteDlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every place the dialog shows the text: at least one, and every label among them plain.
void ExpectShownAsPlainText(const QWidget& dialog, const QString& text) {
    // Only labels can render markup, so only they have their format checked; group titles, edits,
    // list and tree items and the window title show text as it is and just count as places.
    int places = 0;
    for (const auto* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().contains(text))
            continue;
        ++places;
        // Under Qt::AutoText a label would render text that looks like HTML, heading and picture
        // included, so each matching label must be Qt::PlainText.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    for (const auto* box : dialog.findChildren<QGroupBox*>())
        places += box->title().contains(text);
    for (const auto* edit : dialog.findChildren<QLineEdit*>())
        places += edit->text().contains(text);
    for (const auto* edit : dialog.findChildren<QPlainTextEdit*>())
        places += edit->toPlainText().contains(text);
    for (const auto* list : dialog.findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            places += list->item(i)->text().contains(text);
    // Only top-level tree items are searched, over every column.
    for (const auto* tree : dialog.findChildren<QTreeWidget*>())
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int c = 0; c < tree->columnCount(); ++c)
                places += tree->topLevelItem(i)->text(c).contains(text);
    places += dialog.windowTitle().contains(text);
    EXPECT_GT(places, 0) << "the dialog does not show " << text.toStdString();
}

std::filesystem::path Corpus(const char* name) {
    // Saved games kept with the fuzz corpus, taken from the source tree.
    return std::filesystem::path(KONTORIX_SOURCE_DIR) / "fuzz" / "corpus" / "spielstand" / name;
}

// The saved game in which player 3 is called by a heading and a picture. Every player and every
// shop gets that name here; player 3 owns the sports shops, player 1 visits field 8.
class MarkupNameTest : public ::testing::Test {
protected:
    MarkupNameTest() {
        EXPECT_TRUE(LoadGame(w.doc, Corpus("html-name.kxs")));
        // Player index 2 carries the name from the file; the find checks it still holds a picture
        // tag, so a changed corpus file fails here.
        markup = w.doc.players[2].name;
        EXPECT_NE(markup.find("<img src="), std::string::npos);
        for (auto& p : w.doc.players)
            p.name = markup;
        // Ownership and levels are cleared, then shops 6, 8 and 9 go to player index 2, so every
        // dialog about those fields shows the markup owner.
        for (auto& f : w.doc.fields) {
            f.owner = kNobody;
            f.level = 0;
        }
        for (int shop : {6, 8, 9})
            w.doc.fields[shop].owner = 2;
        w.doc.current = 0;
        // Everyone is sent home first, then player 0 stands on field 8, the shop the visit dialog
        // is about.
        for (int i = 0; i < kPlayerCount; ++i)
            w.engine.SendHome(i);
        w.doc.players[0].position = 8;
    }

    QString Markup() const { return QString::fromStdString(markup); }

    CTestWindow w;
    std::string markup;
};

// `what` names both the test instance and its screenshot; `open` builds the dialog for the window,
// given the markup name.
struct CDialog {
    const char* what;
    std::function<std::unique_ptr<QDialog>(CTestWindow&, const std::string&)> open;
};

class MarkupInDialogTest : public MarkupNameTest, public ::testing::WithParamInterface<CDialog> {};

TEST_P(MarkupInDialogTest, ShowsTheNameAsPlainText) {
    const auto dialog = GetParam().open(w, markup);
    ExpectShownAsPlainText(*dialog, Markup());
    SaveScreenshot(*dialog, QStringLiteral("markup-") + QString::fromLatin1(GetParam().what),
                   w.doc);
}

// Dialogs are only built, never executed. Factories that ignore the name argument get it from the
// document, where every player carries it.
const std::vector<CDialog> kDialoge = {
    {"Deed",
     [](CTestWindow& w, const std::string&) {
         return std::make_unique<CUrkundeDlg>(w.doc, 8, EUrkundeModus::Board, w.ui);
     }},
    {"Visit", [](CTestWindow& w,
                 const std::string&) { return std::make_unique<CBesuchDlg>(w.doc, 8, w.ui); }},
    {"PlayerInformation",
     [](CTestWindow& w, const std::string&) { return std::make_unique<CSpielerInfoDlg>(w.doc); }},
    {"Trade",
     [](CTestWindow& w, const std::string&) {
         // A trade between players 0 and 2 that involves shop 6, owned by player 2.
         return std::make_unique<CVerhandelnDlg>(w.doc, CHandel{0, 2, {}, {6}, 1000, 0},
                                                 EVerhandlungsart::Information, w.ui);
     }},
    {"Interest",
     [](CTestWindow& w, const std::string&) {
         return std::make_unique<CZinsenDlg>(w.doc, 0, 4000, 100);
     }},
    {"Notice",
     [](CTestWindow& w, const std::string& name) {
         return std::make_unique<CNachrichtDlg>(w.doc, name + " wins", name, "");
     }},
    {"Question",
     [](CTestWindow& w, const std::string& name) {
         return std::make_unique<CFrageDlg>(w.doc, CFrage{name, true, name}, w.ui);
     }},
    {"Newspaper",
     [](CTestWindow& w, const std::string& name) {
         return std::make_unique<CZeitungDlg>(w.doc, std::vector<std::string>{name});
     }},
    {"HighScores",
     [](CTestWindow& w, const std::string& name) {
         // The list is saved to the high-score path before the dialog is built, since the dialog
         // is given the document and no list.
         CRangliste list;
         list.InsertEntry({name, 99000, {1, 2, 2026}, false});
         EXPECT_TRUE(list.SaveList(HighScorePath(w.doc)));
         return std::make_unique<CRanglisteDlg>(w.doc, false, w.ui);
     }},
};

INSTANTIATE_TEST_SUITE_P(Dialoge, MarkupInDialogTest, ::testing::ValuesIn(kDialoge),
                         [](const auto& row) { return std::string(row.param.what); });

// Notes every message box as it appears, before the window's answerer closes it.
class CBoxWatch : public QObject {
public:
    // Filtering on the application sees every widget's events, message boxes included.
    CBoxWatch() { qApp->installEventFilter(this); }
    std::vector<std::pair<QString, Qt::TextFormat>> boxes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The Show event arrives before the window's answerer closes the box, so text and format
        // are recorded as the box appeared.
        if (event->type() == QEvent::Show)
            if (const auto* box = qobject_cast<QMessageBox*>(watched))
                boxes.emplace_back(box->text(), box->textFormat());
        // Returning false lets every event go on to its widget.
        return false;
    }
};

TEST_F(MarkupNameTest, MessageBoxesAndTheStatusLineShowTheNameAsPlainText) {
    CBoxWatch watch;
    w.ui.ShowMessage(markup + " wins this game.");
    w.ui.AskYesNo(markup + "?");
    w.ui.AskOkCancel(markup + "?");
    // One box each from the message, the yes-or-no question and the ok-or-cancel question.
    ASSERT_EQ(watch.boxes.size(), 3u);
    for (const auto& [text, format] : watch.boxes) {
        EXPECT_TRUE(text.contains(Markup()));
        EXPECT_EQ(format, Qt::PlainText);
    }
    EXPECT_EQ(w.StatusText().textFormat(), Qt::PlainText);
}

// A name as long as the setup takes keeps the high-score dialog on an 800-pixel screen.
TEST(LongNameTest, TheHighScoreDialogFitsTheSmallScreen) {
    CTestWindow w(false);
    CRangliste list;
    // The longest name allowed, in a wide letter, is the worst case for the dialog's width.
    const std::string name(kMaxNameLength, 'W');
    list.InsertEntry({name, 99000, {1, 2, 2026}, false});
    ASSERT_TRUE(list.SaveList(HighScorePath(w.doc)));
    CRanglisteDlg dialog(w.doc, false, w.ui);
    EXPECT_LE(dialog.sizeHint().width(), 800);
    ExpectLayoutFits(dialog);
    SaveScreenshot(dialog, QStringLiteral("high-scores-long-name"), w.doc);
    const auto* rows = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(rows, nullptr);
    // Column 1 holds the name in full, not shortened to fit.
    EXPECT_EQ(rows->topLevelItem(0)->text(1).toStdString(), name);
}

} // namespace
