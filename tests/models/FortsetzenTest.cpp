/*
 * Tests the texts shown about a kept game: the continue question, which lists each player who took
 * part with his wealth or an out-of-game note, and the messages about a damaged autosave and about
 * autosave trouble.
 */
#include "models/Fortsetzen.h"

#include "core/texts/Dateien.h"
#include "files/Konfiguration.h"

#include <gtest/gtest.h>

namespace {

// Anna plays on with 41500, Bodo went bankrupt, the third seat is empty, Dora has debts.
CKontorixDoc KeptGame(int languageBase) {
    CKontorixDoc doc(CDokumentStart{{}, {}, languageBase, true, 1});
    OpenDocument(doc);
    // languageBase is set again after OpenDocument, so the language under test is the one in force
    // when the texts are built.
    doc.languageBase = languageBase;
    doc.players[0].name = "Anna";
    doc.players[0].wealth = 41500;
    doc.players[1].name = "Bodo";
    doc.players[1].inGame = false;
    // This seat does not take part, so the expected texts skip it, while the bankrupt second
    // player is still listed as out.
    doc.players[2].takesPart = false;
    doc.players[3].name = "Dora";
    doc.players[3].wealth = -2000;
    return doc;
}

struct CFrage {
    int languageBase;
    const char* expected;
};

class ContinueQuestionTest : public ::testing::TestWithParam<CFrage> {};

TEST_P(ContinueQuestionTest, NamesWhenAndEveryPlayerWhoTookPart) {
    EXPECT_EQ(ContinueQuestion(KeptGame(GetParam().languageBase), "<when>"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ContinueQuestionTest,
    ::testing::Values(CFrage{kGerman, "Möchten Sie das letzte Spiel fortsetzen?\n\nSo stand es am "
                                      "<when>:\nAnna: Vermögen 41500 Taler\nBodo: ausgeschieden\n"
                                      "Dora: Vermögen -2000 Taler"},
                      CFrage{kEnglish, "Continue the last game?\n\nThis is how it stood on "
                                       "<when>:\nAnna: wealth W$41500\nBodo: out of the game\n"
                                       "Dora: wealth W$-2000"}));

TEST(AutosaveMessages, SayWhereADamagedAutosaveWentOrThatItStayed) {
    const CKontorixDoc doc = KeptGame(kEnglish);
    // The path is added after a blank line when the damaged files were moved aside; with no path
    // the message is the plain loaded text.
    EXPECT_EQ(DamagedAutosaveMessage(doc, "/data/autosave-damaged-1.kxs"),
              doc.LoadText(kOffsetAutosaveDamaged) +
                  "\n\nIts files were put aside:\n/data/autosave-damaged-1.kxs");
    EXPECT_EQ(DamagedAutosaveMessage(doc, {}), doc.LoadText(kOffsetAutosaveDamaged));
    EXPECT_NE(AutosaveTroubleText(doc, "/data/kontorix").find("/data/kontorix"), std::string::npos);
}

} // namespace
