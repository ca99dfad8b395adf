/*
 * Checks the mail-card reader. The shipped Post.txt and Mail.txt must parse into whole three-line
 * cards of text, money and target. DrawMailCard must turn a drawn number into such a card. The
 * draw tests either write a small file into a temporary folder or pass lines directly, and they
 * use a CZufall whose next draw can be queued so the chosen card is known.
 */
#include "files/Postkarte.h"

#include "Datendateien.h"
#include "Testordner.h"
#include "core/Katalog.h"
#include "core/Zufall.h"
#include "files/Textdatei.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

class MitgelieferteKarten : public ::testing::TestWithParam<std::string> {};

TEST_P(MitgelieferteKarten, ParseCompletelyIntoSoundCards) {
    const auto read = ReadTextLines(ShippedFile(GetParam()), kMailFileBytes);
    ASSERT_TRUE(read) << read.error;
    const auto& lines = read.lines;
    // CompleteRecords ignores a trailing partial card, so a leftover is checked for here
    // separately.
    EXPECT_EQ(lines.size() % 3, 0u) << "lines after the last complete card";
    const int count = CompleteRecords(lines, 3);
    EXPECT_GE(count, 40);

    int windfalls = 0;
    int bills = 0;
    int moves = 0;
    for (int k = 0; k < count; ++k) {
        const std::string& text = lines[3 * k];
        const std::string& money = lines[3 * k + 1];
        const std::string& target = lines[3 * k + 2];
        const int line = 3 * k + 1;
        EXPECT_FALSE(IsBlank(text)) << "line " << line;
        EXPECT_TRUE(IsWholeNumber(money)) << "line " << line + 1 << ": " << money;
        EXPECT_TRUE(IsWholeNumber(target)) << "line " << line + 2 << ": " << target;
        const int field = ParseNumber(target);
        // A target is -1 for no move, or a field index below kFieldCount.
        EXPECT_GE(field, -1) << "line " << line + 2;
        EXPECT_LT(field, kFieldCount) << "line " << line + 2;
        // These are bool counts: each file must hold at least one windfall, one bill and one
        // moving card.
        windfalls += ParseNumber(money) > 0;
        bills += ParseNumber(money) < 0;
        moves += field >= 0;
    }
    EXPECT_GT(windfalls, 0);
    EXPECT_GT(bills, 0);
    EXPECT_GT(moves, 0);
}

INSTANTIATE_TEST_SUITE_P(Daten, MitgelieferteKarten, ::testing::Values("Post.txt", "Mail.txt"));

class PostkarteTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "Post.txt"; }
    CTestordner folder;
    CZufall random{3};
};

TEST_F(PostkarteTest, DrawsTheCardOfTheDrawnNumber) {
    WriteBytes(File(), Crlf({"Erbe", "5000", "-1", "Urlaub", "-300", "30"}));
    // A queued draw of 2 picks the second of the two cards.
    random.QueueDraws({2});
    const CPostkarte card = DrawMailCard(File(), random);
    EXPECT_EQ(card.text, "Urlaub");
    EXPECT_EQ(card.money, -300);
    EXPECT_EQ(card.target, 30);
    EXPECT_TRUE(card.HasTarget());
}

TEST_F(PostkarteTest, TargetsOutsideTheBoardMoveNothing) {
    // 40 is one past the last field, -2 is below the no-target value, and 2147483648 exceeds int;
    // each gives -1.
    for (const std::string target : {"40", "-2", "2147483648"}) {
        const std::vector<std::string> lines = {"Karte", "100", target};
        const CPostkarte card = DrawMailCard(&lines, random);
        EXPECT_EQ(card.target, -1) << target;
        EXPECT_FALSE(card.HasTarget());
    }
}

TEST_F(PostkarteTest, AmountsThatCannotBeNegatedAreKeptPayable) {
    // -INT_MAX, not INT_MIN, so the amount can still be negated.
    const std::vector<std::string> lines = {"Rechnung", "-99999999999", "-1"};
    EXPECT_EQ(DrawMailCard(&lines, random).money, -INT_MAX);
}

TEST_F(PostkarteTest, MissingOrIncompleteFileGivesTheEmptyCard) {
    const std::vector<std::string> two = {"Karte ohne Ziel", "100"};
    // A missing file, no lines at all, and two lines without a full card all give the empty card.
    for (const CPostkarte& card : {DrawMailCard(folder / "fehlt.txt", random),
                                   DrawMailCard(nullptr, random), DrawMailCard(&two, random)}) {
        EXPECT_EQ(card.text, "");
        EXPECT_EQ(card.money, 0);
        EXPECT_FALSE(card.HasTarget());
    }
}

} // namespace
