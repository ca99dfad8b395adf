/*
 * Tests the engine's autosave. Once a folder is kept, each played turn writes the game's saved
 * lines and its running log there. A second engine pointed at the same folder can preview the kept
 * game without changing its own document, then continue it. Winning, giving up or loading another
 * game removes the autosave. The fixture makes a randomly named temporary folder for each test,
 * removes it afterwards, and collects every write trouble reported through the callback. Reading a
 * damaged or absent autosave fails without touching the running game, and a failed write is
 * reported once for each stretch of failure.
 */
#include "files/Fortsetzung.h"

#include "Skript.h"
#include "TestPaths.h"
#include "core/texts/Dateien.h"
#include "files/Spielstand.h"

#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// A folder of its own for one test.
class CTestFolder {
public:
    CTestFolder() {
        // Two random_device draws in the name make a clash between tests running at once unlikely;
        // the folder itself is not created here.
        std::random_device seed;
        m_path = fs::temp_directory_path() /
                 ("kontorix-autosave-" + std::to_string(seed()) + std::to_string(seed()));
    }
    ~CTestFolder() {
        std::error_code ec;
        // The error-code overload cannot throw from the destructor, and removing a folder that was
        // never made is not an error.
        fs::remove_all(m_path, ec);
    }
    // Not copyable, so only one object ever removes the folder.
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Player 1 against three computers, the log on, the autosave kept in a folder of the test.
class AutosaveTest : public CSpielTest {
protected:
    AutosaveTest() {
        doc.log.SwitchOn(true);
        for (int i = 1; i < kPlayerCount; ++i)
            Player(i).computer = true;
        // Troubles are collected rather than shown, so tests can count how often a failing write
        // is reported.
        engine.KeepAutosave(folder.Path() / "kontorix",
                            [this](const CDateiErgebnis& trouble) { troubles.push_back(trouble); });
    }

    // Turns played until the person has the turn again, the person buying what he can.
    void PlayRounds(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // Assigned anew each round, so an answer left unused does not carry over.
            ui.buyAnswers = {true, true};
            engine.Roll();
        }
    }

    CFortsetzungsstand Kept() {
        CFortsetzungsstand kept;
        // The test fails with the reason if the read fails, but the state is returned either way.
        const CDateiErgebnis read = engine.Autosave()->Read(kept);
        EXPECT_TRUE(read) << read.reason;
        return kept;
    }

    CTestFolder folder;
    std::vector<CDateiErgebnis> troubles;
};

TEST_F(AutosaveTest, EveryTurnEndsWithTheGameAndItsLogInTheAutosave) {
    EXPECT_FALSE(engine.Autosave()->Exists()) << "nothing before the first turn";
    for (int turn = 0; turn < 12; ++turn) {
        ui.buyAnswers = {true};
        engine.PlayTurn();
        const CFortsetzungsstand kept = Kept();
        // Checked after every turn, so the autosave must be written before each turn ends.
        ASSERT_EQ(kept.lines, SavedGameLines(doc)) << "turn " << turn;
        ASSERT_EQ(kept.log, doc.log.RunningGame()) << "turn " << turn;
    }
    EXPECT_TRUE(troubles.empty());
}

// The next start: a second program with the same folder continues where the first stopped.
TEST_F(AutosaveTest, AContinuedGameIsTheKeptOneWithItsLogAndNoHighScores) {
    PlayRounds(6);
    doc.title = "Partie 1";
    engine.WriteAutosave();
    const std::vector<std::string> lines = SavedGameLines(doc);
    const std::vector<CEreignis> log = doc.log.RunningGame();

    CSkriptOberflaeche nextUi;
    CKontorixDoc next(CDokumentStart{{}, {}, kGerman, true, 999});
    OpenDocument(next);
    next.log.SwitchOn(true);
    CSpielleitung nextEngine(next, nextUi);
    // The second engine gets the first engine's folder and no trouble callback.
    nextEngine.KeepAutosave(engine.Autosave()->Folder());
    const std::vector<std::string> fresh = SavedGameLines(next);
    CFortsetzungsstand kept;
    // The read fills a copy, which lets the test check that the next document stays untouched
    // until ContinueGame.
    CKontorixDoc preview = next;
    ASSERT_TRUE(nextEngine.ReadAutosave(kept, preview));
    EXPECT_EQ(SavedGameLines(preview), lines);
    EXPECT_EQ(preview.title, "Partie 1");
    EXPECT_EQ(SavedGameLines(next), fresh) << "only looked at";

    ASSERT_TRUE(nextEngine.ContinueGame(kept));
    EXPECT_EQ(SavedGameLines(next), lines);
    EXPECT_EQ(next.title, "Partie 1");
    EXPECT_EQ(next.log.Records(), log);
    EXPECT_TRUE(nextEngine.status.gameStarted);
    EXPECT_FALSE(nextEngine.UnsavedGame());
    EXPECT_EQ(nextUi.highScores, 0);
    EXPECT_TRUE(nextEngine.Autosave()->Exists()) << "kept again at once";

    // Turns count on from the kept ones.
    nextUi.buyAnswers = {true};
    nextEngine.PlayTurn();
    // The new turn's number is above the last kept one, so numbering goes on from the kept log.
    EXPECT_GT(next.log.Records().back().turn, log.back().turn);
    EXPECT_EQ(Kept().lines, SavedGameLines(next));
}

