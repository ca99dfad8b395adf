/*
 * Checks undo and redo of a deposit into player 1's CDs through the whole window. It covers the
 * keys, the enabled state and status tips of both actions, the game state, the random stream and
 * the log pane, and refusal while a turn runs. PayIn drives the deposit dialog through the
 * answerer's onDialog, EditState reads both actions, and LogLines copies the pane, so each step
 * can be compared with snapshots taken earlier. A parameterised suite hovers the Edit menu in both
 * languages and both layouts and saves screenshots of it.
 */
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/texts/Undo.h"
#include "ui/dialogs/FestgeldDlg.h"
#include "ui/log/ProtokollFenster.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Prompt(const CTestWindow& w, int offset) {
    // The document's text at that offset, as a QString.
    return QString::fromStdString(w.doc.LoadText(offset));
}

// Pays 5000 into player 1's CDs through the menu and the dialog, as a person would.
void PayIn(CTestWindow& w) {
    // Only the deposit dialog is filled; for any other dialog it returns false, and the answerer
    // rejects that dialog. The second line edit gets the amount.
    w.answers.onDialog = [](QDialog* dialog) {
        if (!dynamic_cast<CFestgeldDlg*>(dialog))
            return false;
        dialog->findChildren<QLineEdit*>().value(1)->setText(QStringLiteral("5000"));
        Button(*dialog, QStringLiteral("&OK"))->click();
        return true;
    };
    w.Frame().Run(EBefehl::Deposit);
    // Cleared so that dialogs opened later in the test are rejected again.
    w.answers.onDialog = nullptr;
}

struct CEditState {
    bool undo;
    bool redo;
    QString undoPrompt;
    QString redoPrompt;

    // The defaulted comparison covers both flags and both tips.
    bool operator==(const CEditState&) const = default;
};

// Lets GoogleTest print a failing edit state readably.
void PrintTo(const CEditState& s, std::ostream* out) {
    *out << "undo " << (s.undo ? "on" : "off") << " \"" << s.undoPrompt.toStdString() << "\", redo "
         << (s.redo ? "on" : "off") << " \"" << s.redoPrompt.toStdString() << '"';
}

CEditState EditState(CTestWindow& w) {
    QAction* undo = w.Frame().Action(EBefehl::Undo);
    QAction* redo = w.Frame().Action(EBefehl::Redo);
    return {undo->isEnabled(), redo->isEnabled(), undo->statusTip(), redo->statusTip()};
}

