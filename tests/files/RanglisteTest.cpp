/*
 * Tests the date type of the high-score list, the ten ranked entries held in CRangliste, and the
 * list's file of thirty CR LF lines, one name, date and amount per entry. InsertEntry keeps the
 * entries sorted by amount and places a new entry above an equal one. LoadList reads the file in
 * its own order and stops at the first damaged entry, leaving the remaining rows empty.
 * EnterFinalResults loads the list belonging to a document, enters the players still in the game
 * and saves it. Failures come back as message numbers, and a failed write leaves the old file as
 * it was.
 */
#include "files/Rangliste.h"

#include "Testordner.h"
#include "core/KontorixDoc.h"
#include "core/texts/Dateien.h"
#include "files/Konfiguration.h"
#include "files/Textdatei.h"

#include <gtest/gtest.h>

namespace {

struct CDatumsFall {
    std::string text;
    int currentYear;
    std::optional<CDatum> expected;
};

// Day, month and year are separated by dots. A leading space or plus sign is accepted, and text
// after the year is ignored. A short year depends on currentYear: 98 gives 1998 with 1999 but 2098
// with 2026, and 0 gives 2000. Day ranges are checked per month but not for leap years, and years
// above 9999 or below zero are refused.
TEST(CDatum, FromText) {
    const std::vector<CDatumsFall> cases = {
        {"12.05.1998", 2026, CDatum{12, 5, 1998}},
        {"5.3.98", 1999, CDatum{5, 3, 1998}},
        {"5.3.98", 2026, CDatum{5, 3, 2098}},
        {"1.1.0", 2026, CDatum{1, 1, 2000}},
        {"29.02.1999", 2026, CDatum{29, 2, 1999}}, // leap years are not checked
        {"31.12.9999", 2026, CDatum{31, 12, 9999}},
        {" 7.+3.1998", 2026, CDatum{7, 3, 1998}},
        {"7.3.1998 abends", 2026, CDatum{7, 3, 1998}},
        {"30.02.2000", 2026, std::nullopt},
        {"31.04.2000", 2026, std::nullopt},
        {"31.11.2000", 2026, std::nullopt},
        {"0.1.2000", 2026, std::nullopt},
        {"32.1.2000", 2026, std::nullopt},
        {"1.13.2000", 2026, std::nullopt},
        {"1.1.10000", 2026, std::nullopt},
        {"1.1.-5", 2026, std::nullopt},
        {"x.1.2000", 2026, std::nullopt},
        {"12.05.", 2026, std::nullopt},
        {"12.05", 2026, std::nullopt},
        {"12-05-1998", 2026, std::nullopt},
        {"", 2026, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDatum::FromText(c.text, c.currentYear), c.expected) << c.text;
}

TEST(CDatum, ToTextHasTwoDigitDayAndMonth) {
    // Day and month get two digits and the year at least two, so year 5 prints as "05". A default
    // CDatum is day 1, month 1, year 1900.
    EXPECT_EQ((CDatum{7, 3, 1998}.ToText()), "07.03.1998");
    EXPECT_EQ((CDatum{25, 12, 5}.ToText()), "25.12.05");
    EXPECT_EQ(CDatum{}.ToText(), "01.01.1900");
}

TEST(CDatum, TodayIsAValidDate) {
    // Today depends on the clock, so only validity and a lower bound on the year are checked.
    EXPECT_TRUE(CDatum::Today().IsValid());
    EXPECT_GE(CDatum::Today().year, 2024);
}

// Every entry made here carries the same date, so only name and amount matter.
CRangEintrag Entry(const std::string& name, int amount) {
    return {name, amount, {1, 2, 2003}};
}

std::vector<std::string> Names(const CRangliste& list) {
    std::vector<std::string> names;
    for (const auto& e : list.entries)
        names.push_back(e.name);
    return names;
}

// Each row of a fresh list holds the placeholder name, 0, the default date and no new mark.
TEST(CRangliste, FreshListHoldsTenEmptyRows) {
    const CRangliste list;
    for (const auto& e : list.entries) {
        EXPECT_EQ(e.name, "noch nicht belegt!");
        EXPECT_EQ(e.amount, 0);
        EXPECT_EQ(e.date.ToText(), "01.01.1900");
        EXPECT_FALSE(e.isNew);
    }
}

// InsertEntry returns the row used, or -1. a takes 0, then b at 900 goes above it, and c at 500
// goes above the equal a at 1. d at 0 goes above the empty rows of 0 at 3. e at -1 falls below
// every row of a full list and is refused.
TEST(CRangliste, InsertEntryKeepsTheOrderAndPutsTheNewerAboveAnEqualAmount) {
    CRangliste list;
    EXPECT_EQ(list.InsertEntry(Entry("a", 500)), 0);
    EXPECT_EQ(list.InsertEntry(Entry("b", 900)), 0);
    EXPECT_EQ(list.InsertEntry(Entry("c", 500)), 1);
    EXPECT_EQ(list.InsertEntry(Entry("d", 0)), 3); // above the empty rows of 0
    EXPECT_EQ(list.InsertEntry(Entry("e", -1)), -1);
    EXPECT_EQ(Names(list)[0], "b");
    EXPECT_EQ(Names(list)[1], "c");
    EXPECT_EQ(Names(list)[2], "a");
    EXPECT_EQ(Names(list)[3], "d");
    EXPECT_EQ(Names(list)[4], "noch nicht belegt!");
}

// Inserting 1000 to 10000 leaves n0 last. 999 is refused, while 1000 ties with n0, goes above it
// and pushes it out at row 9. 20000 then enters at the top and pushes out gleich, leaving n1 last.
TEST(CRangliste, FullListDropsTheLastAndRefusesSmallerAmounts) {
    CRangliste list;
    for (int i = 0; i < CRangliste::kEntries; ++i)
        list.InsertEntry(Entry("n" + std::to_string(i), 1000 * (i + 1)));
    EXPECT_EQ(list.entries[9].name, "n0");
    EXPECT_EQ(list.InsertEntry(Entry("klein", 999)), -1);
    EXPECT_EQ(list.InsertEntry(Entry("gleich", 1000)), 9);
    EXPECT_EQ(list.entries[9].name, "gleich");
    EXPECT_EQ(list.InsertEntry(Entry("oben", 20000)), 0);
    EXPECT_EQ(list.entries[9].name, "n1");
}

// With every row at -100, -50 enters at 0 and -100 goes above the older equal rows at 1. -101
// would fall below all of them and is refused.
TEST(CRangliste, NegativeAmountsGetInOnlyAboveOtherNegatives) {
    CRangliste list;
    for (auto& e : list.entries)
        e.amount = -100;
    EXPECT_EQ(list.InsertEntry(Entry("x", -50)), 0);
    EXPECT_EQ(list.InsertEntry(Entry("y", -100)), 1);
    EXPECT_EQ(list.InsertEntry(Entry("z", -101)), -1);
}

// The file's marker of an empty row stays in the file; the window shows an empty row.
TEST(CRangliste, RowsSpeakTheGamesLanguageAndLeaveEmptyRowsEmpty) {
    // ShownRow gives four strings: ">>" for a new entry, the name, the date in the language's
    // format, and the amount with its currency. An empty row and an index past the end give four
    // empty strings. Lines()[6] is the third entry's name line, which still holds kEmptyName.
    CRangliste list;
    list.InsertEntry({"Linda", 30000, {12, 5, 1998}, true});
    list.InsertEntry({"Tina", 2500, {3, 11, 2024}, false});
    using Row = std::array<std::string, 4>;
    const struct {
        int base;
        Row linda;
        Row tina;
    } cases[] = {
        {kGerman,
         {">>", "Linda", "12.05.1998", "30000 Taler"},
         {"", "Tina", "03.11.2024", "2500 Taler"}},
        {kEnglish, {">>", "Linda", "05/12/1998", "W$30000"}, {"", "Tina", "11/03/2024", "W$2500"}},
    };
    for (const auto& c : cases) {
        CKontorixDoc doc;
        doc.languageBase = c.base;
        EXPECT_EQ(list.ShownRow(0, doc), c.linda) << c.base;
        EXPECT_EQ(list.ShownRow(1, doc), c.tina) << c.base;
        EXPECT_EQ(list.ShownRow(2, doc), Row{}) << c.base;
        EXPECT_EQ(list.ShownRow(10, doc), Row{}) << c.base;
    }
    EXPECT_EQ(list.Lines()[6], CRangEintrag::kEmptyName);
}

// doc is built on the test folder and opened in SetUp, so HighScorePath(doc) points into that
// folder.
class RanglisteDateiTest : public ::testing::Test {
protected:
    void SetUp() override { OpenDocument(doc); }
    std::filesystem::path File() const { return folder / "Kontorix32.rng"; }

    // Thirty lines, written by hand.
    static std::vector<std::string> HandWrittenLines() {
        // Ten entries in descending order. Two dates are not padded, one year has two digits, four
        // entries are worth 0 and the last is -1.
        return {"Linda",      "12.05.1998", "30000",      "Vezuv",
                "1.1.2001",   "29000",      "Frank",      "5.3.98",
                "28000",      "Tina",       "31.12.1999", "27000",
                "Bodo",       "07.07.2007", "26000",      "noch nicht belegt!",
                "01.01.1900", "0",          "x",          "02.02.2002",
                "0",          "y",          "03.03.2003", "0",
                "Z z",        "04.04.2004", "0",          "Anna B.",
                "08.08.2008", "-1"};
    }

    CTestordner folder;
    CKontorixDoc doc{CDokumentStart{folder.Path(), {}, kGerman, true, 1}};
    CRangliste list;
};

// Current year 1999 makes "5.3.98" read as 1998. A message of 0 means there is nothing to report.
TEST_F(RanglisteDateiTest, ReadsAHandWrittenFileInItsOwnOrder) {
    WriteBytes(File(), Crlf(HandWrittenLines()));
    const auto read = list.LoadList(File(), 1999);
    EXPECT_EQ(read.state, EListeGelesen::Complete);
    EXPECT_EQ(read.message, 0);
    EXPECT_EQ(read.entriesRead, 10);
    EXPECT_EQ(list.entries[0].name, "Linda");
    EXPECT_EQ(list.entries[0].amount, 30000);
    EXPECT_EQ(list.entries[2].date, (CDatum{5, 3, 1998}));
    EXPECT_EQ(list.entries[9].name, "Anna B.");
    EXPECT_EQ(list.entries[9].amount, -1);
    EXPECT_FALSE(list.entries[0].isNew);
}

// The first and last entries trade places; loading keeps the file's order and does not re-sort.
TEST_F(RanglisteDateiTest, KeepsTheOrderOfTheFile) {
    auto lines = HandWrittenLines();
    std::swap(lines[0], lines[27]);
    std::swap(lines[1], lines[28]);
    std::swap(lines[2], lines[29]);
    WriteBytes(File(), Crlf(lines));
    list.LoadList(File(), 1999);
    EXPECT_EQ(list.entries[0].name, "Anna B.");
    EXPECT_EQ(list.entries[9].name, "Linda");
}

// Only the two short dates change on saving, to "01.01.2001" and "05.03.1998"; every other byte,
// CR LF included, comes back unchanged.
TEST_F(RanglisteDateiTest, WritesThirtyLinesWithNormalisedDates) {
    WriteBytes(File(), Crlf(HandWrittenLines()));
    list.LoadList(File(), 1999);
    ASSERT_TRUE(list.SaveList(File()));
    auto expected = HandWrittenLines();
    expected[4] = "01.01.2001";
    expected[7] = "05.03.1998";
    EXPECT_EQ(ReadBytes(File()), Crlf(expected));
}

// Dropping the final CR LF still lets the tenth amount be read in full.
TEST_F(RanglisteDateiTest, TenthAmountWithoutLineEndIsReadCompletely) {
    std::string text = Crlf(HandWrittenLines());
    text.resize(text.size() - 2);
    WriteBytes(File(), text);
    EXPECT_EQ(list.LoadList(File(), 1999).state, EListeGelesen::Complete);
    EXPECT_EQ(list.entries[9].amount, -1);
}

// Even the row renamed "alt" goes back to a fresh row; loading creates no file.
TEST_F(RanglisteDateiTest, MissingFileGivesEmptyRowsAndMessageAndCreatesNothing) {
    list.entries[3].name = "alt";
    const auto read = list.LoadList(File(), 2026);
    EXPECT_EQ(read.state, EListeGelesen::Missing);
    EXPECT_EQ(read.message, kHighScoreMissingMessage);
    EXPECT_EQ(Names(list), Names(CRangliste{}));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// Describes one damaged file built from HandWrittenLines, with entriesRead the number of entries
// expected to survive.
struct CSchaden {
    const char* what;
    size_t keep;    // lines of the hand-written file kept
    size_t badLine; // line replaced by "kein Datum" (0: none)
    int entriesRead;
};

class RanglisteSchadenTest : public RanglisteDateiTest,
                             public ::testing::WithParamInterface<CSchaden> {};

TEST_P(RanglisteSchadenTest, KeepsTheEntriesBeforeTheFaultAndEmptiesTheRest) {
    const auto& c = GetParam();
    auto lines = HandWrittenLines();
    lines.resize(c.keep);
    if (c.badLine > 0)
        lines[c.badLine - 1] = "kein Datum";
    WriteBytes(File(), Crlf(lines));
    const auto read = list.LoadList(File(), 2026);
    EXPECT_EQ(read.state, EListeGelesen::Damaged);
    EXPECT_EQ(read.message, 0);
    EXPECT_EQ(read.entriesRead, c.entriesRead);
    // Rows before the fault keep the file's names; every row after it shows the placeholder.
    for (int i = 0; i < CRangliste::kEntries; ++i)
        EXPECT_EQ(list.entries[i].name,
                  i < c.entriesRead ? HandWrittenLines()[3 * i] : "noch nicht belegt!");
}

INSTANTIATE_TEST_SUITE_P(Dateien, RanglisteSchadenTest,
                         ::testing::Values(CSchaden{"empty", 0, 0, 0},
                                           CSchaden{"four entries", 12, 0, 4},
                                           CSchaden{"ends inside the fifth entry", 14, 0, 4},
                                           CSchaden{"ends before the last amount", 29, 0, 9},
                                           CSchaden{"bad date in the third entry", 30, 8, 2},
                                           CSchaden{"bad date in the first entry", 30, 2, 0}));

// A 300-character name, a negative amount and 29 February come back unchanged. The new mark is not
// stored, and the file still has 30 lines.
TEST_F(RanglisteDateiTest, RoundTripKeepsEverythingButTheNewMarks) {
    list.InsertEntry({"Vezuv", 45000, {1, 4, 2026}, true});
    list.InsertEntry({std::string(300, 'l'), -7, {29, 2, 2024}, false});
    ASSERT_TRUE(list.SaveList(File()));
    EXPECT_EQ(SplitLines(ReadBytes(File())).size(), 30u);
    CRangliste read;
    EXPECT_EQ(read.LoadList(File(), 2026).state, EListeGelesen::Complete);
    for (int i = 0; i < CRangliste::kEntries; ++i) {
        EXPECT_EQ(read.entries[i].name, list.entries[i].name);
        EXPECT_EQ(read.entries[i].amount, list.entries[i].amount);
        EXPECT_EQ(read.entries[i].date, list.entries[i].date);
        EXPECT_FALSE(read.entries[i].isNew);
    }
}

// Only players 0 and 3 are entered. Player 0 at 50000 goes to the top. Player 3 at 0 goes below
// the five positive entries and above the four older rows of 0, landing at row 6. The list then
// holds twelve, so the last two drop out.
TEST_F(RanglisteDateiTest, EntersThePlayersStillInTheGameInPlayerOrder) {
    for (auto& p : doc.players)
        p.wealth = 50000;
    doc.players[1].inGame = false;    // went bankrupt
    doc.players[2].takesPart = false; // did not play
    doc.players[3].wealth = 0;
    WriteBytes(File(), Crlf(HandWrittenLines()));

    // The date passed in is stamped on each newly entered row.
    const auto result = EnterFinalResults(doc, {24, 12, 2026});
    EXPECT_EQ(result.loaded.state, EListeGelesen::Complete);
    EXPECT_TRUE(result.saved.ok);
    const auto names = Names(result.list);
    EXPECT_EQ(names[0], "Vezuv");
    EXPECT_TRUE(result.list.entries[0].isNew);
    EXPECT_EQ(result.list.entries[0].date, (CDatum{24, 12, 2026}));
    EXPECT_EQ(names[1], "Linda");
    // Worth 0: below every positive entry, above the older entries of 0.
    EXPECT_EQ(names[6], "Linda");
    EXPECT_TRUE(result.list.entries[6].isNew);
    EXPECT_EQ(names[7], "noch nicht belegt!");
    EXPECT_EQ(names[9], "y"); // the last two dropped out

    CRangliste stored;
    stored.LoadList(File(), 2026);
    EXPECT_EQ(Names(stored), names);
}

// Players are entered in player order and each goes above an equal amount, so both land at row 0
// and player 1 ends above player 0.
TEST_F(RanglisteDateiTest, EqualWealthPutsTheHigherPlayerNumberAbove) {
    for (auto& p : doc.players)
        p.wealth = 40000;
    doc.players[0].name = "Eins";
    doc.players[1].name = "Zwei";
    doc.players[2].inGame = doc.players[3].inGame = false;
    CRangliste fresh;
    EXPECT_EQ(fresh.EnterPlayers(doc, {1, 1, 2026}), (std::vector<int>{0, 0}));
    EXPECT_EQ(fresh.entries[0].name, "Zwei");
    EXPECT_EQ(fresh.entries[1].name, "Eins");
}

// Even without a file the list is saved, as 30 lines, at HighScorePath(doc).
TEST_F(RanglisteDateiTest, EnteringWithoutAFileStartsANewList) {
    const auto result = EnterFinalResults(doc, {2, 1, 2027});
    EXPECT_EQ(result.loaded.message, kHighScoreMissingMessage);
    EXPECT_TRUE(result.saved.ok);
    EXPECT_EQ(SplitLines(ReadBytes(HighScorePath(doc))).size(), 30u);
}

// Under write protection the save gives kHighScoreWriteMessage. Afterwards the old bytes are
// unchanged and no other file is left in the folder.
TEST_F(RanglisteDateiTest, FailedWriteReportsAndLeavesTheOldFileWhole) {
    const std::string original = Crlf(HandWrittenLines());
    WriteBytes(File(), original);
    list.InsertEntry(Entry("neu", 99999));
    {
        CSchreibschutz readOnly(folder.Path());
        EXPECT_EQ(readOnly.Run([&] { return list.SaveList(File()).message; }),
                  kHighScoreWriteMessage);
    }
    EXPECT_EQ(ReadBytes(File()), original);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Kontorix32.rng"});
}

// Deleting a file that does not exist counts as success. A delete refused under write protection
// gives kHighScoreDeleteMessage and keeps the file.
TEST_F(RanglisteDateiTest, DeletingTheFile) {
    EXPECT_FALSE(HighScoreFileExists(File()));
    EXPECT_TRUE(DeleteList(File())); // nothing to delete
    WriteBytes(File(), Crlf(HandWrittenLines()));
    EXPECT_TRUE(HighScoreFileExists(File()));
    {
        CSchreibschutz readOnly(folder.Path());
        EXPECT_EQ(readOnly.Run([&] { return DeleteList(File()).message; }),
                  kHighScoreDeleteMessage);
    }
    EXPECT_TRUE(HighScoreFileExists(File()));
    EXPECT_TRUE(DeleteList(File()));
    EXPECT_FALSE(HighScoreFileExists(File()));
}

} // namespace
