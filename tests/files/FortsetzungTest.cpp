/*
 * Tests the autosave in CFortsetzung, which writes a game file and a log file into one folder and
 * reads them back into a CFortsetzungsstand. The fixture plays a short game whose state agrees
 * with its logged events. Readback should return the saved lines, the title and only the current
 * game's events. A log that does not match the game, or a missing log, gives an empty log and no
 * error. Damaged files are refused with kLoadMessage and a reason, can be moved aside for
 * inspection, and a failed write leaves the previous autosave untouched.
 */
#include "files/Fortsetzung.h"

#include "TestPaths.h"
#include "Testordner.h"
#include "core/KontorixDoc.h"
#include "core/texts/Dateien.h"
#include "files/Konfiguration.h"
#include "files/Protokolldatei.h"
#include "files/Spielstand.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A game under way with a log: a new game, a roll and a purchase, named after its file.
class AutosaveFiles : public ::testing::Test {
protected:
    // The folder member is declared before doc and autosave, so it exists before the autosave path
    // inside it is formed.
    AutosaveFiles() : doc(CDokumentStart{{}, {}, kGerman, true, 12345}), autosave(folder / "kept") {
        OpenDocument(doc);
        doc.log.SwitchOn(true);
        doc.title = "Partie 1";
        doc.log.Add({.kind = EEreignis::NewGame, .cash = {1, 2, 3, 4}});
        doc.log.Add({.kind = EEreignis::Roll, .player = 0, .die1 = 2, .die2 = 5});
        doc.fields[1].owner = 0;
        // The deduction equals the purchase's logged amount of 1200, so the game state agrees with
        // its log.
        doc.players[0].cash -= 1200;
        doc.log.Add({.kind = EEreignis::Purchase,
                     .player = 0,
                     .field = 1,
                     .amount = 1200,
                     .text = {},
                     .cash = {-1200, 0, 0, 0}});
        // Position 7 is the sum of the logged dice, 2 and 5.
        doc.players[0].position = 7;
    }

    // Returns what was read and passes the success or failure out through result.
    CFortsetzungsstand Read(CDateiErgebnis& result) const {
        CFortsetzungsstand kept;
        result = autosave.Read(kept);
        return kept;
    }

    CTestordner folder;
    CKontorixDoc doc;
    CFortsetzung autosave;
};

TEST_F(AutosaveFiles, TheGameItsTitleAndItsLogReadBack) {
    // Events of an earlier game in the same run are no part of this one.
    std::vector<CEreignis> earlier = {{.kind = EEreignis::NewGame},
                                      {.kind = EEreignis::Win, .turn = 9, .player = 2}};
    // Only running may come back from Read; the earlier game's two events put in front of it must
    // be left out.
    std::vector<CEreignis> running = doc.log.Records();
    earlier.insert(earlier.end(), running.begin(), running.end());
    doc.log.Restore(earlier);

    ASSERT_FALSE(autosave.Exists());
    ASSERT_TRUE(autosave.Write(doc));
    EXPECT_TRUE(autosave.Exists());
    // The game is a saved game as the save command writes it.
    std::vector<std::string> lines;
    // The game part must be a normal saved game, readable by ReadSavedGame and equal to
    // SavedGameLines.
    ASSERT_TRUE(ReadSavedGame(autosave.GameFile(), lines));
    EXPECT_EQ(lines, SavedGameLines(doc));

    CDateiErgebnis result;
    const CFortsetzungsstand kept = Read(result);
    ASSERT_TRUE(result) << result.reason;
    EXPECT_EQ(kept.lines, SavedGameLines(doc));
    EXPECT_EQ(kept.title, "Partie 1");
    EXPECT_EQ(kept.log, running);
}

TEST_F(AutosaveFiles, ALogOfAnotherStateOfTheGameIsLeftOut) {
    ASSERT_TRUE(autosave.Write(doc));
    const std::string oldLog = ReadBytes(autosave.LogFile());
    // Stopped between the two files: the game is newer than its log.
    doc.players[0].cash += 500;
    ASSERT_TRUE(autosave.Write(doc));
    // The older log over the newer game copies a stop between the two writes. Read still succeeds,
    // but it drops the mismatched log.
    WriteBytes(autosave.LogFile(), oldLog);

    CDateiErgebnis result;
    const CFortsetzungsstand kept = Read(result);
    ASSERT_TRUE(result) << result.reason;
    EXPECT_EQ(kept.lines, SavedGameLines(doc));
    EXPECT_TRUE(kept.log.empty());
}