// The log pane's lines, as shown.
QStringList LogLines(CTestWindow& w) {
    QStringList lines;
    const QListWidget* list = w.Frame().Log().Lines();
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The keys take a deposit back and make it again; the menu, the game and the log pane follow,
// until the roll makes it final.
TEST(UndoCommandTest, TheKeysTakeADepositBackAndMakeItAgainUntilTheRoll) {
    CTestWindow w;
    w.Frame().Log().show();
    const QString deposit = Prompt(w, kOffsetUndoDeposit);
    EXPECT_EQ(EditState(w), (CEditState{false, false, Prompt(w, kOffsetUndoNothing),
                                        Prompt(w, kOffsetRedoNothing)}));
    const auto before = w.GameState();
    // A copy of the random stream, to show that the undo puts it back too.
    const CZufall randomBefore = w.doc.random;
    const QStringList linesBefore = LogLines(w);

    PayIn(w);
    ASSERT_EQ(w.answers.Count<CFestgeldDlg>(), 1);
    const auto after = w.GameState();
    ASSERT_NE(after, before);
    const QStringList linesAfter = LogLines(w);
    // The deposit adds exactly one line to the pane.
    ASSERT_EQ(linesAfter.size(), linesBefore.size() + 1);
    EXPECT_EQ(EditState(w),
              (CEditState{true, false,
                          QStringLiteral("Nimmt Ihre letzte Entscheidung zurück: ") + deposit,
                          Prompt(w, kOffsetRedoNothing)}));

    // When the deposit dialog closes the frame is left inactive, and keys only reach the active
    // window.
    w.Activate();
    QTest::keyClick(&w.Frame(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.GameState(), before);
    EXPECT_TRUE(w.doc.random == randomBefore);
    EXPECT_EQ(LogLines(w), linesBefore);
    EXPECT_EQ(EditState(w),
              (CEditState{false, true, Prompt(w, kOffsetUndoNothing),
                          QStringLiteral("Trifft die zurückgenommene Entscheidung noch einmal: ") +
                              deposit}));

    // Both Ctrl+Y and Ctrl+Shift+Z must redo. Each round ends with Ctrl+Z, so the next round
    // starts from the undone state.
    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        SCOPED_TRACE(redo.toString().toStdString());
        QTest::keySequence(&w.Frame(), redo);
        EXPECT_EQ(w.GameState(), after);
        EXPECT_EQ(LogLines(w), linesAfter);
        EXPECT_TRUE(EditState(w).undo);
        EXPECT_FALSE(EditState(w).redo);
        QTest::keyClick(&w.Frame(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w.GameState(), before);
    }

    PayIn(w);
    // The roll ends the decision: Undo goes off with the stops-at-roll tip, Ctrl+Z changes
    // nothing, and no message box appears.
    w.Roll();
    const auto rolled = w.GameState();
    EXPECT_EQ(EditState(w), (CEditState{false, false, Prompt(w, kOffsetUndoStopsAtRoll),
                                        Prompt(w, kOffsetRedoNothing)}));
    w.Activate();
    QTest::keyClick(&w.Frame(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.GameState(), rolled);
    EXPECT_TRUE(w.answers.Messages().empty());
}

// A computer player's notice shown in the pane belongs to no decision: it stays where it is.
TEST(UndoCommandTest, TheLogPaneKeepsItsNoticesWhenADecisionIsTakenBack) {
    CTestWindow w;
    // A notice is added straight to the pane for player index 1. Undo must then remove only the
    // deposit's line, which comes after it.
    w.Frame().Log().AddNotice(1, "Frank kauft die Katastrophenwarnungen.");
    const QStringList before = LogLines(w);
    ASSERT_TRUE(before.contains(QStringLiteral("Frank kauft die Katastrophenwarnungen.")));
    PayIn(w);
    const QStringList after = LogLines(w);
    ASSERT_EQ(after.size(), before.size() + 1);
    w.Frame().Run(EBefehl::Undo);
    EXPECT_EQ(LogLines(w), before);
    w.Frame().Run(EBefehl::Redo);
    EXPECT_EQ(LogLines(w), after);
}

// During a turn both commands are off and say why; one that still arrives is refused.
TEST(UndoCommandTest, BothCommandsAreOffWhileATurnRuns) {
    CTestWindow w;
    PayIn(w);
    ASSERT_TRUE(EditState(w).undo);
    bool ran = false;
    // Normal tempo makes the turn wait, so the zero-delay timer fires from the event loop while
    // the engine is busy.
    w.ui.SetTempo(ETempo::Normal);
    QTimer::singleShot(0, &w.Frame(), [&] {
        ran = true;
        // A failing ASSERT here only leaves the lambda; ran is already true by then.
        ASSERT_TRUE(w.engine.Busy());
        const QString busy = Prompt(w, kOffsetUndoBusy);
        EXPECT_EQ(EditState(w), (CEditState{false, false, busy, busy}));
        const size_t before = w.answers.seen.size();
        const auto during = w.GameState();
        w.Frame().Run(EBefehl::Undo);
        w.Frame().Run(EBefehl::Redo);
        // Each refused command shows the wait notice once.
        EXPECT_EQ(w.answers.Messages(before), (std::vector<QString>{kWaitForTurn, kWaitForTurn}));
        EXPECT_EQ(w.GameState(), during);
        // Back to instant, so the rest of the turn finishes at once.
        w.ui.SetTempo(ETempo::Instant);
    });
    w.Roll();
    EXPECT_TRUE(ran) << "the turn never waited";
    // After the roll, the deposit can no longer be taken back.
    EXPECT_FALSE(EditState(w).undo);
}

} // namespace

namespace {

struct CLookRow {
    // Also the first part of the screenshot file names.
    const char* name;
    int language;
    bool largeLayout;
};

class UndoMenuTest : public ::testing::TestWithParam<CLookRow> {};

// The menu is where a person looks: resting on a command that is off says why in the status bar,
// in the game's language and whole in either layout.
TEST_P(UndoMenuTest, RestingOnACommandThatIsOffSaysWhy) {
    const CLookRow& row = GetParam();
    CTestWindow w(row.largeLayout);
    PayIn(w);
    // The language changes after the deposit. A second frame is then built on the same document,
    // engine and ui, so its menus come up in that language.
    w.doc.SetLanguage(row.language);
    CMainFrame frame(w.doc, w.engine, w.ui, w.settings,
                     w.doc.ConfigPath(CProgrammeinstellungen::kFileName), row.largeLayout);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QMenu* edit = nullptr;
    // The edit menu is found as the one that holds the Undo action, since its title depends on the
    // language.
    for (QAction* title : frame.menuBar()->actions())
        if (title->menu() && title->menu()->actions().contains(frame.Action(EBefehl::Undo)))
            edit = title->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->title(), row.language == kGerman ? "&Bearbeiten" : "&Edit");
    edit->popup(frame.mapToGlobal(QPoint(40, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    const QDir folder(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    folder.mkpath(QStringLiteral("."));
    // After the deposit, Redo is off and Undo is on; hovering each must put its status tip into
    // the status bar.
    for (const EBefehl command : {EBefehl::Redo, EBefehl::Undo}) {
        QAction* action = frame.Action(command);
        EXPECT_EQ(action->isEnabled(), command == EBefehl::Undo);
        QTest::mouseMove(edit, edit->actionGeometry(action).center());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return frame.statusBar()->currentMessage() == action->statusTip();
        })) << frame.statusBar()->currentMessage().toStdString();
        // For example, undo-de-large-off for the Redo pass.
        const QString name =
            QStringLiteral("undo-%1-%2")
                .arg(row.name)
                .arg(command == EBefehl::Undo ? QStringLiteral("on") : QStringLiteral("off"));
        EXPECT_TRUE(edit->grab().save(folder.filePath(name + QStringLiteral("-menu.png"))));
        EXPECT_TRUE(frame.grab().save(folder.filePath(name + QStringLiteral("-window.png"))));
    }
    // The mouse last rested on Undo, whose tip is the prompt with %1 replaced by the deposit's
    // text.
    EXPECT_EQ(frame.statusBar()->currentMessage(),
              QString::fromStdString(w.doc.LoadText(kOffsetUndoPrompt))
                  .replace(QStringLiteral("%1"),
                           QString::fromStdString(w.doc.LoadText(kOffsetUndoDeposit))));
    edit->hide();
    // The document's language is set back to German before the window goes.
    w.doc.SetLanguage(kGerman);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, UndoMenuTest,
    ::testing::Values(CLookRow{"de-large", kGerman, true}, CLookRow{"en-large", kEnglish, true},
                      CLookRow{"de-small", kGerman, false}, CLookRow{"en-small", kEnglish, false}),
    [](const auto& row) { return QString::fromLatin1(row.param.name).remove('-').toStdString(); });

} // namespace
