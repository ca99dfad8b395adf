#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Zufall.h"
#include "core/texts/Dateien.h"
#include "core/texts/Spielzug.h"
#include "files/Spielstand.h"
#include "files/Textdatei.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// The states a program can be in when a command would replace or end the game.
enum class EZustand { Fresh, Running, Loaded, Saved, Won };

const char* Name(EZustand state) {
    switch (state) {
    case EZustand::Fresh:
        return "Fresh";
    case EZustand::Running:
        return "Running";
    case EZustand::Loaded:
        return "Loaded";
    case EZustand::Saved:
        return "Saved";
    case EZustand::Won:
        return "Won";
    }
    return "";
}

// A command that replaces or ends the game; the question it must ask before a game is lost and
// the states in which it asks. Leaving the program loses only what was not saved; the other
// commands give up any game under way, saved or not.
struct CBefehlsfall {
    const char* name;
    std::function<void(CTestWindow&)> run;
    QString question;
    std::set<EZustand> asksIn;
    bool quits = false; // the window closes when nothing is asked
};

void PrintTo(const CBefehlsfall& row, std::ostream* out) {
    *out << row.name;
}

const std::set<EZustand> kUnderWay = {EZustand::Running, EZustand::Loaded, EZustand::Saved};
const std::set<EZustand> kUnsaved = {EZustand::Running};

const CBefehlsfall kCommands[] = {
    {"NewGame", [](CTestWindow& w) { w.Frame().Run(EBefehl::NewGame); }, kAbortQuestion, kUnderWay},
    {"Load", [](CTestWindow& w) { w.Frame().Run(EBefehl::Load); }, kAbortQuestion, kUnderWay},
    {"Players", [](CTestWindow& w) { w.Frame().Run(EBefehl::Players); }, kAbortQuestion, kUnderWay},
    {"Settings", [](CTestWindow& w) { w.Frame().Run(EBefehl::Settings); }, kAbortQuestion,
     kUnderWay},
    // The language changes the texts, never the game.
    {"Language", [](CTestWindow& w) { w.Frame().Run(EBefehl::Language); }, kAbortQuestion, {}},
    {"CtrlQ",
     [](CTestWindow& w) {
         w.Activate();
         QTest::keyClick(&w.Frame(), Qt::Key_Q, Qt::ControlModifier);
     },
     kSaveBeforeQuit, kUnsaved, true},
    {"CloseBox", [](CTestWindow& w) { w.Frame().close(); }, kSaveBeforeQuit, kUnsaved, true},
};

// The next number of the random stream, drawn from a copy.
int NextDraw(const CTestWindow& w) {
    CZufall random = w.doc.random;
    return random.RandomRange(0, 1 << 30);
}

class GameLossTest : public ::testing::TestWithParam<std::tuple<CBefehlsfall, EZustand>> {
protected:
    GameLossTest() {
        // A game other than the fresh one, for the load command and the loaded state.
        w.doc.players[0].cash = 23456;
        EXPECT_TRUE(SaveGame(w.doc, file));
        w.doc.players[0].cash = CSpieler::kStartCash;
        w.Frame().SetFileChooser([this](bool) { return file; });
    }

    void Arrange(EZustand state) {
        switch (state) {
        case EZustand::Fresh:
            break;
        case EZustand::Running:
            w.Roll();
            break;
        case EZustand::Loaded:
            w.Frame().Run(EBefehl::Load);
            ASSERT_EQ(w.doc.players[0].cash, 23456);
            break;
        case EZustand::Saved:
            w.Roll();
            w.Frame().Run(EBefehl::Save);
            break;
        case EZustand::Won:
            w.Roll();
            w.engine.DeclareWinner(0);
            break;
        }
        w.answers.seen.clear();
    }

    CTestWindow w;
    std::filesystem::path file = w.Folder() / "Partie.kxs";
};

TEST_P(GameLossTest, AsksExactlyWhenAGameWouldBeLostAndCancelKeepsIt) {
    const auto& [command, state] = GetParam();
    Arrange(state);
    const auto before = w.GameState();
    const int draw = NextDraw(w);
    const QString title = w.Frame().windowTitle();
    const bool asks = command.asksIn.count(state) > 0;

    // The abort question takes "No" for its Cancel; the save question has its own.
    w.answers.replies = {QMessageBox::Cancel};
    command.run(w);

    const std::vector<QString> questions = {command.question};
    std::vector<QString> asked;
    for (const QString& text : w.answers.Messages())
        if (text == kAbortQuestion || text == kSaveBeforeQuit)
            asked.push_back(text);
    EXPECT_EQ(asked, asks ? questions : std::vector<QString>{});
    EXPECT_EQ(w.Frame().isVisible(), asks || !command.quits);
    if (asks) {
        EXPECT_EQ(w.GameState(), before);
        EXPECT_EQ(NextDraw(w), draw);
        EXPECT_EQ(w.Frame().windowTitle(), title);
        EXPECT_TRUE(w.Frame().isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GameLossTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands),
                                            ::testing::Values(EZustand::Fresh, EZustand::Running,
                                                              EZustand::Loaded, EZustand::Saved,
                                                              EZustand::Won)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "In" +
                                    Name(std::get<1>(row.param));
                         });

// Yes saves first and quits once the file is written; a cancelled file choice stays.
TEST(GameLossQuitTest, YesSavesBeforeQuittingAndACancelledFileChoiceStays) {
    CTestWindow w;
    const auto file = w.Folder() / "Abend.kxs";
    std::filesystem::path chosen;
    w.Frame().SetFileChooser([&](bool save) {
        EXPECT_TRUE(save);
        return chosen;
    });
    w.Roll();
    const auto rolled = w.GameState();

    w.answers.replies = {QMessageBox::Yes};
    w.Frame().close();
    EXPECT_TRUE(w.Frame().isVisible()) << "nothing was saved";
    EXPECT_FALSE(std::filesystem::exists(file));

    chosen = file;
    w.answers.replies = {QMessageBox::Yes};
    w.Frame().close();
    EXPECT_FALSE(w.Frame().isVisible());
    EXPECT_EQ(ReadTextLines(file, 1 << 20).lines, rolled);
}

// The question as it looks, in both languages; Escape answers Cancel.
TEST(GameLossQuitTest, TheQuestionOffersYesNoAndCancel) {
    for (int language : {kGerman, kEnglish}) {
        CKontorixDoc doc(CDokumentStart{{}, {}, language, true, 1});
        CKlang sound;
        CFensterOberflaeche ui(doc, sound);
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            SaveScreenshot(*box, QStringLiteral("save-before-quit"), doc);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.AskYesNoCancel(doc.LoadText(kOffsetSaveBeforeQuit)), QMessageBox::Cancel);
        EXPECT_EQ(buttons.size(), 3);
    }
}

// Yes to "abort the running game?" loses the game: Enter must not answer it, Escape says No.
TEST(GameLossQuitTest, EnterDoesNotAbortTheGameAndEscapeKeepsIt) {
    CKontorixDoc doc(CDokumentStart{{}, {}, kGerman, true, 1});
    CKlang sound;
    CFensterOberflaeche ui(doc, sound);
    bool stillOpenAfterEnter = false;
    bool noDefault = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        noDefault = box->defaultButton() == nullptr;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(box, key);
        stillOpenAfterEnter = box->isVisible();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_FALSE(ui.AskYesNo(doc.LoadText(kOffsetAbortQuestion)));
    EXPECT_TRUE(noDefault);
    EXPECT_TRUE(stillOpenAfterEnter);
}

} // namespace