struct CEnde {
    const char* what;
    std::function<void(CSpielleitung&, CSkriptOberflaeche&)> end;
    int highScores;
};

class AutosaveEnd : public AutosaveTest, public ::testing::WithParamInterface<CEnde> {};

TEST_P(AutosaveEnd, AGameThatEndsOrIsGivenUpTakesItsAutosaveWithIt) {
    PlayRounds(2);
    ASSERT_TRUE(engine.Autosave()->Exists());
    GetParam().end(engine, ui);
    EXPECT_FALSE(engine.Autosave()->Exists());
    EXPECT_EQ(ui.highScores, GetParam().highScores);
}

// Winning shows the high scores once, while giving up and loading another game show none.
INSTANTIATE_TEST_SUITE_P(
    Ends, AutosaveEnd,
    ::testing::Values(
        CEnde{"Won", [](CSpielleitung& e, CSkriptOberflaeche&) { e.DeclareWinner(2); }, 1},
        CEnde{"GivenUp", [](CSpielleitung& e, CSkriptOberflaeche&) { e.AbortGame(); }, 0},
        CEnde{"AnotherLoaded",
              [](CSpielleitung& e, CSkriptOberflaeche& script) {
                  // LoadGame is given one yes answer for the question it asks.
                  script.yesNoAnswers = {true};
                  e.LoadGame(KONTORIX_SOURCE_DIR "/fuzz/corpus/spielstand/played-1.kxs");
              },
              0}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(AutosaveTest, AKeptGameTheRulesCannotPlayIsRefusedAndTheRunningGameStays) {
    PlayRounds(1);
    // A truncated game file over the kept one makes the read fail.
    fs::copy_file(KONTORIX_SOURCE_DIR "/fuzz/corpus/spielstand/trunc-500.kxs",
                  engine.Autosave()->GameFile(), fs::copy_options::overwrite_existing);
    const std::vector<std::string> running = SavedGameLines(doc);
    CFortsetzungsstand kept;
    CKontorixDoc preview = doc;
    const CDateiErgebnis read = engine.ReadAutosave(kept, preview);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.message, kLoadMessage);
    // rfind at position 0 tests whether the reason starts with the game file's name.
    EXPECT_EQ(read.reason.rfind(CFortsetzung::kGameFile, 0), 0u) << read.reason;
    EXPECT_EQ(SavedGameLines(doc), running);
}

TEST_F(AutosaveTest, WithoutAnAutosaveThereIsNothingToOffer) {
    CFortsetzungsstand kept;
    CKontorixDoc preview = doc;
    const CDateiErgebnis read = engine.ReadAutosave(kept, preview);
    EXPECT_FALSE(read);
    // Message 0, unlike the load message for a damaged file, means there is nothing to report.
    EXPECT_EQ(read.message, 0);
}

// A full disk or a folder that cannot be made: the game goes on, and the trouble is told once
// for as long as it lasts.
TEST_F(AutosaveTest, AWriteThatFailsIsToldOnceAndTheGameGoesOn) {
    fs::create_directories(folder.Path());
    {
        // A plain file at the folder's path makes every write fail.
        std::ofstream blocking(engine.Autosave()->Folder()); // a file where the folder belongs
    }
    PlayRounds(3);
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_EQ(troubles[0].message, kSaveMessage);
    EXPECT_TRUE(doc.log.Records().size() > 3) << "the game went on";

    // Removing the blocking file lets the next write succeed without a new report.
    fs::remove(engine.Autosave()->Folder());
    PlayRounds(1);
    EXPECT_TRUE(engine.Autosave()->Exists());
    EXPECT_EQ(troubles.size(), 1u);

    // A fresh failure after a success is reported again.
    fs::remove_all(engine.Autosave()->Folder());
    { std::ofstream blocking(engine.Autosave()->Folder()); }
    PlayRounds(2);
    EXPECT_EQ(troubles.size(), 2u) << "told again once it fails anew";
}

} // namespace
