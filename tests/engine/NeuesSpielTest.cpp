/*
 * Tests how a document finds its configuration and how a new game reseats players from it. The
 * fixture gives each test an empty temporary folder. One test writes settings through one
 * document, then opens a second document on the same folder, which reads them back; NewGame then
 * replaces the changes made during play with the stored values. Without a folder, opening reports
 * Builtin and the built-in values stay.
 */
#include "core/KontorixDoc.h"
#include "core/Pruefung.h"
#include "engine/Spielleitung.h"
#include "files/Konfiguration.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A configuration folder of its own for each test.
class NeuesSpielTest : public ::testing::Test {
protected:
    // The folder name joins the run's random seed and the test's name, so two tests never share a
    // folder within a run.
    NeuesSpielTest()
        : dir(std::filesystem::temp_directory_path() /
              ("kontorix-newgame-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clearing first removes whatever a run with the same seed and test name left behind;
        // otherwise FirstStart could find an old configuration.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // The folder is removed again when the test ends, whatever the test wrote into it.
    ~NeuesSpielTest() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

TEST_F(NeuesSpielTest, AFirstStartFindsNoConfiguration) {
    CKontorixDoc doc(CDokumentStart{dir, {}, kGerman, true, 1});
    EXPECT_EQ(OpenDocument(doc).outcome, EKonfiguration::FirstStart);
}

TEST_F(NeuesSpielTest, ANewGameStartsFromTheStoredSettings) {
    {
        CKontorixDoc setup(CDokumentStart{dir, {}, kGerman, true, 1});
        OpenDocument(setup);
        setup.players[1].name = "Berta";
        setup.players[2].takesPart = false;
        setup.players[3].takesPart = false;
        setup.knowledgeBonus = 4500;
        ASSERT_TRUE(WriteConfiguration(setup));
    }
    CKontorixDoc doc(CDokumentStart{dir, {}, kGerman, true, 2});
    EXPECT_EQ(OpenDocument(doc).outcome, EKonfiguration::Read);
    CStilleOberflaeche ui;
    CSpielleitung engine(doc, ui);

    // Whatever happened in the game, the next one is seated as configured.
    doc.players[1].name = "Someone";
    doc.players[2].takesPart = true;
    doc.knowledgeBonus = 100;
    engine.NewGame(false);
    EXPECT_EQ(doc.players[1].name, "Berta");
    EXPECT_FALSE(doc.players[2].takesPart);
    EXPECT_FALSE(doc.players[3].takesPart);
    EXPECT_EQ(doc.knowledgeBonus, 4500);
    EXPECT_EQ(CheckInvariants(doc), std::nullopt);
}

// An empty path stands for no configuration folder, so nothing is read or written and the outcome
// is Builtin.
TEST(NeuesSpielOhneOrdner, WithoutAConfigurationFolderTheBuiltInValuesStay) {
    CKontorixDoc doc(CDokumentStart{{}, {}, kEnglish, true, 3});
    EXPECT_EQ(OpenDocument(doc).outcome, EKonfiguration::Builtin);
    EXPECT_EQ(doc.knowledgeBonus, 3000);
    EXPECT_EQ(doc.players[0].name, "Vezuv");
}

} // namespace
