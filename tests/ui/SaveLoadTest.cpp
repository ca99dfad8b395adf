/*
 * Tests saving and loading a game through the main frame's Save, NewGame and Load commands and its
 * recent-games menu. The fixture replaces the file chooser with a lambda that records whether a
 * save or a load was asked and returns the current file path. Message boxes are recorded by
 * w.answers and get scripted replies. Untouched takes a snapshot of the board and of the next
 * random number, taken from a copy, so a test can check that a refused or cancelled load left the
 * running game exactly as it was.
 */
#include "TestWindow.h"
#include "core/Zufall.h"

#include <QFileDialog>
#include <QMenu>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A game in the middle: player 1 owns the pharmacies (1, 3, 4) with two, one and no stages and
// has spent money, player 2 owns the travel agency on field 39, both pieces have walked, and
// player 2 has the turn. The file goes to a folder with a dot in its name.
class SaveLoadTest : public ::testing::Test {
protected:
    SaveLoadTest() {
        std::filesystem::create_directories(w.Folder() / "Alt.1");
        // The lambda reads file at call time through this, so a test that changes or clears file
        // changes what the chooser returns.
        w.Frame().SetFileChooser([this](bool save) {
            chosen.push_back(save);
            return file;
        });
    }

    void ArrangeAGame() {
        CKontorixDoc& doc = w.doc;
        // MovePieceTo moves the current player's piece, so current is set first to pick which
        // piece walks: player 0 to field 6, player 1 to field 12.
        for (auto [player, target] : {std::pair{0, 6}, std::pair{1, 12}}) {
            doc.current = player;
            w.engine.MovePieceTo(target);
        }
        for (int shop : {1, 3, 4})
            doc.fields[shop].owner = 0;
        doc.fields[1].level = 2;
        doc.fields[3].level = 1;
        doc.fields[39].owner = 1;
        doc.players[0].cash = 17250;
        // Setting current last leaves the second player with the turn, which the loaded game must
        // restore.
        doc.current = 1;
    }

    void ExpectAFreshGame() {
        for (const CSpieler& p : w.doc.players) {
            EXPECT_EQ(p.position, kHome) << p.index;
            EXPECT_EQ(p.cash, 30000) << p.index;
        }
        for (const CFeld& f : w.doc.fields)
            EXPECT_EQ(f.owner, kNobody) << f.index;
        EXPECT_EQ(w.doc.current, 0);
        EXPECT_EQ(w.Frame().windowTitle(), "Neues Spiel - Kontorix");
    }

    CTestWindow w;
    // This is declared after w, so w is already constructed when its folder is used here.
    std::filesystem::path file = w.Folder() / "Alt.1" / "Partie1.kxs";
    std::vector<bool> chosen; // true for saving
};

TEST_F(SaveLoadTest, SavingThenLoadingRestoresTheBoard) {
    ArrangeAGame();
    const auto arranged = w.GameState();
    std::vector<int> positions;
    for (const CSpieler& p : w.doc.players)
        positions.push_back(p.position);
    ASSERT_NE(w.doc.players[0].position, kHome);
    ASSERT_NE(w.doc.players[1].position, kHome);

    w.Frame().Run(EBefehl::Save);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(w.Frame().windowTitle(), "Partie1 - Kontorix");

    w.Frame().Run(EBefehl::NewGame);
    ExpectAFreshGame();

    w.Frame().Run(EBefehl::Load);
    EXPECT_TRUE(w.answers.seen.empty());
    // Save asked once and Load asked once, while NewGame asked for no file. The empty answers show
    // the fresh game raised no abort question.
    EXPECT_EQ(chosen, (std::vector<bool>{true, false}));
    EXPECT_EQ(w.GameState(), arranged);
    EXPECT_EQ(w.doc.fields[1].owner, 0);
    EXPECT_EQ(w.doc.fields[1].level, 2);
    EXPECT_EQ(w.doc.fields[3].level, 1);
    EXPECT_EQ(w.doc.fields[39].owner, 1);
    EXPECT_EQ(w.doc.players[0].cash, 17250);
    EXPECT_EQ(w.doc.current, 1);
    for (const CSpieler& p : w.doc.players)
        EXPECT_EQ(p.position, positions[p.index]) << p.index;
    EXPECT_EQ(w.Frame().windowTitle(), "Partie1 - Kontorix");
}

// The game on the board and the next number of its random stream, drawn from a copy.
std::pair<std::vector<std::string>, int> Untouched(CTestWindow& w) {
    // The stream is copied so that drawing the next number here does not advance the document's
    // own stream.
    CZufall random = w.doc.random;
    return {w.GameState(), random.RandomRange(0, 1 << 30)};
}

