/*
 * Checks the event log's line format. WriteEventLine turns a game number and one CEreignis into a
 * single JSON object line, and ReadEventLine parses it back. WriteLogHead and ReadLogHead do the
 * same for the log's head line. The round-trip test writes one event of every kind, reads it back,
 * compares it with the original and writes it again, expecting the very same text. A parameterised
 * test feeds damaged lines and checks three things: the read fails, the outputs stay untouched,
 * and the reason text names the fault.
 */
#include "files/Protokolldatei.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// Gives back the full written line of one event for the given game number, with its closing
// newline.
std::string Line(const CEreignis& e, long long game = 1) {
    std::ostringstream out;
    WriteEventLine(out, game, e);
    return out.str();
}

// An event of each kind with the values the engine gives it, the changes of money included.
std::vector<CEreignis> EveryKind() {
    using E = EEreignis;
    // One entry per kind, with MailCard, Question and Trade each given twice. The second copies
    // cover an empty text, a target of -1, both flag values and empty given and taken lists. The
    // mail text holds a quote, a backslash, a tab and non-ASCII letters, so it tests escaping both
    // ways.
    std::vector<CEreignis> events = {
        {.kind = E::NewGame, .cash = {30000, 30000, 30000, 0}, .wealth = {30000, 30000, 30000, 0}},
        {.kind = E::Roll, .turn = 1, .player = 0, .die1 = 3, .die2 = 3, .flag = true},
        {.kind = E::Move, .turn = 1, .player = 0, .field = 6, .from = kHome, .to = 6},
        {.kind = E::StartBonus,
         .player = 1,
         .amount = 4000,
         .extra = 250,
         .flag = true,
         .cash = {0, 4250, 0, 0},
         .wealth = {0, 4250, 0, 0}},
        {.kind = E::Purchase, .player = 2, .field = 39, .amount = 8000, .cash = {0, 0, -8000, 0}},
        {.kind = E::Visit,
         .player = 0,
         .other = 3,
         .field = 11,
         .amount = 900,
         .extra = 500,
         .flag = true,
         .cash = {-500, 0, 0, 500},
         .wealth = {-500, 0, 0, 500}},
        {.kind = E::MailCard,
         .player = 1,
         .field = 17,
         .to = 24,
         .amount = -300,
         .text = "Ein \"Brief\"\\ mit\tTab und Umlaut: Grüße"},
        {.kind = E::MailCard, .player = 1, .field = 17, .to = -1, .amount = 0, .text = ""},
        {.kind = E::Question,
         .player = 2,
         .field = 7,
         .amount = 1000,
         .flag = false,
         .text = "Die Erde ist eine Scheibe."},
        {.kind = E::Question, .player = 2, .field = 7, .amount = 1000, .flag = true},
        {.kind = E::Casino, .player = 3, .field = 12, .amount = 2000, .extra = -2000},
        {.kind = E::PriceRise, .player = 0, .field = 20},
        {.kind = E::PotCracked, .player = 1, .field = 30, .amount = 7000},
        {.kind = E::Trade,
         .player = 0,
         .other = 2,
         .amount = 500,
         .extra = 0,
         .given = {1, 3},
         .taken = {39}},
        {.kind = E::Trade, .player = 0, .other = 2, .amount = 0, .given = {}, .taken = {}},
        {.kind = E::Deposit, .player = 1, .amount = 10000},
        {.kind = E::Withdrawal, .player = 1, .amount = 5000, .extra = 250},
        {.kind = E::InsuranceTaken, .player = 2, .chain = 4, .disaster = 9, .amount = 600},
        {.kind = E::InsuranceEnded, .player = 2, .chain = 4, .disaster = 0, .amount = 300},
        {.kind = E::InsuranceClaim, .player = 2, .chain = 11, .disaster = 3, .amount = 9000},
        {.kind = E::Warnings, .player = 3, .amount = 1500},
        {.kind = E::Disaster,
         .player = 3,
         .chain = 1,
         .disaster = 2,
         .from = 4,
         .rounds = 2,
         .amount = 12000,
         .flag = false},
        {.kind = E::SitOut, .player = 0, .rounds = 3, .flag = true},
        {.kind = E::Expansion, .player = 1, .field = 37, .from = 0, .to = 5, .amount = 26000},
        {.kind = E::StageSold, .player = 1, .field = 37, .from = 5, .to = 4, .amount = 3000},
        {.kind = E::ShopSold, .player = 1, .field = 37, .amount = 4000},
        {.kind = E::Bankruptcy, .player = 2, .amount = -12000, .cash = {0, 0, 12000, 0}},
        {.kind = E::Win, .turn = 412, .player = 3},
    };
    return events;
}

// The set of kinds seen must reach kEventKinds, so adding a kind without adding it to EveryKind
// fails here. Writing the read event again must reproduce the line exactly, which pins the key
// order and number format as well as the values.
TEST(LogFile, EveryKindOfEventReadsBackAsItWasWritten) {
    std::set<EEreignis> kinds;
    for (const CEreignis& written : EveryKind()) {
        kinds.insert(written.kind);
        const std::string line = Line(written, 7);
        // game starts at 0, so only a successful read can make it 7.
        long long game = 0;
        CEreignis read;
        std::string why;
        ASSERT_TRUE(ReadEventLine(line, game, read, why)) << line << why;
        EXPECT_EQ(game, 7);
        EXPECT_EQ(read, written) << line;
        EXPECT_EQ(Line(read, 7), line);
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(kEventKinds));
}

