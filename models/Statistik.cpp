/*
 * Derives game statistics from the event log. ShownGame picks one game's record range.
 * ComputeStatistics replays that range into wealth per round, dice-sum counts, field landings, and
 * income and spending per money source. JudgeDice tests the dice counts with a chi-square test,
 * and the text and CSV functions format the results in the document's language. Each record
 * carries per-player wealth and cash changes, and the wealth at the range's start is found by
 * subtracting all later changes from the wealth now.
 */
#include "models/Statistik.h"

#include "core/KontorixDoc.h"
#include "core/Texte.h"
#include "core/texts/Statistik.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

// Kinds without their own source, such as Roll or Move, count as Rest. Interest is never returned
// here; ComputeStatistics splits it off the start bonus.
EGeldquelle SourceOf(EEreignis kind) {
    switch (kind) {
    case EEreignis::Visit:
        return EGeldquelle::Visits;
    case EEreignis::StartBonus:
        return EGeldquelle::StartBonus;
    case EEreignis::Question:
    case EEreignis::PotCracked:
        return EGeldquelle::Quiz;
    case EEreignis::MailCard:
        return EGeldquelle::Mail;
    case EEreignis::Casino:
        return EGeldquelle::Casino;
    case EEreignis::Trade:
        return EGeldquelle::Trade;
    case EEreignis::Purchase:
    case EEreignis::Expansion:
    case EEreignis::StageSold:
    case EEreignis::ShopSold:
        return EGeldquelle::Shops;
    case EEreignis::Deposit:
    case EEreignis::Withdrawal:
        return EGeldquelle::Deposits;
    default:
        break;
    }
    return EGeldquelle::Rest;
}

std::string SourceName(const CKontorixDoc& doc, EGeldquelle source) {
    const int i = static_cast<int>(source);
    // Source names are consecutive texts from the first source's offset, in enum order. An index
    // outside the sources gives an empty name.
    return i >= 0 && i < kMoneySources ? doc.LoadText(kOffsetStatsSourceFirst + i) : std::string();
}

double DiceSumShare(int sum) {
    if (sum < kLowestDiceSum || sum >= kLowestDiceSum + kDiceSums)
        return 0;
    // Counts the ways two dice make the sum, out of 36: 7 gives 6/36, 4 gives 3/36 and 12 gives
    // 1/36.
    return (6 - std::abs(sum - 7)) / 36.0;
}

CSpielbereich ShownGame(const std::vector<CEreignis>& records) {
    // Walks back from end to the nearest NewGame record before it and returns that record's index,
    // or 0 when there is none.
    const auto startOfGameBefore = [&](std::size_t end) {
        std::size_t i = end;
        while (i > 0 && records[i - 1].kind != EEreignis::NewGame)
            --i;
        return i > 0 ? i - 1 : 0;
    };
    const std::size_t last = records.size();
    const std::size_t first = startOfGameBefore(last);
    bool rolled = false;
    for (std::size_t i = first; i < last && !rolled; ++i)
        rolled = records[i].kind == EEreignis::Roll;
    // The last game is shown once it has a roll. A freshly started game with no roll yet falls
    // back to the game before it, if there is one. For example, [NewGame, Roll, …, NewGame] shows
    // the first game up to the second NewGame.
    if (rolled || first == 0)
        return {first, last};
    return {startOfGameBefore(first), first};
}

namespace {

void Count(std::array<long long, kMoneySources>& income,
           std::array<long long, kMoneySources>& spending, EGeldquelle source, long long amount) {
    const int i = static_cast<int>(source);
    // A cash change of -50 adds 50 to spending, and +50 adds 50 to income.
    if (amount > 0)
        income[i] += amount;
    else
        spending[i] -= amount;
}

} // namespace

