#include "Skript.h"
#include "core/Pruefung.h"
#include "core/texts/Dateien.h"
#include "files/Spielstand.h"
#include "tools/state/Zustand.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWaitForTurn = 67;

// A game at a table, built exactly as every engine test builds its own, so that two tables
// play alike: one plays a turn alone, the other is interrupted by a command meanwhile.
class CTisch : public CSpielTest {
public:
    using CSpielTest::doc;
    using CSpielTest::engine;
    using CSpielTest::NextRoll;
    using CSpielTest::ui;

    // Vezuv (a person) walks from 27 onto the vacation field and is sent home with a notice;
    // then the computer player 2 walks from 19 onto the question field 22 and answers.
    void Vacation() {
        Seat();
        Stand(0, 27);
        Stand(1, 19);
        NextRoll(1, 2);
        NextRoll(1, 2);
    }

    // Vezuv walks from the start onto the unowned pharmacy on field 3 and buys it; then the
    // computer player 2 walks from 19 onto the question field 22.
    void Shop() {
        Seat();
        Stand(0, 0);
        Stand(1, 19);
        ui.buyAnswers = {true};
        NextRoll(1, 2);
        NextRoll(1, 2);
    }

    // The arranged game as a file: a load that was let through would bring it back.
    std::filesystem::path Save() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        static int tables = 0; // two tables of one test must not share a file
        savedGame = std::filesystem::temp_directory_path() /
                    ("kontorix-guard-" + std::to_string(getpid()) + "-" + name + "-" +
                     std::to_string(++tables) + ".kxs");
        EXPECT_TRUE(SaveGame(doc, savedGame));
        return savedGame;
    }
    ~CTisch() override {
        if (!savedGame.empty())
            std::filesystem::remove(savedGame);
    }

    std::filesystem::path savedGame;

private:
    void TestBody() override {}

    void Seat() {
        OnlyPlayers(3);
        Player(1).computer = true;
        doc.current = 0;
        doc.ignorancePot = 700;
    }
};

// A point in a turn where the front end has control.
struct CWartepunkt {
    const char* name;
    void (CTisch::*arrange)();
    const char* call;
    int nth;
    int player; // whose turn it is there
};

const CWartepunkt kWaits[] = {
    {"RollSound", &CTisch::Vacation, "PlayWave", 1, 0},
    {"DiceFrame", &CTisch::Vacation, "WaitPumping", 2, 0},
    {"WalkStep", &CTisch::Vacation, "WaitPumping", 7, 0},
    {"NoticeInTheTurn", &CTisch::Vacation, "ShowNotice", 1, 0},
    {"DialogInTheTurn", &CTisch::Shop, "OfferShop", 1, 0},
    {"ComputerDiceFrame", &CTisch::Vacation, "WaitPumping", 10, 1},
    {"ComputerWalkStep", &CTisch::Vacation, "WaitPumping", 15, 1},
    {"ComputerAnswer", &CTisch::Vacation, "ShowComputerAnswer", 1, 1},
};

// A command the window could send while the front end has control; true when it went through.
struct CBefehl {
    const char* name;
    std::function<bool(CTisch&)> run;
    bool tellsThePerson; // with offset 67
};

const CBefehl kCommands[] = {
    // The roll button and the Space key are dead while a turn runs: nothing to tell.
    {"Roll", [](CTisch& t) { return t.engine.Roll(), false; }, false},
    {"PlayTurn", [](CTisch& t) { return t.engine.PlayTurn(), false; }, false},
    {"NewGame", [](CTisch& t) { return t.engine.ConfirmAbort() && t.engine.AbortGame(); }, true},
    {"AbortGame", [](CTisch& t) { return t.engine.AbortGame(); }, true},
    {"Load", [](CTisch& t) { return t.engine.LoadGame(t.savedGame).ok; }, true},
    {"Save", [](CTisch& t) { return t.engine.SaveGame(t.savedGame).ok; }, true},
    {"SetupMode", [](CTisch& t) { return t.engine.SetSetupMode(true); }, true},
    {"Trade",
     [](CTisch& t) {
         if (!t.engine.CommandAllowed())
             return false;
         CHandel deal;
         deal.proposer = 2;
         deal.partner = 0;
         deal.proposerCash = 1000;
         t.engine.BookDeal(deal);
         return true;
     },
     true},
};

