/*
 * Tests how the main window guards a running turn. Commands that change the game are disabled, and
 * when run anyway they are refused with the wait message and no dialog. Keys, the roll button and
 * board clicks do nothing, and a close request waits until the turn returns. DuringATurn runs a
 * check inside the first wait of a turn and then lets the turn finish, while RolledAlone gives the
 * whole state after an undisturbed first roll in a new window. Each disturbed game is compared
 * with that state, so the tests depend on two new windows rolling the same first turn.
 */
#include "TestWindow.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/UrkundeDlg.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One command and how the guard must treat it; changesTheGame decides whether it is off during a
// turn.
struct CCommandRow {
    const char* name;
    EBefehl command;
    bool changesTheGame;
    bool offered; // the window offers it at all (the others come with their dialogs)
};

const std::vector<CCommandRow> kCommands = {
    {"Load", EBefehl::Load, true, true},
    {"Save", EBefehl::Save, true, true},
    {"NewGame", EBefehl::NewGame, true, true},
    {"SetupMode", EBefehl::SetupMode, true, true},
    {"Trade", EBefehl::Trade, true, true},
    {"Deposit", EBefehl::Deposit, true, true},
    {"Insurance", EBefehl::Insurance, true, true},
    {"Warnings", EBefehl::Warnings, true, true},
    {"Players", EBefehl::Players, true, true},
    {"Settings", EBefehl::Settings, true, true},
    {"Language", EBefehl::Language, true, true},
    {"Exit", EBefehl::Exit, false, true},
    {"PlayerInfo", EBefehl::PlayerInfo, false, true},
    {"HighScores", EBefehl::HighScores, false, true},
    {"Hint", EBefehl::Hint, true, true},
    {"Toolbar", EBefehl::Toolbar, false, true},
    {"Statusbar", EBefehl::Statusbar, false, true},
    {"Help", EBefehl::Help, false, true},
    {"About", EBefehl::About, false, true},
};

// Expected state is offered and not (turn running and changes the game): Save during a turn gives
// true and not true, so off; Help during a turn stays on.
void ExpectEnabled(CTestWindow& w, bool turnRunning) {
    for (const auto& row : kCommands)
        EXPECT_EQ(w.Frame().Action(row.command)->isEnabled(),
                  row.offered && !(turnRunning && row.changesTheGame))
            << row.name << (turnRunning ? " during a turn" : " between turns");
}

// Rolls through the window at normal speed and runs `during` in the first wait of the turn (a
// dice frame), then lets the rest of the turn run at once.
void DuringATurn(CTestWindow& w, const std::function<void()>& during) {
    bool ran = false;
    w.ui.SetTempo(ETempo::Normal);
    // A zero timer fires only once the roll enters the event loop, which it does at normal tempo
    // for its first wait, so the lambda runs mid-turn with the engine busy.
    QTimer::singleShot(0, &w.Frame(), [&] {
        ran = true;
        EXPECT_TRUE(w.engine.Busy());
        during();
        // Instant tempo lets the rest of the turn run without waiting, so Roll returns.
        w.ui.SetTempo(ETempo::Instant);
    });
    w.Roll();
    EXPECT_TRUE(ran) << "the turn never waited";
    EXPECT_FALSE(w.engine.Busy());
}

// The game after the same first roll with nothing in between.
std::vector<std::string> RolledAlone() {
    CTestWindow w;
    const auto before = w.WholeState();
    w.Roll();
    // A roll that changed nothing would make the later comparisons with this state prove nothing.
    EXPECT_NE(w.WholeState(), before);
    return w.WholeState();
}

void NoFileWanted(CTestWindow& w) {
    // Refused commands must not get as far as asking for a file; any call to the chooser fails the
    // test.
    w.Frame().SetFileChooser([](bool) {
        ADD_FAILURE() << "a file was asked for";
        return std::filesystem::path();
    });
}

TEST(GuardTest, BetweenTurnsEveryOfferedCommandIsOn) {
    CTestWindow w;
    ExpectEnabled(w, false);
    EXPECT_TRUE(w.View().RollButton()->isEnabled());
}

TEST(GuardTest, CommandsThatChangeTheGameAreOffDuringATurnAndRefusedWhenTheyStillArrive) {
    const auto alone = RolledAlone();
    CTestWindow w;
    NoFileWanted(w);
    DuringATurn(w, [&] {
        ExpectEnabled(w, true);
        const size_t before = w.answers.seen.size();
        int offered = 0;
        for (const auto& row : kCommands)
            if (row.changesTheGame) {
                w.Frame().Run(row.command);
                // Adds one per offered command, the bool counting as 0 or 1; each such command
                // must leave exactly one wait message.
                offered += row.offered;
            }
        EXPECT_EQ(w.answers.Messages(before), std::vector<QString>(offered, kWaitForTurn));
        EXPECT_EQ(w.answers.seen.size(), before + offered) << "a dialog opened";
    });
    // The refused commands left no trace: the game matches the undisturbed roll.
    EXPECT_EQ(FirstDifference(alone, w.WholeState()), std::nullopt);
    ExpectEnabled(w, false);
    EXPECT_TRUE(w.View().RollButton()->isEnabled());
}

