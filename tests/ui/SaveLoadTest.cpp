#include "TestWindow.h"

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
        w.Frame().SetFileChooser([this](bool save) {
            chosen.push_back(save);
            return file;
        });
    }

    void ArrangeAGame() {
        CKontorixDoc& doc = w.doc;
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

TEST_F(SaveLoadTest, ADamagedFileIsRefusedAndTheFreshGameStays) {
    ArrangeAGame();
    std::ofstream(file) << "Das ist kein Spielstand\r\n";
    w.Frame().Run(EBefehl::Load);
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{"Die Datei für diesen Spielstand konnte leider nicht geöffnet "
                                   "werden.\n\nMögliche Ursache hierfür könnte sein, daß\n\n- es "
                                   "sich um einen Spielstand einer älteren Version von Kontorix "
                                   "handelt oder\n- die Datei beschädigt ist"});
    ExpectAFreshGame();
}

TEST_F(SaveLoadTest, CancellingTheFileChoiceSavesNothingAndLoadsNothing) {
    ArrangeAGame();
    const auto arranged = w.GameState();
    file.clear();
    w.Frame().Run(EBefehl::Save);
    EXPECT_EQ(w.GameState(), arranged);
    EXPECT_EQ(w.Frame().windowTitle(), "Neues Spiel - Kontorix");
    // Loading gives up the game before the file is chosen; the fresh game stays.
    w.Frame().Run(EBefehl::Load);
    EXPECT_TRUE(w.answers.seen.empty());
    ExpectAFreshGame();
}

} // namespace
