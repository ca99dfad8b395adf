/*
 * Checks that settings written with Save come back through Load, and that a name no typed accessor
 * knows survives a load and save round trip. It also checks that damaged, out-of-range or missing
 * values give the default the caller passes in. The usual order is: set values, Save to a path,
 * Load into a fresh object, then query with a default and, for numbers, a range. Each test gets
 * its own folder under the system temporary directory, named after the running test. The fixture
 * empties that folder before and after each test, so no file from another test or an earlier run
 * is read.
 */
#include "files/Programmeinstellungen.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ProgrammeinstellungenTest : public ::testing::Test {
protected:
    // The test's own name goes into the folder name, so tests never share a settings file;
    // remove_all first clears what an aborted earlier run may have left.
    ProgrammeinstellungenTest()
        : folder(fs::temp_directory_path() /
                 ("kontorix-conf-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        fs::remove_all(folder);
    }
    ~ProgrammeinstellungenTest() override { fs::remove_all(folder); }

    // Only a path is built here. Tests that write the file with ofstream create the folder
    // themselves, while Save is expected to create a missing folder on its own.
    fs::path File() const { return folder / CProgrammeinstellungen::kFileName; }

    fs::path folder;
};

// "future" is never read through a typed accessor before the second Save, yet it must still be
// there afterwards. So Load keeps every name=value pair it finds, not only the known ones.
TEST_F(ProgrammeinstellungenTest, ValuesReadBackAndUnknownNamesAreKept) {
    CProgrammeinstellungen written;
    written.SetNumber("speed", 2);
    written.SetText("future", "kept as it was");
    ASSERT_TRUE(written.Save(File()));

    CProgrammeinstellungen read;
    read.Load(File());
    // Number takes the name, the default, the lowest and the highest accepted value, in that
    // order.
    EXPECT_EQ(read.Number("speed", 0, 0, 2), 2);
    EXPECT_EQ(read.Text("future"), "kept as it was");
    ASSERT_TRUE(read.Save(File()));
    CProgrammeinstellungen again;
    again.Load(File());
    EXPECT_EQ(again.Text("future"), "kept as it was");
}

// Each line fails differently. speed=7 lies above the range 0..2, volume=loud is not a number, and
// "width= 5" with a leading space is refused. The line without '=' and the one without a name must
// be skipped without harming the lines around them.
TEST_F(ProgrammeinstellungenTest, DamagedValuesFallBack) {
    fs::create_directories(folder);
    std::ofstream(File()) << "speed=7\r\nvolume=loud\r\nnoequals\r\n=3\r\nwidth= 5\r\n";
    CProgrammeinstellungen s;
    s.Load(File());
    EXPECT_EQ(s.Number("speed", 1, 0, 2), 1);
    EXPECT_EQ(s.Number("volume", 80, 0, 100), 80);
    EXPECT_EQ(s.Number("width", 9, 0, 100), 9);
    EXPECT_EQ(s.Number("missing", 4, 0, 9), 4);
}

// Loading from a path that does not exist leaves the object empty, so every accessor answers with
// its default.
TEST_F(ProgrammeinstellungenTest, AMissingFileGivesTheDefaults) {
    CProgrammeinstellungen s;
    s.Load(File());
    EXPECT_EQ(s.Number("speed", 0, 0, 2), 0);
    EXPECT_EQ(s.Text("name", "x"), "x");
}

// The folder's parent is an ordinary file, so the folder cannot be created; Save reports this by
// returning false.
TEST_F(ProgrammeinstellungenTest, AFolderThatCannotBeCreatedIsReportedAsFailure) {
    fs::create_directories(folder);
    std::ofstream(folder / "plain-file") << "x";
    CProgrammeinstellungen s;
    s.SetNumber("speed", 1);
    EXPECT_FALSE(s.Save(folder / "plain-file" / CProgrammeinstellungen::kFileName));
}

// Before any load both volumes read 100. Values outside 0..100 in the file give the default back,
// while the setters clamp instead: 250 becomes 100 and -20 becomes 0.
TEST_F(ProgrammeinstellungenTest, VolumesReadBackFullByDefaultAndDamagedOnesFallBack) {
    CProgrammeinstellungen fresh;
    EXPECT_EQ(fresh.SoundVolume(), 100);
    EXPECT_EQ(fresh.MusicVolume(), 100);

    CProgrammeinstellungen written;
    written.SetSoundVolume(35);
    written.SetMusicVolume(0);
    ASSERT_TRUE(written.Save(File()));
    CProgrammeinstellungen read;
    read.Load(File());
    EXPECT_EQ(read.SoundVolume(), 35);
    EXPECT_EQ(read.MusicVolume(), 0);

    // The folder exists from the Save above; ofstream truncates the file and replaces its contents
    // with the two damaged lines.
    std::ofstream(File()) << "soundVolume=101\r\nmusicVolume=-1\r\n";
    CProgrammeinstellungen damaged;
    damaged.Load(File());
    EXPECT_EQ(damaged.SoundVolume(), 100);
    EXPECT_EQ(damaged.MusicVolume(), 100);

    CProgrammeinstellungen clamped;
    clamped.SetSoundVolume(250);
    clamped.SetMusicVolume(-20);
    EXPECT_EQ(clamped.SoundVolume(), 100);
    EXPECT_EQ(clamped.MusicVolume(), 0);
}

} // namespace