TEST_F(AutosaveFiles, AGameWithoutItsLogGoesOnWithoutEarlierEvents) {
    ASSERT_TRUE(autosave.Write(doc));
    // A missing log is no error: the game goes on with an empty log.
    fs::remove(autosave.LogFile());
    CDateiErgebnis result;
    const CFortsetzungsstand kept = Read(result);
    ASSERT_TRUE(result) << result.reason;
    EXPECT_EQ(kept.lines, SavedGameLines(doc));
    EXPECT_TRUE(kept.log.empty());
}

// Each case damages the files after a good write; why is a piece that the failure reason must
// contain.
struct CBeschaedigt {
    const char* what;
    std::function<void(const CFortsetzung&)> damage;
    const char* why;
};

class DamagedAutosave : public AutosaveFiles, public ::testing::WithParamInterface<CBeschaedigt> {};

// Keeps the newline. With no newline in the text, npos + 1 wraps to 0 and the result is empty.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n') + 1);
}

TEST_P(DamagedAutosave, IsRefusedWithTheLoadMessageAndMovedAside) {
    ASSERT_TRUE(autosave.Write(doc));
    GetParam().damage(autosave);
    const std::string damagedGame = ReadBytes(autosave.GameFile());

    CDateiErgebnis result;
    Read(result);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, kLoadMessage);
    EXPECT_NE(result.reason.find(GetParam().why), std::string::npos) << result.reason;

    // Moving aside must take both files away so that nothing is offered at the next start. The
    // game's damaged bytes are kept beside it.
    const fs::path aside = autosave.MoveAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_FALSE(autosave.Exists()) << "offered again at the next start";
    EXPECT_EQ(aside.parent_path(), autosave.Folder());
    EXPECT_EQ(ReadBytes(aside), damagedGame) << "kept to be looked at";
    EXPECT_FALSE(fs::exists(autosave.LogFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedAutosave,
    ::testing::Values(
        CBeschaedigt{"GameCutOff",
                     [](const CFortsetzung& a) {
                         // A truncated save from the test corpus replaces the game file; the
                         // reason must name autosave.kxs.
                         fs::copy_file(KONTORIX_SOURCE_DIR
                                       "/fuzz/corpus/spielstand/trunc-bytes.kxs",
                                       a.GameFile(), fs::copy_options::overwrite_existing);
                     },
                     "autosave.kxs"},
        CBeschaedigt{"LogLineBroken",
                     [](const CFortsetzung& a) {
                         WriteBytes(a.LogFile(), ReadBytes(a.LogFile()) + "{\"game\": 1, \"tu\n");
                     },
                     "line 5"},
        CBeschaedigt{"LogWithoutItsHead",
                     [](const CFortsetzung& a) {
                         const std::string log = ReadBytes(a.LogFile());
                         WriteBytes(a.LogFile(), log.substr(FirstLine(log).size()));
                     },
                     "line 1"},
        CBeschaedigt{"LogNamesAFieldTheGameHasNot",
                     [](const CFortsetzung& a) {
                         const std::string log = ReadBytes(a.LogFile());
                         // An event naming a field number the game does not have must be refused
                         // with "no such field".
                         WriteBytes(a.LogFile(),
                                    log + "{\"game\": 1, \"turn\": 1, \"kind\": \"shop_sold\", "
                                          "\"player\": 0, \"field\": 41, \"price\": 5}\n");
                     },
                     "no such field"}),
    [](const auto& row) { return std::string(row.param.what); });

// Two moves in quick succession must not reuse a name: the set holds two distinct, existing files.
TEST_F(AutosaveFiles, TwoDamagedAutosavesInOneSecondAreBothKept) {
    std::set<fs::path> aside;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(autosave.Write(doc));
        aside.insert(autosave.MoveAside());
    }
    EXPECT_EQ(aside.size(), 2u);
    for (const fs::path& path : aside)
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
}

TEST_F(AutosaveFiles, RemovedItLeavesNothingToOffer) {
    ASSERT_TRUE(autosave.Write(doc));
    EXPECT_TRUE(autosave.Remove());
    EXPECT_FALSE(autosave.Exists());
    // Removing deletes both files, so the folder is left empty.
    EXPECT_TRUE(fs::is_empty(autosave.Folder()));
}

TEST_F(AutosaveFiles, AFolderThatCannotBeWrittenKeepsTheLastAutosave) {
    ASSERT_TRUE(autosave.Write(doc));
    const std::string before = ReadBytes(autosave.GameFile());
    doc.players[0].cash += 500;
    // While the folder is write-protected, the write must fail with kSaveMessage, and the previous
    // game file stays byte for byte.
    const CSchreibschutz readOnly(autosave.Folder());
    EXPECT_EQ(readOnly.Run([&] { return autosave.Write(doc).message; }), kSaveMessage);
    EXPECT_EQ(ReadBytes(autosave.GameFile()), before);
}

} // namespace