TEST_F(SaveLoadTest, ADamagedFileIsRefusedAndTheRunningGameStays) {
    w.Roll();
    const auto running = Untouched(w);
    // The file exists but does not hold a game state, so reading it fails.
    std::ofstream(file) << "Das ist kein Spielstand\r\n";
    w.Frame().Run(EBefehl::Load);
    // Refused before anything was asked.
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{"Die Datei für diesen Spielstand konnte leider nicht geöffnet "
                                   "werden.\n\nMögliche Ursache hierfür könnte sein, dass\n\n- es "
                                   "sich um einen Spielstand einer älteren Version von Kontorix "
                                   "handelt oder\n- die Datei beschädigt ist"});
    EXPECT_EQ(Untouched(w), running);
    // The game started by the roll is still marked as started after the refused load.
    EXPECT_TRUE(w.engine.status.gameStarted);
    EXPECT_EQ(w.Frame().windowTitle(), "Neues Spiel - Kontorix");
}

TEST_F(SaveLoadTest, CancellingTheFileChoiceSavesNothingAndLoadsNothing) {
    ArrangeAGame();
    w.Roll();
    const auto running = Untouched(w);
    // An empty path from the chooser acts as a cancelled choice for both commands.
    file.clear();
    w.Frame().Run(EBefehl::Save);
    w.Frame().Run(EBefehl::Load);
    EXPECT_EQ(chosen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(w.answers.seen.empty());
    EXPECT_EQ(Untouched(w), running);
    EXPECT_EQ(w.Frame().windowTitle(), "Neues Spiel - Kontorix");
}

// The question comes once the file has been chosen and read; "No" keeps the game as it was.
TEST_F(SaveLoadTest, LoadingDuringAGameAsksAfterTheFileWasReadAndNoKeepsTheGame) {
    ArrangeAGame();
    w.Frame().Run(EBefehl::Save);
    w.Frame().Run(EBefehl::NewGame);
    w.Roll();
    const auto running = Untouched(w);
    // The sentinel value shows whether the chooser ran at all.
    size_t seenWhenChosen = 99;
    w.Frame().SetFileChooser([&](bool) {
        seenWhenChosen = w.answers.seen.size();
        return file;
    });
    // Messages counted from this index skip whatever the roll showed.
    const size_t before = w.answers.seen.size(); // what the roll showed
    w.answers.replies = {QMessageBox::No};
    w.Frame().Run(EBefehl::Load);
    // No new message had been shown when the file was chosen, so the abort question comes only
    // after the file was picked and read.
    EXPECT_EQ(seenWhenChosen, before);
    EXPECT_EQ(w.answers.Messages(before), std::vector<QString>{kAbortQuestion});
    EXPECT_EQ(Untouched(w), running);
    EXPECT_EQ(w.Frame().windowTitle(), "Neues Spiel - Kontorix");

    w.answers.replies = {QMessageBox::Yes};
    // The same file loaded again with a Yes reply replaces the running game.
    w.Frame().Run(EBefehl::Load);
    EXPECT_EQ(w.answers.Messages(before), std::vector<QString>(2, kAbortQuestion));
    EXPECT_EQ(w.doc.players[0].cash, 17250);
    EXPECT_EQ(w.doc.current, 1);
    EXPECT_EQ(w.Frame().windowTitle(), "Partie1 - Kontorix");
}

TEST_F(SaveLoadTest, TheRecentGamesMenuLoadsAndTheFileDialogStartsInTheLastFolder) {
    ArrangeAGame();
    w.Frame().Run(EBefehl::Save);
    EXPECT_EQ(w.settings.RecentGames(), std::vector<std::filesystem::path>{file});
    EXPECT_EQ(w.settings.GameFolder(), file.parent_path());
    CProgrammeinstellungen stored;
    // A fresh settings object read from the config file proves that the recent list was written to
    // disk and not only kept in memory.
    stored.Load(w.doc.ConfigPath(CProgrammeinstellungen::kFileName));
    EXPECT_EQ(stored.RecentGames(), std::vector<std::filesystem::path>{file});

    w.Frame().Run(EBefehl::NewGame);
    QMenu* recent = nullptr;
    for (QMenu* menu : w.Frame().findChildren<QMenu*>())
        if (menu->title() == QStringLiteral("Zuletzt &gespielt"))
            recent = menu;
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("&1 Partie1.kxs"));
    // Triggering the entry loads its file directly, so chosen keeps only the earlier save.
    recent->actions()[0]->trigger();
    EXPECT_EQ(w.doc.players[0].cash, 17250);
    EXPECT_EQ(w.Frame().windowTitle(), "Partie1 - Kontorix");
    EXPECT_EQ(chosen, std::vector<bool>{true}) << "the menu entry needs no file dialog";
}

TEST_F(SaveLoadTest, TheFileDialogOpensInTheFolderOfTheLastGame) {
    ArrangeAGame();
    w.Frame().Run(EBefehl::Save);
    // An empty chooser makes the frame open its real QFileDialog, which the dialog hook then
    // inspects.
    w.Frame().SetFileChooser({});
    QString folder;
    w.answers.onDialog = [&](QDialog* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            folder = files->directory().absolutePath();
        return false;
    };
    w.Frame().Run(EBefehl::Load);
    ASSERT_EQ(w.answers.Count<QFileDialog>(), 1);
    EXPECT_EQ(folder.toStdString(), file.parent_path().string());
}

} // namespace