// The simulator's log is read by other programs: its keys stay as they are.
TEST(LogFile, AVisitIsWrittenWithItsOwnKeys) {
    // The expected text shows that a visit writes its general fields under its own keys. other
    // becomes owner, amount becomes fee, extra becomes paid and flag becomes partial. wealth is
    // left at its default and does not appear, while cash is written as a four-element array.
    const CEreignis visit{.kind = EEreignis::Visit,
                          .turn = 12,
                          .player = 0,
                          .other = 3,
                          .field = 11,
                          .amount = 900,
                          .extra = 500,
                          .flag = true,
                          .cash = {-500, 0, 0, 500}};
    EXPECT_EQ(Line(visit, 2), "{\"game\": 2, \"turn\": 12, \"kind\": \"visit\", \"player\": 0, "
                              "\"owner\": 3, \"field\": 11, \"fee\": 900, \"paid\": 500, "
                              "\"partial\": true, \"cash\": [-500, 0, 0, 500]}\n");
}

// One damaged line, paired with a piece of text the refusal reason must contain.
struct CVerweigert {
    const char* line;
    const char* why;
};

class LogFileRefusal : public ::testing::TestWithParam<CVerweigert> {};

// The event starts as a valid Win and the game number as 5. Both must be unchanged after a
// refusal, so ReadEventLine may not leave part of a parse in its outputs.
TEST_P(LogFileRefusal, LeavesTheEventAsItWas) {
    const CEreignis before{.kind = EEreignis::Win, .player = 2};
    CEreignis event = before;
    long long game = 5;
    std::string why;
    EXPECT_FALSE(ReadEventLine(GetParam().line, game, event, why));
    EXPECT_EQ(event, before);
    EXPECT_EQ(game, 5);
    // Only a substring of the reason is checked. For example, the purchase on field 40 must
    // mention "field", a die of 7 must mention "die", and the oversized price must mention
    // "\"price\"".
    EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
}

// A damaged log, line by line: each would otherwise name what the game has not got or lose a
// value without a word.
INSTANTIATE_TEST_SUITE_P(
    Lines, LogFileRefusal,
    ::testing::Values(
        CVerweigert{"", "no object"}, CVerweigert{"{\"game\": 1, \"turn\": 3", "not closed"},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"win\", \"player\": 0} x", "after"},
        CVerweigert{"{\"game\": 1, \"game\": 2, \"turn\": 1, \"kind\": \"win\", \"player\": 0}",
                    "twice"},
        CVerweigert{"{\"turn\": 1, \"kind\": \"win\", \"player\": 0}", "no game"},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"jackpot\", \"player\": 0}",
                    "unknown kind"},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"win\"}", "\"player\""},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"win\", \"player\": 4}", "player"},
        CVerweigert{"{\"game\": 1, \"turn\": -1, \"kind\": \"win\", \"player\": 0}", "\"turn\""},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"purchase\", \"player\": 0, "
                    "\"field\": 40, \"price\": 100}",
                    "field"},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"purchase\", \"player\": 0, "
                    "\"field\": 3}",
                    "\"price\""},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"purchase\", \"player\": 0, "
                    "\"field\": 3, \"price\": 9999999999}",
                    "\"price\""},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"roll\", \"player\": 0, \"die1\": 7, "
                    "\"die2\": 1, \"doubles\": false}",
                    "die"},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"roll\", \"player\": 0, \"die1\": 1, "
                    "\"die2\": 1, \"doubles\": 1}",
                    "\"doubles\""},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"insurance_taken\", \"player\": 0, "
                    "\"chain\": 12, \"disaster\": 0, \"premium\": 5}",
                    "chain"},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"insurance_taken\", \"player\": 0, "
                    "\"chain\": 1, \"disaster\": 10, \"premium\": 5}",
                    "disaster"},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"trade\", \"player\": 0, \"partner\": "
                    "1, \"given\": [1, 99], \"taken\": [], \"cash_paid\": 0, \"cash_received\": 0}",
                    "shop"},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"win\", \"player\": 0, \"cash\": [1, "
                    "2, 3]}",
                    "\"cash\""},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"mail_card\", \"player\": 0, "
                    "\"money\": 0, \"target\": -1, \"text\": \"a\\qb\"}",
                    "\"text\""},
        CVerweigert{"{\"game\": 1, \"turn\": 1, \"kind\": \"mail_card\", \"player\": 0, "
                    "\"money\": 0, \"target\": -1, \"text\": \"cut off}",
                    "\"text\""}));

// The written head must read back equal, including a title with escaped quotes. ReadLogHead must
// refuse an ordinary event line, and also an object with the head's three keys but an autosave of
// 2.
TEST(LogFile, TheHeadReadsBackAndRefusesAnEventLine) {
    const CProtokollkopf head{"Partie \"1\"", "00ff00ff00ff00ff"};
    std::ostringstream out;
    WriteLogHead(out, head);
    CProtokollkopf read;
    ASSERT_TRUE(ReadLogHead(out.str(), read)) << out.str();
    EXPECT_EQ(read, head);
    EXPECT_FALSE(ReadLogHead(Line({.kind = EEreignis::Win, .player = 0}), read));
    EXPECT_FALSE(ReadLogHead("{\"autosave\": 2, \"title\": \"\", \"saved_game\": \"\"}", read));
}

} // namespace
