/*
 * Tests how data files are located: FindFile with a document's data folders, the caching finder
 * CDateisuche, FindPicture for a game language, and the name PictureVariant builds. The fixture
 * makes a temporary root with a data folder holding two files and a "here" folder that becomes the
 * current folder, and it undoes both when the test ends. The cache tests move a hand-driven clock
 * in steps equal to the finder's one-second recheck interval. This shows when a cached answer
 * still stands and when the disk is looked at again. Table-driven suites list the files present
 * and the path expected.
 */
#include "files/Dateisuche.h"

#include "core/KontorixDoc.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// A data folder with the shipped files, and a current folder of its own.
class DateisucheTest : public ::testing::Test {
protected:
    // The root folder carries the running test's name, so each test gets a folder of its own.
    DateisucheTest()
        : root(fs::temp_directory_path() /
               ("kontorix-find-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          previous(fs::current_path()) {
        // Clears whatever a previous run left behind before the folders are made again.
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "here");
        Touch(root / "data" / "Fragen.kxf");
        Touch(root / "data" / "Post.txt");
        // With "here" as the current folder, a name found there comes back as a bare relative
        // path.
        fs::current_path(root / "here");
    }
    ~DateisucheTest() override {
        // The old current folder is restored first, so the process is not left inside a folder
        // that remove_all then deletes.
        fs::current_path(previous);
        fs::remove_all(root);
    }

    // Only the file's existence matters to the searches; the content is a short line with a CRLF
    // ending.
    static void Touch(const fs::path& path) { std::ofstream(path) << "x\r\n"; }
    fs::path Find(const std::string& name) const {
        // Builds a document whose data folders include root/data and searches through its
        // dataDirs.
        CKontorixDoc doc(CDokumentStart{{}, {root / "data"}, kGerman, true, 1});
        return FindFile(doc.dataDirs, name);
    }

    fs::path root;
    fs::path previous;
};

TEST_F(DateisucheTest, AShippedFileIsFoundInTheDataFolder) {
    EXPECT_EQ(Find("Post.txt"), root / "data" / "Post.txt");
}

TEST_F(DateisucheTest, TheCurrentFolderComesFirst) {
    Touch(root / "here" / "Post.txt");
    // A hit in the current folder beats the data folder and is given as the bare name, not as an
    // absolute path.
    EXPECT_EQ(Find("Post.txt"), fs::path("Post.txt"));
}

TEST_F(DateisucheTest, NamesMatchWhateverTheirCase) {
    EXPECT_EQ(Find("fragen.kxf"), root / "data" / "Fragen.kxf");
}

TEST_F(DateisucheTest, AWindowsPathFallsBackToItsFileName) {
    // The whole backslash path is reduced to its last part, which is then matched regardless of
    // case.
    EXPECT_EQ(Find("C:\\Spiele\\Kontorix\\FRAGEN.KXF"), root / "data" / "Fragen.kxf");
}

TEST_F(DateisucheTest, APathWithAFolderIsTakenAsItStands) {
    // A name with a folder part is returned unchanged, without any search, even though nothing
    // exists there.
    EXPECT_EQ(Find("/elsewhere/Post.txt"), fs::path("/elsewhere/Post.txt"));
}

TEST_F(DateisucheTest, AMissingFileKeepsItsName) {
    // Found nowhere, the name comes back exactly as it was asked for.
    EXPECT_EQ(Find("Unbekannt.kxf"), fs::path("Unbekannt.kxf"));
}

// The finder remembers, with a clock the test moves by hand.
class DateisucheCacheTest : public DateisucheTest {
protected:
    // Hides the base Find so every lookup goes through the same finder and shares its cache.
    const fs::path& Find(const std::string& name) { return finder.Find({root / "data"}, name); }
    // One second is exactly the recheck interval given to the finder below, so one call makes the
    // next lookup recheck.
    void WaitForRecheck() { now += std::chrono::seconds(1); }

    // Starts at the clock's epoch and changes only through WaitForRecheck. It is declared before
    // finder, whose lambda reads it on each call.
    std::chrono::steady_clock::time_point now;
    CDateisuche finder{std::chrono::seconds(1), [this] { return now; }};
};