namespace {

// Only players 1 and 2 get a strength, so players 0 and 3 must come out Normal. Each player's
// index is set to its position before ApplyComputerStrengths runs on the default-constructed
// array.
TEST_F(ProgrammeinstellungenTest, ComputerStrengthsReadBackPerPlayer) {
    CProgrammeinstellungen written;
    written.SetComputerStrength(1, EStaerke::Stark);
    written.SetComputerStrength(2, EStaerke::Leicht);
    written.SetThinkMs(40);
    ASSERT_TRUE(written.Save(File()));

    CProgrammeinstellungen read;
    read.Load(File());
    std::array<CSpieler, kPlayerCount> players;
    for (int i = 0; i < kPlayerCount; ++i)
        players[i].index = i;
    read.ApplyComputerStrengths(players);
    EXPECT_EQ(players[0].strength, EStaerke::Normal) << "a missing value is normal";
    EXPECT_EQ(players[1].strength, EStaerke::Stark);
    EXPECT_EQ(players[2].strength, EStaerke::Leicht);
    EXPECT_EQ(players[3].strength, EStaerke::Normal);
    EXPECT_EQ(read.ThinkMs(), 40);
}

// 7 and -1 lie outside the strength values and "strong" is not a number, so all three read as
// Normal. thinkMs=0 is refused as well and gives kDefaultThinkMs, so zero is not an accepted think
// time.
TEST_F(ProgrammeinstellungenTest, DamagedStrengthsFallBackToNormal) {
    fs::create_directories(folder);
    // Binary mode writes "\r\n" exactly as given on every platform.
    std::ofstream(File().string(), std::ios::binary)
        << "computerStrength1=7\r\ncomputerStrength2=-1\r\ncomputerStrength3=strong\r\n"
           "thinkMs=0\r\n";
    CProgrammeinstellungen read;
    read.Load(File());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.ComputerStrength(i), EStaerke::Normal) << "player " << i + 1;
    EXPECT_EQ(read.ThinkMs(), CProgrammeinstellungen::kDefaultThinkMs);
}

} // namespace

// RememberGame puts a name in front, drops an earlier copy of it and keeps at most five. After six
// names the list is 6,5,4,3,2, with 1 already dropped; the second /b/3.kxs then moves from fourth
// place to first. GameFolder is the folder of the newest entry, here /b.
TEST_F(ProgrammeinstellungenTest, RecentGamesKeepTheLastFiveNewestFirstEachOnce) {
    CProgrammeinstellungen s;
    EXPECT_TRUE(s.RecentGames().empty());
    // With no game remembered, GameFolder is an empty path.
    EXPECT_EQ(s.GameFolder(), fs::path());
    for (const char* name :
         {"/a/1.kxs", "/a/2.kxs", "/b/3.kxs", "/a/4.kxs", "/a/5.kxs", "/a/6.kxs", "/b/3.kxs"})
        s.RememberGame(name);
    // A line break would end the line the name is stored in: such a name is not kept.
    s.RememberGame("/a/zwei\nZeilen.kxs");
    ASSERT_TRUE(s.Save(File()));

    CProgrammeinstellungen read;
    read.Load(File());
    EXPECT_EQ(read.RecentGames(),
              (std::vector<fs::path>{"/b/3.kxs", "/a/6.kxs", "/a/5.kxs", "/a/4.kxs", "/a/2.kxs"}));
    EXPECT_EQ(read.GameFolder(), fs::path("/b"));
}

// The colours page's choices survive a restart; anything but 0 or 1 gives the game's own look.
TEST_F(ProgrammeinstellungenTest, TheLookReadsBackAndDamagedValuesGiveTheGamesOwnLook) {
    // The loop below reuses the restarted document, which still holds ColourBlindSafe and true. So
    // a damaged value must actively reset the palette to Game and the panel to false, not just
    // leave the fields alone.
    CKontorixDoc chosen;
    chosen.palette = EPalette::ColourBlindSafe;
    chosen.highContrastPanel = true;
    CProgrammeinstellungen written;
    written.StoreLook(chosen);
    ASSERT_TRUE(written.Save(File()));
    CProgrammeinstellungen read;
    read.Load(File());
    CKontorixDoc restarted;
    read.ApplyLook(restarted);
    EXPECT_EQ(restarted.palette, EPalette::ColourBlindSafe);
    EXPECT_TRUE(restarted.highContrastPanel);

    // 2 and -1 are outside 0..1, while "yes" and an empty value are not numbers; each case is
    // refused.
    for (const char* damaged : {"colourBlindSafe=2\r\nhighContrastPanel=yes\r\n",
                                "colourBlindSafe=-1\r\nhighContrastPanel=\r\n"}) {
        std::ofstream(File().string(), std::ios::binary) << damaged;
        CProgrammeinstellungen again;
        again.Load(File());
        again.ApplyLook(restarted);
        EXPECT_EQ(restarted.palette, EPalette::Game) << damaged;
        EXPECT_FALSE(restarted.highContrastPanel) << damaged;
    }
}
