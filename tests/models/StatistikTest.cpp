/*
 * Tests ShownGame, which picks the range of log records that belongs to the game on show, and
 * ComputeStatistics, which turns that range and the players' present wealth into wealth per round,
 * income and spending per money source, counts of dice sums and landings per field. The wealth of
 * each round is reckoned backwards from the present wealth by taking away the changes booked in
 * the records, which is why every call passes a present wealth along with the records. JudgeDice,
 * ChiSquarePValue and RegularizedGammaQ compare the dice sums with fair dice, while StatisticsCsv
 * and DiceVerdictText turn the results into text. A last test plays a whole game of computer
 * players and checks the backward reckoning against the wealth noted during play.
 */
#include "models/Statistik.h"

#include "core/KontorixDoc.h"
#include "engine/Spielleitung.h"
#include "files/Konfiguration.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Opens a fresh document in the given language for the functions that need texts or field names.
CKontorixDoc Game(int language) {
    CKontorixDoc doc(CDokumentStart{{}, {}, language, true, 7});
    OpenDocument(doc);
    return doc;
}

// A roll record; the sum die1 + die2 is what diceSums counts.
CEreignis Roll(int player, int die1, int die2) {
    return {.kind = EEreignis::Roll, .player = player, .die1 = die1, .die2 = die2};
}

// A move record; field and to both hold the target, which the statistics count as a landing.
CEreignis Move(int player, int to) {
    return {.kind = EEreignis::Move, .player = player, .field = to, .to = to};
}

// An event that moved money: cash and wealth change by the same amounts unless wealth is given.
CEreignis Money(EEreignis kind, int player, std::array<int, kPlayerCount> cash,
                std::optional<std::array<int, kPlayerCount>> wealth = std::nullopt) {
    // Wealth falls back to the cash array, so a purchase that turns cash into a shop passes zeros
    // for wealth: cash drops by 2000 while wealth stays the same.
    CEreignis e{.kind = kind, .player = player};
    e.cash = cash;
    e.wealth = wealth.value_or(cash);
    return e;
}

// Two rounds of a game of players 1 and 2, with one game before it that must not count.
struct CKleinesSpiel {
    // Records 0 to 3 are an earlier game, with a casino loss of 9999; the NewGame record at index
    // 4, which books that money back, starts the game on show.
    std::vector<CEreignis> records;
    // The present wealth from which the rounds are reckoned back: 30000 + 500 + 4120 = 34620 for
    // player 0 and 30000 - 500 - 3000 = 26500 for player 1.
    std::array<long long, kPlayerCount> wealthNow{34620, 26500, 0, 0};

    CKleinesSpiel() {
        records = {
            {.kind = EEreignis::NewGame},
            Roll(0, 6, 6),
            Move(0, 12),
            Money(EEreignis::Casino, 0, {-9999, 0, 0, 0}),
            Money(EEreignis::NewGame, kNobody, {9999, 0, 0, 0}),
            Roll(0, 3, 4),
            Move(0, 7),
            Money(EEreignis::Purchase, 0, {-2000, 0, 0, 0}, std::array{0, 0, 0, 0}),
            Roll(1, 6, 6),
            Move(1, 12),
            Roll(1, 1, 1),
            Move(1, 14),
            Money(EEreignis::Visit, 1, {500, -500, 0, 0}),
            Roll(0, 5, 6), // the turn is back with player 1: round 2
            Move(0, 0),
            Money(EEreignis::StartBonus, 0, {4120, 0, 0, 0}),
            Roll(1, 2, 3),
            Move(1, 19),
            Money(EEreignis::Question, 1, {0, -3000, 0, 0}),
        };
        // The start bonus record carries 4000 as its amount and 120 as extra; the test expects
        // them as StartBonus and Interest income, together the 4120 booked as cash.
        records[15].amount = 4000;
        records[15].extra = 120;
    }
};