CStatistik ComputeStatistics(const std::vector<CEreignis>& records, CSpielbereich range,
                             const std::array<long long, kPlayerCount>& wealthNow,
                             const std::array<bool, kPlayerCount>& seated) {
    CStatistik s;
    // A range beyond the log is cut to its size, and first is kept at or below last.
    range.last = std::min(range.last, records.size());
    range.first = std::min(range.first, range.last);
    // The game's own NewGame record leads into the game; its change is not part of it.
    std::size_t begin = range.first;
    if (begin < range.last && records[begin].kind == EEreignis::NewGame)
        ++begin;

    // wealthNow holds after every record. Subtracting the changes of all records from the end back
    // to begin, including those after range.last, gives the wealth at the game's start. For
    // example, 1200 now after +300 and -100 means 1000 at the start.
    std::array<long long, kPlayerCount> wealth = wealthNow;
    for (std::size_t i = records.size(); i > begin; --i)
        for (int p = 0; p < kPlayerCount; ++p)
            wealth[p] -= records[i - 1].wealth[p];
    // The first entry, round 0, is the starting wealth.
    s.wealth.push_back(wealth);

    int lastRoller = kNobody;
    bool anyRoll = false;
    for (std::size_t i = begin; i < range.last; ++i) {
        const CEreignis& e = records[i];
        if (e.kind == EEreignis::Roll && IsValidPlayer(e.player)) {
            // A round is over when the turn comes back to a player before the last one; a
            // player's second roll after doubles stays in the round.
            if (anyRoll && e.player < lastRoller)
                s.wealth.push_back(wealth);
            anyRoll = true;
            lastRoller = e.player;
            s.plays[e.player] = true;
            const int sum = e.die1 + e.die2;
            // Only rolls with both dice in 1..6 enter the dice sums and the roll count, but any
            // roll marks the player as playing.
            if (e.die1 >= 1 && e.die1 <= 6 && e.die2 >= 1 && e.die2 <= 6) {
                ++s.diceSums[sum - kLowestDiceSum];
                ++s.rolls;
            }
        } else if (e.kind == EEreignis::Move && IsValidField(e.to)) {
            ++s.landings[e.to];
        } else if (e.kind == EEreignis::Bankruptcy && IsValidPlayer(e.player) &&
                   s.lastEntry[e.player] < 0) {
            s.lastEntry[e.player] = static_cast<int>(s.wealth.size());
        }
        for (int p = 0; p < kPlayerCount; ++p) {
            // Wealth is added after the round check, so a roll that opens a new round pushes the
            // wealth from before its own record.
            wealth[p] += e.wealth[p];
            const long long cash = e.cash[p];
            if (cash == 0)
                continue;
            // A start bonus whose cash equals amount plus extra is split, so a bonus of 200 with
            // 15 interest and cash of +215 counts 200 and 15. Any other cash change, including
            // other players' changes in the same record, goes whole to the kind's source.
            if (e.kind == EEreignis::StartBonus && p == e.player &&
                cash == static_cast<long long>(e.amount) + e.extra) {
                Count(s.income[p], s.spending[p], EGeldquelle::StartBonus, e.amount);
                Count(s.income[p], s.spending[p], EGeldquelle::Interest, e.extra);
            } else {
                Count(s.income[p], s.spending[p], SourceOf(e.kind), cash);
            }
        }
    }
    // The final wealth closes the last round only if there was a roll. With no roll, who plays is
    // taken from seated instead.
    if (anyRoll)
        s.wealth.push_back(wealth);
    else
        s.plays = seated;
    return s;
}

CStatistik ComputeStatistics(const CKontorixDoc& doc) {
    std::array<long long, kPlayerCount> wealth{};
    std::array<bool, kPlayerCount> seated{};
    for (int p = 0; p < kPlayerCount; ++p) {
        wealth[p] = doc.players[p].wealth;
        seated[p] = doc.players[p].takesPart;
    }
    const auto& records = doc.log.Records();
    // Feeds the document's current wealth and taking-part flags with the range ShownGame chooses.
    return ComputeStatistics(records, ShownGame(records), wealth, seated);
}

namespace {

// P(a, x) as its power series, for x < a + 1.
double LowerGammaSeries(double a, double x) {
    // Term n is x^n / (a(a+1)…(a+n)). The sum stops once a term falls below 1e-16 of the sum, or
    // after 1000 terms. The prefactor e^-x x^a / Γ(a) is formed through logarithms, so large x or
    // a do not overflow.
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 1000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-16)
            break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) as its continued fraction (modified Lentz), for x >= a + 1.
