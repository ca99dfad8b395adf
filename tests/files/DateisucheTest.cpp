#include "files/Dateisuche.h"

#include "core/KontorixDoc.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A data folder with the shipped files, and a current folder of its own.
class DateisucheTest : public ::testing::Test {
protected:
    DateisucheTest()
        : root(fs::temp_directory_path() /
               ("kontorix-find-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          previous(fs::current_path()) {
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "here");
        Touch(root / "data" / "Fragen.kxf");
        Touch(root / "data" / "Post.txt");
        fs::current_path(root / "here");
    }
    ~DateisucheTest() override {
        fs::current_path(previous);
        fs::remove_all(root);
    }

    static void Touch(const fs::path& path) { std::ofstream(path) << "x\r\n"; }
    fs::path Find(const std::string& name) const {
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
    EXPECT_EQ(Find("Post.txt"), fs::path("Post.txt"));
}

TEST_F(DateisucheTest, NamesMatchWhateverTheirCase) {
    EXPECT_EQ(Find("fragen.kxf"), root / "data" / "Fragen.kxf");
}

TEST_F(DateisucheTest, AWindowsPathFallsBackToItsFileName) {
    EXPECT_EQ(Find("C:\\Spiele\\Kontorix\\FRAGEN.KXF"), root / "data" / "Fragen.kxf");
}

TEST_F(DateisucheTest, APathWithAFolderIsTakenAsItStands) {
    EXPECT_EQ(Find("/elsewhere/Post.txt"), fs::path("/elsewhere/Post.txt"));
}

TEST_F(DateisucheTest, AMissingFileKeepsItsName) {
    EXPECT_EQ(Find("Unbekannt.kxf"), fs::path("Unbekannt.kxf"));
}

} // namespace