TEST(StatisticsTest, FiguresOfAShortGameAsWorkedOutByHand) {
    const CKleinesSpiel game;
    const CSpielbereich range = ShownGame(game.records);
    // first is the second NewGame record; last is one past the final record, so the range is
    // half-open.
    EXPECT_EQ(range.first, 4u);
    EXPECT_EQ(range.last, game.records.size());
    const CStatistik s = ComputeStatistics(game.records, range, game.wealthNow, {});

    // Only seats 0 and 1 rolled in the range, so only they play.
    EXPECT_EQ(s.plays, (std::array{true, true, false, false}));
    using W = std::array<long long, kPlayerCount>;
    // Three entries: the wealth at the start of each of the two rounds, then the present wealth.
    ASSERT_EQ(s.wealth.size(), 3u);
    EXPECT_EQ(s.wealth[0], (W{30000, 30000, 0, 0}));
    EXPECT_EQ(s.wealth[1], (W{30500, 29500, 0, 0}));
    EXPECT_EQ(s.wealth[2], game.wealthNow);

    const auto at = [](EGeldquelle q) { return static_cast<size_t>(q); };
    std::array<std::array<long long, kMoneySources>, kPlayerCount> income{}, spending{};
    // The 9999 casino loss before index 4 shows up nowhere, and the 2000 purchase counts as Shops
    // spending even though it left wealth unchanged.
    income[0][at(EGeldquelle::Visits)] = 500;
    income[0][at(EGeldquelle::StartBonus)] = 4000;
    income[0][at(EGeldquelle::Interest)] = 120;
    spending[0][at(EGeldquelle::Shops)] = 2000;
    spending[1][at(EGeldquelle::Visits)] = 500;
    spending[1][at(EGeldquelle::Quiz)] = 3000;
    EXPECT_EQ(s.income, income);
    EXPECT_EQ(s.spending, spending);

    // The five rolls in range have the sums 7, 12, 2, 11 and 5; entry i counts the sum 2 + i, so
    // entries 0, 3, 5, 9 and 10 are 1.
    EXPECT_EQ(s.rolls, 5);
    EXPECT_EQ(s.diceSums, (std::array{1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}));
    std::array<int, kFieldCount> landings{};
    // One landing each on 7, 12, 14, 0 and 19; the earlier game's move to 12 does not add a second
    // landing on 12.
    for (const int f : {7, 12, 14, 0, 19})
        landings[f] = 1;
    EXPECT_EQ(s.landings, landings);
}

TEST(StatisticsTest, AFinishedGameIsShownUntilTheNextOneRolls) {
    CKleinesSpiel game;
    // The game ends: its new successor books the fresh starting money.
    game.records.push_back(Money(EEreignis::NewGame, kNobody, {-4620, 3500, 0, 0}));
    const std::array<long long, kPlayerCount> fresh{30000, 30000, 0, 0};
    const CSpielbereich finished = ShownGame(game.records);
    EXPECT_EQ(finished.first, 4u);
    // Until a roll follows, the trailing NewGame record stays outside the range, so the finished
    // game is still the one shown.
    EXPECT_EQ(finished.last, game.records.size() - 1);
    // The fresh wealth is passed as present, yet the last entry must be the end wealth, so the
    // record after the range is reckoned back as well.
    const CStatistik s = ComputeStatistics(game.records, finished, fresh, {});
    EXPECT_EQ(s.wealth.back(), game.wealthNow);
    EXPECT_EQ(s.rolls, 5);

    game.records.push_back(Roll(1, 2, 2));
    const CSpielbereich next = ShownGame(game.records);
    // The first roll of the new game moves the range to start at its NewGame record, two from the
    // end, with one roll and the fresh wealth at its start.
    EXPECT_EQ(next.first, game.records.size() - 2);
    const CStatistik started = ComputeStatistics(game.records, next, fresh, {});
    EXPECT_EQ(started.rolls, 1);
    EXPECT_EQ(started.wealth.front(), fresh);
}

TEST(StatisticsTest, AGameWithoutRollsShowsTheSeatedPlayersAsTheyStand) {
    // Only a NewGame record: no rolls, so plays follows the seated array passed in, and the single
    // wealth entry is the present wealth.
    const std::vector<CEreignis> records{Money(EEreignis::NewGame, kNobody, {30000, 30000, 0, 0})};
    const std::array<bool, kPlayerCount> seated{true, true, true, false};
    const CStatistik s =
        ComputeStatistics(records, ShownGame(records), {30000, 30000, 30000, 0}, seated);
    EXPECT_EQ(s.plays, seated);
    ASSERT_EQ(s.wealth.size(), 1u);
    EXPECT_EQ(s.wealth[0][2], 30000);
    EXPECT_EQ(s.rolls, 0);
    // Zero rolls are judged as too few, not as fair dice.
    EXPECT_EQ(JudgeDice(s).verdict, CWuerfelurteil::EUrteil::TooFewRolls);
}