double UpperGammaFraction(double a, double x) {
    constexpr double kTiny = 1e-300;
    // The kTiny floors on c and d keep the Lentz steps from dividing by zero. The coefficients are
    // a_n = -n(n-a), with b growing by 2 each step.
    double b = x + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double h = d;
    for (int n = 1; n < 1000; ++n) {
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-16)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

} // namespace

double RegularizedGammaQ(double a, double x) {
    // A non-positive or NaN a, or a NaN x, gives NaN, and x ≤ 0 gives 1. Both branches are clamped
    // to [0, 1] against rounding.
    if (!(a > 0) || std::isnan(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (x <= 0)
        return 1;
    // The series is used below a + 1 and the fraction above, where each converges quickly.
    if (x < a + 1)
        return std::max(0.0, 1 - LowerGammaSeries(a, x));
    return std::min(1.0, UpperGammaFraction(a, x));
}

double ChiSquarePValue(double chiSquare, int degreesOfFreedom) {
    // A chi-square value x with k degrees of freedom has the p-value Q(k/2, x/2).
    return RegularizedGammaQ(degreesOfFreedom / 2.0, chiSquare / 2.0);
}

CWuerfelurteil JudgeDice(const CStatistik& statistics) {
    CWuerfelurteil judged;
    const int n = statistics.rolls;
    judged.rolls = n;
    if (n > 0) {
        for (int i = 0; i < kDiceSums; ++i) {
            // For example, 360 rolls expect 60 sevens, and 70 sevens add 100/60 ≈ 1.67 to the
            // chi-square.
            const double expected = n * DiceSumShare(kLowestDiceSum + i);
            const double off = statistics.diceSums[i] - expected;
            judged.chiSquare += off * off / expected;
        }
        // There is one degree of freedom fewer than there are sums, since the counts must add up
        // to n.
        judged.pValue = ChiSquarePValue(judged.chiSquare, kDiceSums - 1);
    }
    // Below kRollsForVerdict rolls the verdict is TooFewRolls, whatever the p-value.
    if (n < CWuerfelurteil::kRollsForVerdict)
        judged.verdict = CWuerfelurteil::EUrteil::TooFewRolls;
    else if (judged.pValue < CWuerfelurteil::kUnusualBelow)
        judged.verdict = CWuerfelurteil::EUrteil::Unusual;
    else
        judged.verdict = CWuerfelurteil::EUrteil::NothingUnusual;
    constexpr double kMostOneIn = 1e15;
    // oneIn is 1/p rounded and capped at 10^15, and the cap also covers p = 0. For example, p =
    // 0.002 gives 500.
    judged.oneIn = judged.pValue * kMostOneIn <= 1 ? static_cast<long long>(kMostOneIn)
                                                   : std::llround(1 / judged.pValue);
    return judged;
}

namespace {

// The number with the given digits after the point, a comma in German.
std::string Decimal(const CKontorixDoc& doc, double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    std::string text = buffer;
    // For German the point becomes a comma; other languages keep the point as printed.
    if (doc.languageBase == kGerman)
        for (char& c : text)
            if (c == '.')
                c = ',';
    return text;
}

// A small p-value keeps two significant digits: 0.0012, not 0.001.
std::string PValueText(const CKontorixDoc& doc, double p) {
    int digits = 2;
    // Adds digits while p is below 10^(1-digits). Tracing 0.0012: below 0.1, so 3 digits; below
    // 0.01, so 4; not below 0.001, so it stops at "0.0012". A p of 0 keeps 2 digits, and 12 is the
    // limit.
    while (digits < 12 && p > 0 && p < std::pow(10.0, 1 - digits))
        ++digits;
    return Decimal(doc, p, digits);
}

// A large count grouped by thousands for reading: 1.000.000 in German, 1,000,000 in English.
std::string Grouped(const CKontorixDoc& doc, long long n) {
    std::string digits = std::to_string(n);
    const char mark = doc.languageBase == kGerman ? '.' : ',';
    // Inserts the mark every three digits counting from the right, so 1234567 becomes 1.234.567 in
    // German.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), 1, mark);
    return digits;
}

} // namespace

std::string DiceVerdictText(const CKontorixDoc& doc, const CWuerfelurteil& judged) {
    using E = CWuerfelurteil::EUrteil;
    const std::string chi = Decimal(doc, judged.chiSquare, 1);
    const std::string p = PValueText(doc, judged.pValue);
    const std::string rolls = Grouped(doc, judged.rolls);
    switch (judged.verdict) {
    case E::TooFewRolls:
        return FillIn(doc.LoadText(kOffsetStatsTooFewRolls),
                      {rolls, Grouped(doc, CWuerfelurteil::kRollsForVerdict)});
    case E::NothingUnusual:
        return FillIn(doc.LoadText(kOffsetStatsNothingUnusual), {rolls, chi, p});
    case E::Unusual:
        return FillIn(doc.LoadText(kOffsetStatsUnusual),
                      {rolls, chi, p, Grouped(doc, judged.oneIn)});
    }
    return {};
}

namespace {

std::string CsvField(const std::string& text) {
    // A field with a comma, quote or line break is quoted with its inner quotes doubled, so say
    // "hi" becomes "say ""hi""". Any other text is written unchanged.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void CsvLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i > 0 ? "," : "") + CsvField(fields[i]);
    out += "\r\n";
}

} // namespace

std::string StatisticsCsv(const CKontorixDoc& doc, const CStatistik& s) {
    std::vector<int> players;
    // Only players marked as playing get a column or rows, in player order.
    for (int p = 0; p < kPlayerCount; ++p)
        if (s.plays[p])
            players.push_back(p);
    std::string out;

    std::vector<std::string> heading{doc.LoadText(kOffsetStatsRound)};
    for (const int p : players)
        heading.push_back(doc.players[p].name);
    CsvLine(out, heading);
    for (std::size_t round = 0; round < s.wealth.size(); ++round) {
        std::vector<std::string> row{std::to_string(round)};
        for (const int p : players)
            row.push_back(s.lastEntry[p] >= 0 && static_cast<int>(round) > s.lastEntry[p]
                              ? std::string()
                              : std::to_string(s.wealth[round][p]));
        CsvLine(out, row);
    }

    // Blank lines separate the sections: wealth per round, money per source, dice sums with
    // chi-square and p-value, and landings per field.
    out += "\r\n";
    CsvLine(out, {doc.LoadText(kOffsetStatsPlayer), doc.LoadText(kOffsetStatsSource),
                  doc.LoadText(kOffsetStatsIncome), doc.LoadText(kOffsetStatsSpending)});
    for (const int p : players)
        for (int i = 0; i < kMoneySources; ++i)
            CsvLine(out, {doc.players[p].name, SourceName(doc, static_cast<EGeldquelle>(i)),
                          std::to_string(s.income[p][i]), std::to_string(s.spending[p][i])});

    out += "\r\n";
    CsvLine(out, {doc.LoadText(kOffsetStatsDiceSum), doc.LoadText(kOffsetStatsRolled),
                  doc.LoadText(kOffsetStatsExpected)});
    char expected[32];
    for (int i = 0; i < kDiceSums; ++i) {
        // Expected counts are printed with a point in every language, unlike DiceVerdictText.
        std::snprintf(expected, sizeof expected, "%.2f",
                      s.rolls * DiceSumShare(kLowestDiceSum + i));
        CsvLine(out, {std::to_string(kLowestDiceSum + i), std::to_string(s.diceSums[i]), expected});
    }
    const CWuerfelurteil judged = JudgeDice(s);
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.4f", judged.chiSquare);
    CsvLine(out, {doc.LoadText(kOffsetStatsChiSquare), figure});
    // %.6g switches to exponent form for very small p-values instead of printing zeros.
    std::snprintf(figure, sizeof figure, "%.6g", judged.pValue);
    CsvLine(out, {doc.LoadText(kOffsetStatsPValue), figure});

    out += "\r\n";
    CsvLine(out, {"#", doc.LoadText(kOffsetStatsField), doc.LoadText(kOffsetStatsLandings)});
    for (int f = 0; f < kFieldCount; ++f)
        CsvLine(out, {std::to_string(f), doc.FieldName(f), std::to_string(s.landings[f])});
    return out;
}
