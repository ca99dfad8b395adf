// The mail cards that come with the game: what they say matches what they do, and no card
// ruins a player on its own.

#include "AmericanEnglish.h"
#include "Datendateien.h"
#include "core/Katalog.h"
#include "files/Textdatei.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A bill cannot be paid in part, so a larger one bankrupts most players at once.
constexpr int kLargestBill = 8000;
// Over a whole file the mail field may cost a little, never much.
constexpr int kMostAverageCost = 200;

// One shipped card file: its name, the words its cards use for the start-field bonus, and whether
// amounts are written the German way.
struct CMailFile {
    const char* name;
    const char* startBonus; // how the card names the bonus paid on the start field
    bool german;
};

// Lets gtest print the parameter as its file name in failure messages instead of as raw bytes.
void PrintTo(const CMailFile& file, std::ostream* out) {
    *out << file.name;
}

// One card from three lines: the text, the money (positive paid to the player, negative a bill),
// the target field with -1 for none, and line, the 1-based line of its text.
struct CCard {
    std::string text;
    int money = 0;
    int target = -1;
    int line = 0;
};

// "1.500 Taler" in the German cards, "W$1500" in the English ones.
std::string WrittenAmount(int amount, bool german) {
    if (!german)
        return "W$" + std::to_string(amount);
    std::string digits = std::to_string(amount);
    // Dots go in from the right every three digits; inserting right to left keeps the earlier
    // positions valid. For 1000000, k = 4 gives 1000.000 and k = 1 gives 1.000.000. For 500, k
    // starts at 0, so no dot is added.
    for (int k = static_cast<int>(digits.size()) - 3; k > 0; k -= 3)
        digits.insert(static_cast<size_t>(k), ".");
    return digits + " Taler";
}

class MailCardContent : public ::testing::TestWithParam<CMailFile> {
protected:
    void SetUp() override {
        const auto path = ShippedFile(GetParam().name);
        std::ifstream in(path, std::ios::binary);
        // The raw bytes are kept for the line-ending check, and the lines are read separately with
        // the mail-file size limit.
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const auto read = ReadTextLines(path, kMailFileBytes);
        ASSERT_TRUE(read) << read.error << GetParam().name;
        const auto& lines = read.lines;
        for (int k = 0; k < CompleteRecords(lines, 3); ++k)
            cards.push_back({lines[3 * k], ParseNumber(lines[3 * k + 1]),
                             ParseNumber(lines[3 * k + 2]), 3 * k + 1});
        // Later tests divide by the card count.
        ASSERT_FALSE(cards.empty());
    }
    std::string bytes;
    std::vector<CCard> cards;
};

TEST_P(MailCardContent, EveryLineEndsInCrLf) {
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone line feed at byte " << i;
        }
}

TEST_P(MailCardContent, TextNamesTheAmountTheCardPaysOrCosts) {
    for (const auto& card : cards)
        if (card.money != 0) {
            // abs lets one search serve both cases, since a bill's text names its amount without a
            // sign.
            EXPECT_NE(card.text.find(WrittenAmount(std::abs(card.money), GetParam().german)),
                      std::string::npos)
                << "line " << card.line << " (" << card.money << "): " << card.text;
        }
}

TEST_P(MailCardContent, NoBillIsRuinousAndTheFileCostsLittleOnAverage) {
    // long long keeps the sum and the bound from overflowing int.
    long long sum = 0;
    for (const auto& card : cards) {
        EXPECT_GE(card.money, -kLargestBill) << "line " << card.line;
        sum += card.money;
    }
    // The bound is -200 times the card count, an average of at least -200 per card.
    EXPECT_GE(sum, -static_cast<long long>(kMostAverageCost) * static_cast<long long>(cards.size()))
        << "average " << static_cast<double>(sum) / static_cast<double>(cards.size());
}

// The piece walks forward from the mail field, so a target before it crosses the start field.
TEST_P(MailCardContent, CardsAcrossTheStartFieldMentionTheBonus) {
    for (const auto& card : cards)
        if (card.target >= 0 && card.target < feld::kMail) {
            EXPECT_NE(card.text.find(GetParam().startBonus), std::string::npos)
                << "line " << card.line << ": " << card.text;
        }
}

TEST_P(MailCardContent, EnglishCardsSpeakAmericanEnglish) {
    if (GetParam().german)
        return;
    for (const auto& card : cards)
        EXPECT_TRUE(BritishWords(card.text).empty()) << "line " << card.line << ": " << card.text;
}

// The file names contain a dot, which gtest does not allow in test names, so the instances are
// named Post and Mail.
INSTANTIATE_TEST_SUITE_P(Daten, MailCardContent,
                         ::testing::Values(CMailFile{"Post.txt", "Startprämie", true},
                                           CMailFile{"Mail.txt", "start bonus", false}),
                         [](const ::testing::TestParamInfo<CMailFile>& file) {
                             return std::string(file.param.german ? "Post" : "Mail");
                         });

TEST(MailCardChecks, AmountsAreWrittenAsTheCardsWriteThem) {
    const struct {
        int amount;
        bool german;
        const char* written;
    } cases[] = {
        {500, true, "500 Taler"},      {1500, true, "1.500 Taler"},
        {12000, true, "12.000 Taler"}, {1000000, true, "1.000.000 Taler"},
        {2800, false, "W$2800"},       {500, false, "W$500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrittenAmount(c.amount, c.german), c.written) << c.amount;
}

TEST(MailCardChecks, BritishWordsAreSeen) {
    EXPECT_EQ(BritishWords("The cheque arrives in the post from your neighbour."),
              (std::vector<std::string>{"cheque", "in the post", "neighbour"}));
    EXPECT_EQ(BritishWords("Your Fixed Deposit pays for a holiday."),
              (std::vector<std::string>{"Fixed Deposit", "holiday"}));
    EXPECT_TRUE(BritishWords("The check arrives in the mail from your neighbor; a CD pays for a "
                             "vacation. Centered colors.")
                    .empty());
}

} // namespace