TEST(StatisticsTest, ABankruptPlayersWealthEndsAfterTheRoundOfTheBankruptcy) {
    // Rounds split where a lower seat rolls after a higher one: seats 0, 1, 2, then 0, 2, then 0,
    // giving three round starts plus the present wealth.
    const std::vector<CEreignis> records{
        {.kind = EEreignis::NewGame},
        Roll(0, 1, 2),
        Roll(1, 2, 3),
        Money(EEreignis::Bankruptcy, 1, {0, 4000, 0, 0}, std::array{0, 0, 0, 0}),
        Roll(2, 3, 4),
        Roll(0, 3, 4),
        Money(EEreignis::Casino, 0, {700, 0, 0, 0}),
        Roll(2, 5, 6),
        Roll(0, 5, 6),
    };
    const CStatistik s =
        ComputeStatistics(records, ShownGame(records), {30700, 12000, 30000, 0}, {});
    ASSERT_EQ(s.wealth.size(), 4u);
    // Only seat 1 gets an entry here: its wealth ends with entry 1, the round of its bankruptcy,
    // and -1 marks a column that runs to the end.
    EXPECT_EQ(s.lastEntry, (std::array{-1, 1, -1, -1}));
    const std::string csv = StatisticsCsv(Game(kEnglish), s);
    // Player 1's column is empty from row 2 on, and player 0's casino win of 700 turns 30000 in
    // row 1 into 30700 in rows 2 and 3.
    EXPECT_NE(csv.find("\r\n1,30000,12000,30000\r\n2,30700,,30000\r\n3,30700,,30000\r\n"),
              std::string::npos)
        << csv;
}

// Q(5, x) for ten degrees of freedom has a closed form: e^-x (1 + x + x²/2 + x³/6 + x⁴/24).
double TenDegreesPValue(double chiSquare) {
    // x is half the chi-square; chi-square 2 gives x = 1 and e^-1 (1 + 1 + 1/2 + 1/6 + 1/24),
    // about 0.996.
    const double x = chiSquare / 2;
    return std::exp(-x) * (1 + x + x * x / 2 + x * x * x / 6 + x * x * x * x / 24);
}

// Three identities of the regularized upper gamma: the ten-degree closed form over small and large
// chi-squares, Q(1, x) = e^-x and Q(1/2, x) = erfc(√x), followed by critical values from the
// chi-square table.
TEST(StatisticsTest, UpperGammaMatchesClosedFormsAndTables) {
    for (const double chi : {0.5, 2.0, 9.34, 12.0, 18.307, 23.209, 40.0, 80.0})
        EXPECT_NEAR(ChiSquarePValue(chi, 10), TenDegreesPValue(chi), 1e-12) << chi;
    for (const double x : {0.1, 1.0, 3.0, 10.0})
        EXPECT_NEAR(RegularizedGammaQ(1, x), std::exp(-x), 1e-13) << x;
    for (const double x : {0.05, 0.5, 2.0, 6.0})
        EXPECT_NEAR(RegularizedGammaQ(0.5, x), std::erfc(std::sqrt(x)), 1e-12) << x;
    // The chi-square table's critical values.
    EXPECT_NEAR(ChiSquarePValue(3.841, 1), 0.05, 1e-4);
    EXPECT_NEAR(ChiSquarePValue(18.307, 10), 0.05, 1e-4);
    EXPECT_NEAR(ChiSquarePValue(23.209, 10), 0.01, 1e-4);
    EXPECT_NEAR(ChiSquarePValue(29.588, 10), 0.001, 1e-5);
    // Chi-square 0 gives exactly 1, while a shape of 0 gives NaN.
    EXPECT_EQ(ChiSquarePValue(0, 10), 1.0);
    EXPECT_TRUE(std::isnan(RegularizedGammaQ(0, 1)));
}

// Rolls whose sums come up the given number of times: sums[i] times the sum 2 + i.
std::vector<CEreignis> DiceRolls(const std::array<int, kDiceSums>& sums) {
    std::vector<CEreignis> records{{.kind = EEreignis::NewGame}};
    for (int i = 0; i < kDiceSums; ++i) {
        const int sum = kLowestDiceSum + i;
        // As much as possible goes on the first die: sum 9 is 6 and 3, sum 2 is 1 and 1, so each
        // sum from 2 to 12 is a pair of legal dice.
        const int die1 = std::min(6, sum - 1);
        // Seats alternate between 0 and 1; the dice test looks only at the sums.
        for (int k = 0; k < sums[i]; ++k)
            records.push_back(Roll(k % 2, die1, sum - die1));
    }
    return records;
}