class GuardTest : public ::testing::TestWithParam<std::tuple<CBefehl, CWartepunkt>> {};

TEST_P(GuardTest, ACommandDuringAWaitLeavesTheTurnAsItWouldHaveBeen) {
    const auto& [command, wait] = GetParam();
    CTisch alone;
    (alone.*wait.arrange)();
    alone.Save();
    alone.engine.Roll();

    CTisch table;
    (table.*wait.arrange)();
    table.Save();
    int playerThere = -1;
    bool busyThere = false;
    bool accepted = true;
    table.ui.InterruptAt(wait.call, wait.nth, [&] {
        playerThere = table.doc.current;
        busyThere = table.engine.Busy();
        accepted = command.run(table);
    });
    table.engine.Roll();

    ASSERT_TRUE(table.ui.interrupted);
    EXPECT_EQ(playerThere, wait.player);
    EXPECT_TRUE(busyThere);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(table.ui.interruptLog, command.tellsThePerson
                                         ? std::vector<std::string>{"ShowMessage"}
                                         : std::vector<std::string>{});
    const auto refusals = std::count(table.ui.messages.begin(), table.ui.messages.end(),
                                     table.doc.LoadText(kWaitForTurn));
    EXPECT_EQ(refusals, command.tellsThePerson ? 1 : 0);

    EXPECT_EQ(
        FirstDifference(StateLines(alone.doc, alone.engine), StateLines(table.doc, table.engine)),
        std::nullopt);
    EXPECT_EQ(table.ui.log, alone.ui.log);
    EXPECT_FALSE(table.engine.Busy());
    EXPECT_EQ(CheckInvariants(table.doc), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Interruptions, GuardTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands),
                                            ::testing::ValuesIn(kWaits)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "During" +
                                    std::get<1>(row.param).name;
                         });

// A front end that sets up a new game by itself during a wait, past every guard: the turn
// stops at once and leaves the new game exactly as it was set up.
class NewGameBehindTheGuardTest : public ::testing::TestWithParam<CWartepunkt> {};

TEST_P(NewGameBehindTheGuardTest, TheTurnEndsWithoutTouchingTheNewGame) {
    const CWartepunkt& wait = GetParam();
    CTisch table;
    (table.*wait.arrange)();
    std::vector<std::string> begun;
    size_t logged = 0;
    bool stillRefused = false;
    table.ui.InterruptAt(wait.call, wait.nth, [&] {
        table.engine.NewGame(false);
        begun = StateLines(table.doc, table.engine);
        logged = table.ui.log.size();
        // The turn is still on the stack; it ends only once control is back with it.
        stillRefused = !table.engine.CommandAllowed();
    });
    table.engine.Roll();

    ASSERT_TRUE(table.ui.interrupted);
    EXPECT_TRUE(stillRefused);
    EXPECT_EQ(table.ui.interruptLog.back(), "ShowMessage");
    // Only the roll button comes back; the turn flags of the old game are down.
    const std::vector<std::string> after(table.ui.log.begin() + logged, table.ui.log.end());
    EXPECT_EQ(after, std::vector<std::string>{"RollEnabled"});
    auto expected = begun;
    std::replace(expected.begin(), expected.end(), std::string("engine.newGame 1"),
                 std::string("engine.newGame 0"));
    std::replace(expected.begin(), expected.end(), std::string("engine.pieceMoving 1"),
                 std::string("engine.pieceMoving 0"));
    EXPECT_EQ(FirstDifference(expected, StateLines(table.doc, table.engine)), std::nullopt);
    EXPECT_FALSE(table.engine.Busy());
    EXPECT_EQ(CheckInvariants(table.doc), std::nullopt);

    // The new game plays normally: Vezuv walks from home onto field 3.
    table.NextRoll(1, 2);
    table.engine.Roll();
    EXPECT_EQ(table.doc.players[0].position, 3);
    EXPECT_TRUE(table.ui.Logged("OfferShop 3"));
}

INSTANTIATE_TEST_SUITE_P(Waits, NewGameBehindTheGuardTest, ::testing::ValuesIn(kWaits),
                         [](const auto& row) { return std::string(row.param.name); });

