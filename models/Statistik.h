#pragma once

#include "core/Protokoll.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CKontorixDoc;

// The statistics window's figures, read from the game log: each player's wealth round by round,
// the money received and paid by source, the dice sums against fair dice, and how often a piece
// stopped on each field.

// Where money came from or went to. Shops are purchases, expansions and sales of stages and
// shops; deposits are the fixed deposit's payments in and out with their fees; the rest is
// insurance, warnings, disasters and bankruptcy.
enum class EGeldquelle {
    Visits,
    StartBonus,
    Interest,
    Quiz, // with the ignorance pot, which the quiz fills
    Mail,
    Casino,
    Trade,
    Shops,
    Deposits,
    Rest,
    Count
};
inline constexpr int kMoneySources = static_cast<int>(EGeldquelle::Count);

EGeldquelle SourceOf(EEreignis kind);
std::string SourceName(const CKontorixDoc& doc, EGeldquelle source);

inline constexpr int kLowestDiceSum = 2;
inline constexpr int kDiceSums = 11; // 2..12

// The share of rolls of two fair dice that give the sum (2..12): 1/36 for 2, 6/36 for 7.
double DiceSumShare(int sum);

struct CStatistik {
    // Who played: rolled in the game, or takes part when nobody has rolled yet.
    std::array<bool, kPlayerCount> plays{};
    // Wealth at the start of each round (before its first roll), and last as it stands at the
    // end: entry k is the wealth after k rounds, the last round perhaps not yet over.
    std::vector<std::array<long long, kPlayerCount>> wealth;
    // The last wealth entry of a player who went bankrupt (the first one after the bankruptcy),
    // or -1: a bankrupt player's wealth stands still and means nothing after it.
    std::array<int, kPlayerCount> lastEntry{-1, -1, -1, -1};
    // Cash received and paid (a positive amount) by source.
    std::array<std::array<long long, kMoneySources>, kPlayerCount> income{};
    std::array<std::array<long long, kMoneySources>, kPlayerCount> spending{};
    std::array<int, kDiceSums> diceSums{}; // rolls of sum 2 + i
    int rolls = 0;
    std::array<int, kFieldCount> landings{};
};

// The records [first, last) of the game the statistics show: the running one, or, while the
// running one has no roll yet, the one before it (a finished game is followed at once by a new
// one). first is that game's NewGame record where the log holds one.
struct CSpielbereich {
    std::size_t first = 0;
    std::size_t last = 0;
};
CSpielbereich ShownGame(const std::vector<CEreignis>& records);

// The figures of the records [range.first, range.last). Wealth is worked out backwards from the
// wealth the players have now, which follows the last record, so a loaded game starts from the
// loaded wealth. seated says who plays while nobody has rolled.
CStatistik ComputeStatistics(const std::vector<CEreignis>& records, CSpielbereich range,
                             const std::array<long long, kPlayerCount>& wealthNow,
                             const std::array<bool, kPlayerCount>& seated);
// The figures of the game the document's log shows.
CStatistik ComputeStatistics(const CKontorixDoc& doc);

// The regularized upper incomplete gamma function Q(a, x) = Γ(a, x) / Γ(a), a > 0, x >= 0.
double RegularizedGammaQ(double a, double x);
// The chance that a chi-square value with the degrees of freedom comes out at least this large.
double ChiSquarePValue(double chiSquare, int degreesOfFreedom);

// The dice against fair dice: Pearson's chi-square over the eleven sums (ten degrees of freedom).
// Fewer rolls than kRollsForVerdict leave expected counts too small for the test to mean much.
struct CWuerfelurteil {
    enum class EUrteil { TooFewRolls, NothingUnusual, Unusual };
    static constexpr int kRollsForVerdict = 90;
    static constexpr double kUnusualBelow = 0.01;
    EUrteil verdict = EUrteil::TooFewRolls;
    int rolls = 0;
    double chiSquare = 0;
    double pValue = 1;
    long long oneIn = 1; // dice this uneven come about once in oneIn games of as many rolls
};
CWuerfelurteil JudgeDice(const CStatistik& statistics);
// The verdict in the game's language.
std::string DiceVerdictText(const CKontorixDoc& doc, const CWuerfelurteil& judged);

// Every figure as CSV (RFC 4180: commas, quotes, CR LF), headed in the game's language.
std::string StatisticsCsv(const CKontorixDoc& doc, const CStatistik& statistics);