// One dice case: the count of each sum from 2 to 12, the chi-square it must give, the verdict, and
// the sentence in German and in English.
struct CWuerfelRow {
    const char* name;
    std::array<int, kDiceSums> sums;
    double chiSquare;
    CWuerfelurteil::EUrteil verdict;
    const char* german;
    const char* english;
};

class DiceVerdictTest : public ::testing::TestWithParam<CWuerfelRow> {};

TEST_P(DiceVerdictTest, ChiSquareAndWordsInBothLanguages) {
    const CWuerfelRow& row = GetParam();
    const auto records = DiceRolls(row.sums);
    const CStatistik s = ComputeStatistics(records, ShownGame(records), {}, {});
    const CWuerfelurteil judged = JudgeDice(s);
    EXPECT_NEAR(judged.chiSquare, row.chiSquare, 1e-9);
    // The p-value must match the ten-degree closed form, as eleven sums leave ten degrees of
    // freedom.
    EXPECT_NEAR(judged.pValue, TenDegreesPValue(row.chiSquare), 1e-12);
    EXPECT_EQ(judged.verdict, row.verdict);
    EXPECT_EQ(DiceVerdictText(Game(kGerman), judged), row.german);
    EXPECT_EQ(DiceVerdictText(Game(kEnglish), judged), row.english);
}

// Each sum is expected rolls × ways / 36 times, 3 each for 2 and 12 and 18 for 7 out of 108 rolls;
// the sentences hold the roll count, the chi-square and p rounded in the language's own style,
// with a decimal comma in German.
INSTANTIATE_TEST_SUITE_P(
    Dice, DiceVerdictTest,
    ::testing::Values(
        // (2-3)²/3 + (8-6)²/6 + (20-18)²/18 + (13-15)²/15 + (4-6)²/6 + (4-3)²/3 = 2 + 22/45
        CWuerfelRow{"CloseToFair",
                    {2, 8, 9, 12, 15, 20, 13, 12, 9, 4, 4},
                    2 + 22.0 / 45,
                    CWuerfelurteil::EUrteil::NothingUnusual,
                    "108 Würfe, Chi-Quadrat 2,5, p = 0,99: nichts Ungewöhnliches.",
                    "108 rolls, chi-square 2.5, p = 0.99: nothing unusual."},
        // Of 122 rolls, 2 and 12 are expected 122/36 times each; ten came up of each.
        CWuerfelRow{"TooManyDoubleOnesAndSixes",
                    {10, 6, 9, 12, 15, 18, 15, 12, 9, 6, 10},
                    1666.0 / 61,
                    CWuerfelurteil::EUrteil::Unusual,
                    "122 Würfe, Chi-Quadrat 27,3, p = 0,0023: ungewöhnlich, so ungleiche Würfel "
                    "gibt es etwa einmal unter 430 Spielen.",
                    "122 rolls, chi-square 27.3, p = 0.0023: unusual, dice this uneven come up "
                    "about once in 430 games."},
        // Every sum as often as expected, but too few rolls for the test to hold.
        CWuerfelRow{"FewRolls",
                    {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1},
                    0,
                    CWuerfelurteil::EUrteil::TooFewRolls,
                    "36 Würfe: zu wenige für ein Urteil über die Würfel (das geht ab 90 Würfen).",
                    "36 rolls: too few to judge the dice (that takes 90 rolls)."}),
    [](const ::testing::TestParamInfo<CWuerfelRow>& row) { return std::string(row.param.name); });

TEST(StatisticsTest, CsvHoldsEveryFigureWithNamesQuoted) {
    CKontorixDoc doc = Game(kEnglish);
    // A name with a comma and quotes, which the CSV must quote, doubling the quotes inside it.
    doc.players[0].name = "Anna, \"the Boss\"";
    doc.players[1].name = "Ben";
    const CKleinesSpiel game;
    const CStatistik s =
        ComputeStatistics(game.records, ShownGame(game.records), game.wealthNow, {});
    const std::string csv = StatisticsCsv(doc, s);
    const auto has = [&](const std::string& line) {
        // Matching a line together with its CR LF keeps a line from matching as the start of a
        // longer one.
        return csv.find(line + "\r\n") != std::string::npos;
    };
    // rfind at 0 checks that the CSV begins with the header: Round, then one column per playing
    // seat.
    EXPECT_EQ(csv.rfind("Round,\"Anna, \"\"the Boss\"\"\",Ben\r\n", 0), 0u);
    EXPECT_TRUE(has("1,30500,29500"));
    EXPECT_TRUE(has("2,34620,26500"));
    EXPECT_TRUE(has("Player,Source,Income,Spending"));
    EXPECT_TRUE(has("\"Anna, \"\"the Boss\"\"\",Interest,120,0"));
    EXPECT_TRUE(has("Ben,Quiz and ignorance pot,0,3000"));
    EXPECT_TRUE(has("Sum of the dice,Rolled,Expected of fair dice"));
    // Expected counts of fair dice for five rolls, to two decimals: the sum 7 is 6/36 × 5 ≈ 0.83
    // and the sum 12 is 1/36 × 5 ≈ 0.14.
    EXPECT_TRUE(has("7,1,0.83"));
    EXPECT_TRUE(has("12,1,0.14"));
    // A landing line holds the field number, the field's name and the count.
    EXPECT_TRUE(has("14," + doc.FieldName(14) + ",1"));
    EXPECT_EQ(csv.find("\n\n"), std::string::npos) << "every line ends in CR LF";
}

} // namespace