TEST(GuardTest, KeysRollButtonAndBoardClicksDoNothingDuringATurn) {
    const auto alone = RolledAlone();
    CTestWindow w;
    NoFileWanted(w);
    DuringATurn(w, [&] {
        ASSERT_TRUE(w.Frame().isActiveWindow()) << "keys would go nowhere";
        const size_t before = w.answers.seen.size();
        EXPECT_FALSE(w.View().RollButton()->isEnabled());
        QTest::mouseClick(w.View().RollButton(), Qt::LeftButton);
        QTest::keyClick(&w.Frame(), Qt::Key_Space);
        for (Qt::Key key : {Qt::Key_N, Qt::Key_O, Qt::Key_S})
            QTest::keyClick(&w.Frame(), key, Qt::ControlModifier);
        // Field 3 opens a deed between turns (see the next test); here no click may open anything.
        for (int field : {3, feld::kPriceRise, feld::kIgnorance})
            QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(field));
        EXPECT_EQ(w.answers.seen.size(), before) << "something answered during the turn";
    });
    EXPECT_EQ(FirstDifference(alone, w.WholeState()), std::nullopt);
}

TEST(GuardTest, KeysRollButtonAndBoardClicksWorkBetweenTurns) {
    CTestWindow w;
    const auto before = w.WholeState();
    // Space rolls between turns and starts the game.
    QTest::keyClick(&w.Frame(), Qt::Key_Space);
    EXPECT_TRUE(w.engine.status.gameStarted);
    const auto rolled = w.WholeState();
    EXPECT_NE(rolled, before);

    QTest::mouseClick(w.View().RollButton(), Qt::LeftButton);
    EXPECT_NE(w.WholeState(), rolled);

    const int deeds = w.answers.Count<CUrkundeDlg>();
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(3));
    EXPECT_EQ(w.answers.Count<CUrkundeDlg>(), deeds + 1);

    // The window is activated so the Ctrl+N shortcut reaches it; after a roll a new game asks the
    // abort question.
    w.Activate();
    const size_t seen = w.answers.seen.size();
    QTest::keyClick(&w.Frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.answers.Messages(seen), std::vector<QString>{kAbortQuestion});
}

struct CCloseRow {
    const char* name;
    std::function<void(CMainFrame&)> close;
};

// CTest lists the row by its name.
void PrintTo(const CCloseRow& row, std::ostream* out) {
    *out << row.name;
}

class GuardCloseTest : public ::testing::TestWithParam<CCloseRow> {};

TEST_P(GuardCloseTest, ACloseDuringATurnIsCarriedOutWhenTheTurnReturns) {
    const auto alone = RolledAlone();
    CTestWindow w;
    DuringATurn(w, [&] {
        // The close is held back while the turn runs and carried out when it returns; the
        // unchanged game shows the turn was not cut short.
        GetParam().close(w.Frame());
        EXPECT_TRUE(w.Frame().isVisible());
    });
    EXPECT_FALSE(w.Frame().isVisible());
    EXPECT_EQ(FirstDifference(alone, w.WholeState()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Requests, GuardCloseTest,
                         ::testing::Values(CCloseRow{"CloseBox", [](CMainFrame& f) { f.close(); }},
                                           CCloseRow{"ExitCommand",
                                                     [](CMainFrame& f) {
                                                         f.Action(EBefehl::Exit)->trigger();
                                                     }}),
                         [](const auto& row) { return std::string(row.param.name); });

// Before any roll the game is not started, so a new game resets the changed cash to 30000 without
// asking.
TEST(GuardTest, BeforeTheFirstRollANewGameAsksNothing) {
    CTestWindow w;
    w.doc.players[0].cash = 12345;
    w.doc.title = "Partie";
    w.Frame().Run(EBefehl::NewGame);
    EXPECT_TRUE(w.answers.seen.empty());
    EXPECT_EQ(w.doc.players[0].cash, 30000);
    EXPECT_EQ(w.Frame().windowTitle(), "Neues Spiel - Kontorix");
}

TEST(GuardTest, AfterTheFirstRollTheQuestionComesAndNoKeepsTheGame) {
    CTestWindow w;
    NoFileWanted(w);
    w.Roll();
    const auto rolled = w.WholeState();
    // Loading asks only once a file has been read (SaveLoadTest, GameLossTest).
    for (EBefehl command : {EBefehl::NewGame, EBefehl::Players, EBefehl::Settings}) {
        const size_t before = w.answers.seen.size();
        // No keeps the game, so each command can ask again in the same state; every one must ask
        // exactly once.
        w.answers.replies = {QMessageBox::No};
        w.Frame().Run(command);
        EXPECT_EQ(w.answers.Messages(before), std::vector<QString>{kAbortQuestion});
        EXPECT_EQ(w.answers.seen.size(), before + 1);
        EXPECT_EQ(FirstDifference(rolled, w.WholeState()), std::nullopt);
        EXPECT_TRUE(w.engine.status.gameStarted);
    }

    w.answers.replies = {QMessageBox::Yes};
    w.Frame().Run(EBefehl::NewGame);
    EXPECT_FALSE(w.engine.status.gameStarted);
    for (const CSpieler& p : w.doc.players) {
        EXPECT_EQ(p.position, kHome) << p.index;
        EXPECT_EQ(p.cash, 30000) << p.index;
    }
    // A fresh game asks nothing.
    const size_t before = w.answers.seen.size();
    // After the reset the game has not started again, so nothing is asked.
    w.Frame().Run(EBefehl::NewGame);
    EXPECT_EQ(w.answers.seen.size(), before);
}

} // namespace