TEST_F(DateisucheCacheTest, AFileNewInTheCurrentFolderIsFoundAtTheNextRecheck) {
    EXPECT_EQ(Find("Post.txt"), root / "data" / "Post.txt");
    Touch(root / "here" / "Post.txt");
    // Within the interval the cached data-folder answer stands, although the current folder now
    // holds a file that would win.
    EXPECT_EQ(Find("Post.txt"), root / "data" / "Post.txt") << "looked for before the recheck";
    WaitForRecheck();
    EXPECT_EQ(Find("Post.txt"), fs::path("Post.txt"));
}

TEST_F(DateisucheCacheTest, AFileFoundNowhereIsFoundOnceItAppears) {
    // A miss is cached too, and a later file whose name differs only in case is still found after
    // the recheck.
    EXPECT_EQ(Find("Neu.kxf"), fs::path("Neu.kxf"));
    Touch(root / "data" / "neu.KXF");
    WaitForRecheck();
    EXPECT_EQ(Find("Neu.kxf"), root / "data" / "neu.KXF");
}

// Paths under the test's root folder; a bare name stands for itself (the current folder, or
// found nowhere).
struct CEntfernt {
    const char* name;
    std::vector<const char*> added;
    const char* removed;
    const char* before;
    const char* after;
};

class DateisucheRemovedTest : public DateisucheCacheTest,
                              public ::testing::WithParamInterface<CEntfernt> {
protected:
    fs::path Expected(const char* path) const {
        // A path with a folder part lies under root; a bare name stays bare, because
        // found-in-current-folder and found-nowhere results both come back as bare names.
        return fs::path(path).has_parent_path() ? root / path : fs::path(path);
    }
};

// At once, without waiting for the recheck.
TEST_P(DateisucheRemovedTest, ARemovedFileIsNotReturned) {
    const CEntfernt& row = GetParam();
    for (const char* file : row.added)
        Touch(root / file);
    EXPECT_EQ(Find(row.name), Expected(row.before));
    // No WaitForRecheck here: the very next lookup must notice that the cached file is gone. In
    // the third row the current folder's Eigene.kxf wins at first; once it is removed,
    // data/eigene.kxf is returned.
    fs::remove(root / row.removed);
    EXPECT_EQ(Find(row.name), Expected(row.after));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DateisucheRemovedTest,
    ::testing::Values(CEntfernt{"Post.txt", {}, "data/Post.txt", "data/Post.txt", "Post.txt"},
                      CEntfernt{
                          "fragen.kxf", {}, "data/Fragen.kxf", "data/Fragen.kxf", "fragen.kxf"},
                      CEntfernt{"Eigene.kxf",
                                {"here/Eigene.kxf", "data/eigene.kxf"},
                                "here/Eigene.kxf",
                                "Eigene.kxf",
                                "data/eigene.kxf"}));

// Another list of data folders gets its own search at once instead of the cached answer for
// root/data.
TEST_F(DateisucheCacheTest, OtherDataFoldersAreSearchedAtOnce) {
    fs::create_directories(root / "other");
    Touch(root / "other" / "Post.txt");
    EXPECT_EQ(Find("Post.txt"), root / "data" / "Post.txt");
    EXPECT_EQ(finder.Find({root / "other"}, "Post.txt"), root / "other" / "Post.txt");
}

// Which picture a game in one language reads for a name. Paths as in CEntfernt.
struct PictureSearch {
    int languageBase;
    const char* name;
    std::vector<const char*> present;
    const char* found;
};

class FindPictureTest : public DateisucheTest,
                        public ::testing::WithParamInterface<PictureSearch> {};

TEST_P(FindPictureTest, FindsThePictureOfTheLanguage) {
    const PictureSearch& row = GetParam();
    for (const char* file : row.present) {
        fs::create_directories((root / file).parent_path());
        Touch(root / file);
    }
    CKontorixDoc doc(CDokumentStart{{}, {root / "data"}, kGerman, true, 1});
    // Expected paths starting with "data/" lie under root; others such as "Brett2.bmp",
    // "en/Brett2.bmp" or an absolute path are compared as written.
    const fs::path expected =
        std::string_view(row.found).starts_with("data/") ? root / row.found : fs::path(row.found);
    EXPECT_EQ(FindPicture(doc.dataDirs, row.name, row.languageBase), expected);
}