namespace {

// Notes the wealth when each game's end is shown, before the next game is set up.
class CEndNoter : public CStilleOberflaeche {
public:
    explicit CEndNoter(const CKontorixDoc& doc) : m_doc(doc) {}
    // Copies each player's wealth by index at the moment the end is shown; ended then stops the
    // play loop and the roll listener.
    void ShowHighScores() override {
        for (const auto& p : m_doc.players)
            endWealth[p.index] = p.wealth;
        ended = true;
    }
    std::array<long long, kPlayerCount> endWealth{};
    bool ended = false;

private:
    // Held by reference, so the noter must not outlive the document.
    const CKontorixDoc& m_doc;
};

// A whole game of computer players: the wealth the statistics work out backwards from the end
// is the wealth each player had when the round's first die was cast, and it still is once the
// next game has been set up.
TEST(StatisticsGameTest, WealthOfEachRoundAsThePlayersHadIt) {
    CKontorixDoc doc(CDokumentStart{{}, {}, kEnglish, true, 11});
    OpenDocument(doc);
    doc.soundOn = false;
    // All four seats take part as computer players; a fixed thinking seed and 1 ms of thinking
    // keep the game quick.
    for (auto& p : doc.players) {
        p.takesPart = true;
        p.computer = true;
    }
    CEndNoter ui(doc);
    CSpielleitung engine(doc, ui);
    engine.SetThinkingSeed(5);
    engine.thinking.thinkMs = 1;
    // The log is switched on before NewGame, so the new game's records are there for
    // ComputeStatistics(doc) at the end.
    doc.log.SwitchOn(true);
    engine.NewGame(false);

    std::vector<std::array<long long, kPlayerCount>> atRoundStart;
    int lastRoller = kPlayerCount;
    doc.log.SetListener([&](const CEreignis& e) {
        if (e.kind != EEreignis::Roll || ui.ended)
            return;
        // A roll opens a round when it is the first, or when its seat is lower than the last
        // roller's; lastRoller starts at kPlayerCount, so any first seat passes.
        if (e.player <= lastRoller && (atRoundStart.empty() || e.player < lastRoller)) {
            std::array<long long, kPlayerCount> wealth{};
            for (const auto& p : doc.players)
                wealth[p.index] = p.wealth;
            atRoundStart.push_back(wealth);
        }
        lastRoller = e.player;
    });
    // At most 20000 turns; the loop stops as soon as ShowHighScores has run.
    for (int turn = 0; turn < 20000 && !ui.ended; ++turn)
        engine.PlayTurn();
    ASSERT_TRUE(ui.ended);
    // The listener is cleared before the locals it captures go out of scope.
    doc.log.SetListener({});

    const CStatistik s = ComputeStatistics(doc);
    ASSERT_GT(atRoundStart.size(), 5u);
    // One wealth entry per noted round start, plus a last one that must equal the wealth at the
    // end, not the wealth after the next game was set up.
    ASSERT_EQ(s.wealth.size(), atRoundStart.size() + 1);
    for (size_t round = 0; round < atRoundStart.size(); ++round)
        EXPECT_EQ(s.wealth[round], atRoundStart[round]) << "round " << round;
    EXPECT_EQ(s.wealth.back(), ui.endWealth);
    EXPECT_EQ(s.plays, (std::array{true, true, true, true}));
    int landings = 0;
    for (const int n : s.landings)
        landings += n;
    // Up to a tenth of the rolls may leave no landing.
    EXPECT_GE(landings, s.rolls * 9 / 10) << "nearly every roll stops a piece somewhere";
}

} // namespace
