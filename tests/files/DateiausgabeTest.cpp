#include "files/Dateiausgabe.h"

#include "Testordner.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(TemporaryNameTest, IsAHiddenFileBesideTheTargetAndNewOnEveryCall) {
    const std::filesystem::path target = "/home/anna/.config/kontorix/Kontorix32.ini";
    const auto first = TemporaryName(target);
    const auto second = TemporaryName(target);
    EXPECT_NE(first, second);
    for (const auto& name : {first, second}) {
        EXPECT_EQ(name.parent_path(), target.parent_path());
        const std::string file = name.filename().string();
        EXPECT_EQ(file.rfind(".Kontorix32.ini.", 0), 0u) << file;
        EXPECT_EQ(file.substr(file.size() - 4), ".tmp") << file;
    }
}

// Saves from several threads at once, say the high scores while the settings are written.
TEST(TemporaryNameTest, ThreadsAskingAtOnceGetNamesOfTheirOwn) {
    constexpr int kThreads = 8;
    constexpr int kNames = 200;
    std::vector<std::vector<std::filesystem::path>> names(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&names, t] {
            for (int i = 0; i < kNames; ++i)
                names[t].push_back(TemporaryName("Kontorix32.rng"));
        });
    for (auto& thread : threads)
        thread.join();
    std::set<std::filesystem::path> distinct;
    for (const auto& list : names)
        distinct.insert(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kNames));
}

// A save killed in the middle leaves its temporary file; the next write in the folder clears
// what is clearly left over and nothing that may be a save in progress or someone else's.
TEST(WriteFileAtomicallyTest, RemovesStaleTemporaryFilesOfItsOwnNaming) {
    CTestordner folder;
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::vector<std::string> stale = {".Partie.kxs.1234-5678-0.tmp",
                                            ".Kontorix32.ini.99-1-12.tmp"};
    const std::vector<std::string> kept = {".Partie.kxs.1-2-3.tmp", // young: maybe in progress
                                           ".Partie.kxs.tmp", ".notes.1-2.tmp", "a.1-2-3.tmp",
                                           ".x.1-2-3.tmp.bak"};
    for (const auto& name : stale) {
        WriteBytes(folder / name, "half");
        std::filesystem::last_write_time(folder / name, old);
    }
    for (const auto& name : kept) {
        WriteBytes(folder / name, "other");
        if (name != kept.front())
            std::filesystem::last_write_time(folder / name, old);
    }
    ASSERT_TRUE(WriteFileAtomically(folder / "Rangliste.rng", "x\r\n"));
    auto names = folder.Names();
    std::sort(names.begin(), names.end());
    auto expected = kept;
    expected.push_back("Rangliste.rng");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST(WriteFileAtomicallyTest, AReplacedFileKeepsItsPermissions) {
    CTestordner folder;
    const auto file = folder / "Partie.kxs";
    WriteBytes(file, "alt");
    namespace fs = std::filesystem;
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::others_read}) {
        fs::permissions(file, mode);
        ASSERT_TRUE(WriteFileAtomically(file, "neu"));
        EXPECT_EQ(fs::status(file).permissions(), mode);
        EXPECT_EQ(ReadBytes(file), "neu");
    }
}

// The link stays a link; what it points to gets the content, also through a relative link
// and a link to a link.
TEST(WriteFileAtomicallyTest, SavingOverASymbolicLinkWritesToItsTarget) {
    CTestordner folder;
    namespace fs = std::filesystem;
    fs::create_directory(folder / "Spiele");
    WriteBytes(folder / "Spiele" / "echt.kxs", "alt");
    fs::create_symlink("Spiele/echt.kxs", folder / "verweis.kxs");
    fs::create_symlink(folder / "verweis.kxs", folder / "zweiter.kxs");
    ASSERT_TRUE(WriteFileAtomically(folder / "verweis.kxs", "eins"));
    EXPECT_TRUE(fs::is_symlink(folder / "verweis.kxs"));
    EXPECT_EQ(ReadBytes(folder / "Spiele" / "echt.kxs"), "eins");
    ASSERT_TRUE(WriteFileAtomically(folder / "zweiter.kxs", "zwei"));
    EXPECT_TRUE(fs::is_symlink(folder / "zweiter.kxs"));
    EXPECT_EQ(ReadBytes(folder / "Spiele" / "echt.kxs"), "zwei");
    // A link to a file not there yet: the file is made where it points.
    fs::create_symlink("Spiele/neu.kxs", folder / "neu.kxs");
    ASSERT_TRUE(WriteFileAtomically(folder / "neu.kxs", "drei"));
    EXPECT_TRUE(fs::is_symlink(folder / "neu.kxs"));
    EXPECT_EQ(ReadBytes(folder / "Spiele" / "neu.kxs"), "drei");
}

} // namespace