// In English, the Brett2, Brett9, Brett10 and Brett1 names and their variants are looked up in
// data/en first. Brett11, Feld01, other names and paths with a folder are not. In the current
// folder, en/Brett2.bmp is preferred in English.
INSTANTIATE_TEST_SUITE_P(
    Files, FindPictureTest,
    ::testing::Values(
        // The shipped boards of each language.
        PictureSearch{
            kGerman, "Brett2.bmp", {"data/Brett2.bmp", "data/en/Brett2.bmp"}, "data/Brett2.bmp"},
        PictureSearch{kEnglish,
                      "Brett2.bmp",
                      {"data/Brett2.bmp", "data/en/Brett2.bmp"},
                      "data/en/Brett2.bmp"},
        PictureSearch{kEnglish,
                      "Brett9.bmp",
                      {"data/Brett9.bmp", "data/en/Brett9.bmp"},
                      "data/en/Brett9.bmp"},
        // Without an English board the German one is better than none.
        PictureSearch{kEnglish, "Brett2.bmp", {"data/Brett2.bmp"}, "data/Brett2.bmp"},
        // A board of the player's own in the current folder comes first in English too.
        PictureSearch{
            kEnglish, "Brett2.bmp", {"here/Brett2.bmp", "data/en/Brett2.bmp"}, "Brett2.bmp"},
        PictureSearch{
            kEnglish, "Brett2.bmp", {"here/en/Brett2.bmp", "data/en/Brett2.bmp"}, "en/Brett2.bmp"},
        // Only the shipped boards have English versions: other names are never redirected.
        PictureSearch{kEnglish,
                      "Mein Brett.bmp",
                      {"data/Mein Brett.bmp", "data/en/Mein Brett.bmp"},
                      "data/Mein Brett.bmp"},
        PictureSearch{
            kEnglish, "Feld01.bmp", {"data/Feld01.bmp", "data/en/Feld01.bmp"}, "data/Feld01.bmp"},
        PictureSearch{kEnglish,
                      "Brett11.bmp",
                      {"data/Brett11.bmp", "data/en/Brett11.bmp"},
                      "data/Brett11.bmp"},
        PictureSearch{
            kEnglish, "/elsewhere/Brett2.bmp", {"data/en/Brett2.bmp"}, "/elsewhere/Brett2.bmp"},
        // The boards' sharp and colour-blind-safe variants carry words too.
        PictureSearch{kEnglish,
                      "Brett10-safe@2x.png",
                      {"data/Brett10-safe@2x.png", "data/en/Brett10-safe@2x.png"},
                      "data/en/Brett10-safe@2x.png"},
        PictureSearch{kEnglish,
                      "Brett1@2x.png",
                      {"data/Brett1@2x.png", "data/en/Brett1@2x.png"},
                      "data/en/Brett1@2x.png"},
        PictureSearch{kEnglish,
                      "Feld01@2x.png",
                      {"data/Feld01@2x.png", "data/en/Feld01@2x.png"},
                      "data/Feld01@2x.png"}));

// The last extension, whatever its case, is replaced by .png; "-safe" goes before "@2x" and the
// folder part is kept, so "my.board.bmp" keeps its inner dot.
TEST(PictureVariantTest, NamesEachVariantAsAPng) {
    const struct {
        const char* name;
        bool safe;
        bool doubled;
        const char* variant;
    } cases[] = {
        {"Brett10.bmp", false, true, "Brett10@2x.png"},
        {"Brett10.bmp", true, true, "Brett10-safe@2x.png"},
        {"Brett1.bmp", true, false, "Brett1-safe.png"},
        {"Spieler3.bmp", false, false, "Spieler3.png"},
        {"my.board.bmp", false, true, "my.board@2x.png"},
        {"pictures/Mies1.BMP", false, true, "pictures/Mies1@2x.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureVariant(c.name, c.safe, c.doubled), c.variant) << c.name;
}

} // namespace