// The commands between turns, and where the turn starts and ends.
using GuardCommandTest = CTisch;

TEST_F(GuardCommandTest, BusyFromTheFirstSoundUntilTheRollButtonComesBack) {
    Vacation();
    EXPECT_FALSE(engine.Busy());
    bool atTheRollSound = false;
    ui.InterruptAt("PlayWave", 1, [&] { atTheRollSound = engine.Busy(); });
    engine.Roll();
    EXPECT_TRUE(atTheRollSound);
    EXPECT_FALSE(engine.Busy());

    // The front end enables its commands with the roll button and must find the turn over.
    ASSERT_EQ(doc.current, 2);
    NextRoll(1, 2);
    std::string call;
    bool whenEnabled = true;
    ui.InterruptAt("SetRollEnabled", 2, [&] {
        call = ui.log.back();
        whenEnabled = engine.Busy();
    });
    engine.Roll();
    EXPECT_EQ(call, "RollEnabled");
    EXPECT_FALSE(whenEnabled);
}

TEST_F(GuardCommandTest, CommandsGoThroughBetweenTurnsSilently) {
    EXPECT_TRUE(engine.CommandAllowed());
    EXPECT_TRUE(engine.ConfirmAbort()); // nothing to give up before the first roll
    EXPECT_TRUE(engine.SetSetupMode(true));
    EXPECT_TRUE(engine.status.setupMode);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(GuardCommandTest, ConfirmAbortAsksOnceTheGameHasStarted) {
    const struct {
        bool answer;
        bool confirmed;
    } rows[] = {{true, true}, {false, false}};
    for (const auto& row : rows) {
        engine.status.gameStarted = true;
        ui.questions.clear();
        ui.yesNoAnswers = {row.answer};
        EXPECT_EQ(engine.ConfirmAbort(), row.confirmed);
        EXPECT_EQ(ui.questions, std::vector<std::string>{Text(59)});
        EXPECT_TRUE(engine.status.gameStarted);
    }
}

TEST_F(GuardCommandTest, AbortGameSetsUpAFreshGameWithoutHighScores) {
    Vacation();
    Own(2, {1, 3});
    engine.Roll();
    doc.ignorancePot = 900;
    ASSERT_TRUE(engine.status.gameStarted);
    ui.log.clear();

    EXPECT_TRUE(engine.AbortGame());
    EXPECT_EQ(ui.highScores, 0);
    EXPECT_FALSE(engine.status.gameStarted);
    EXPECT_FALSE(engine.status.newGame);
    EXPECT_EQ(doc.ignorancePot, 0);
    EXPECT_EQ(doc.current, 0);
    EXPECT_EQ(doc.title, Text(73));
    for (const auto& p : doc.players) {
        EXPECT_EQ(p.position, kHome) << p.index;
        EXPECT_EQ(p.cash, CSpieler::kStartCash) << p.index;
        EXPECT_EQ(doc.CreditLimit(p.index), 0) << p.index;
        EXPECT_TRUE(ui.Logged("PlacePiece " + std::to_string(p.index))) << p.index;
    }
    for (const auto& f : doc.fields) {
        EXPECT_EQ(f.owner, kNobody) << f.index;
        EXPECT_EQ(doc.PiecesOn(f.index), 0) << f.index;
    }
    ExpectConsistent();
}

TEST_F(GuardCommandTest, LoadAsksOnceTheFileIsReadThenGivesUpTheGameAndTakesTheFile) {
    CTisch arranged;
    arranged.Shop();
    const auto file = arranged.Save();
    CTisch reader; // the file as the reader alone takes it
    ASSERT_TRUE(LoadGame(reader.doc, file));

    Vacation();
    engine.Roll();
    doc.ignorancePot = 900;
    ui.log.clear();
    ui.yesNoAnswers = {true};
    const CDateiErgebnis result = engine.LoadGame(file);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(ui.questions, std::vector<std::string>{Text(59)});
    EXPECT_EQ(FirstDifference(SavedGameLines(reader.doc), SavedGameLines(doc)), std::nullopt);
    EXPECT_EQ(Player(0).position, 0);
    EXPECT_EQ(Player(1).position, 19);
    EXPECT_EQ(doc.ignorancePot, 700);
    EXPECT_EQ(doc.title, file.stem().string());
    // A loaded game is a game to lose: the next command that replaces it asks.
    EXPECT_TRUE(engine.status.gameStarted);
    EXPECT_FALSE(engine.status.newGame);
    EXPECT_FALSE(engine.UnsavedGame());
    // Drawn again once the file is in.
    ASSERT_GE(ui.log.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(ui.log.end() - 6, ui.log.end()),
              (std::vector<std::string>{"PlacePiece 0", "PlacePiece 1", "PlacePiece 2",
                                        "PlacePiece 3", "InvalidateAll", "RefreshPanel"}));
    ExpectConsistent();
    EXPECT_TRUE(ui.messages.empty()); // the front end tells about the file
}

// What cannot be read or is declined leaves the game exactly as it was, random stream included.
TEST_F(GuardCommandTest, ARefusedOrDeclinedLoadLeavesTheGameAsItWas) {
    CTisch arranged;
    arranged.Shop();
    const auto file = arranged.Save();
    const auto damaged = arranged.savedGame.string() + ".damaged";
    {
        std::ofstream out(damaged);
        out << "-7\r\n";
    }
    const struct {
        const char* name;
        std::string file;
        std::deque<bool> answers;
        int message;
        size_t questions;
    } rows[] = {
        {"missing", file.string() + ".gone", {}, kLoadMessage, 0},
        {"damaged", damaged, {}, kLoadMessage, 0},
        {"declined", file.string(), {false}, 0, 1},
    };
    Vacation();
    engine.Roll();
    doc.title = "Partie";
    for (const auto& row : rows) {
        const auto before = StateLines(doc, engine);
        ui.questions.clear();
        ui.yesNoAnswers = row.answers;
        const CDateiErgebnis result = engine.LoadGame(row.file);
        EXPECT_FALSE(result.ok) << row.name;
        EXPECT_EQ(result.message, row.message) << row.name;
        EXPECT_EQ(ui.questions.size(), row.questions) << row.name;
        EXPECT_EQ(FirstDifference(before, StateLines(doc, engine)), std::nullopt) << row.name;
    }
    std::filesystem::remove(damaged);
}

TEST_F(GuardCommandTest, SavingNamesTheGameAndOnlyAChangeSinceMakesItUnsaved) {
    Vacation();
    EXPECT_FALSE(engine.UnsavedGame()) << "nothing played yet";
    engine.Roll();
    EXPECT_TRUE(engine.UnsavedGame());
    const auto file = Save(); // the table's file name, written by the engine below
    ASSERT_TRUE(engine.SaveGame(file));
    EXPECT_EQ(doc.title, file.stem().string());
    EXPECT_FALSE(engine.UnsavedGame());
    NextRoll(3, 4);
    engine.Roll();
    EXPECT_TRUE(engine.UnsavedGame());

    const CDateiErgebnis refused = engine.SaveGame(std::filesystem::path("/proc/kontorix/P.kxs"));
    EXPECT_EQ(refused.message, kSaveMessage);
    EXPECT_EQ(doc.title, file.stem().string());
    EXPECT_TRUE(engine.UnsavedGame());
}

// A won game is over: the new one set up after it has nothing to lose yet.
TEST_F(GuardCommandTest, AfterAWinTheNewGameAsksNothing) {
    Vacation();
    engine.Roll();
    ASSERT_TRUE(engine.status.gameStarted);
    engine.DeclareWinner(0);
    EXPECT_FALSE(engine.status.gameStarted);
    EXPECT_FALSE(engine.UnsavedGame());
    ui.questions.clear();
    EXPECT_TRUE(engine.ConfirmAbort());
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(GuardCommandTest, LeavingSetupModeGivesUpTheComposedGame) {
    ASSERT_TRUE(engine.SetSetupMode(true));
    Own(1, {1});
    doc.ignorancePot = 900;
    engine.Roll();
    EXPECT_EQ(ui.messages, std::vector<std::string>{Text(66)});
    EXPECT_EQ(Field(1).owner, 1);

    EXPECT_TRUE(engine.SetSetupMode(false));
    EXPECT_FALSE(engine.status.setupMode);
    EXPECT_EQ(Field(1).owner, kNobody);
    EXPECT_EQ(doc.ignorancePot, 0);
    ExpectConsistent();
}

} // namespace
