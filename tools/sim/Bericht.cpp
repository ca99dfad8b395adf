/*
 * Turns a simulation result into a report, either as aligned text or as one JSON object on a
 * single line, with PrintReport choosing by options.json. Both forms condense the per-game turn
 * counts through TurnFigures. When levels were given, both add one row per computer level with a
 * Wilson win-share interval and the median thinking time. PrintSpeed prints throughput on its own
 * line, and PrintLogFigures gives the log's density per turn and the event kinds whose count
 * stayed zero.
 */
#include "tools/sim/Bericht.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>

namespace {

struct CZugzahlen {
    double mean = 0;
    double median = 0;
    long long max = 0;
};

// Takes the vector by value, so sorting does not touch the caller's data. Example: turns {7, 3, 5,
// 9} sort to 3 5 7 9, giving mean 6, median (5 + 7) / 2 = 6 and max 9. An empty list leaves all
// three at zero.
CZugzahlen TurnFigures(std::vector<long long> turns) {
    CZugzahlen figures;
    if (turns.empty())
        return figures;
    std::sort(turns.begin(), turns.end());
    // Accumulating from 0.0 sums in double, so the division is not integer division.
    figures.mean = std::accumulate(turns.begin(), turns.end(), 0.0) / turns.size();
    const size_t mid = turns.size() / 2;
    figures.median = turns.size() % 2 ? turns[mid] : (turns[mid - 1] + turns[mid]) / 2.0;
    figures.max = turns.back();
    return figures;
}

// Indexed by level 0 to 2, the same fixed bound of three that the level loops use over
// result.levels.
constexpr const char* kLevelNames[] = {"easy", "normal", "strong"};

// Wilson's score interval at 95 %.
struct CIntervall {
    double share = 0;
    double low = 0;
    double high = 0;
};

// Example: 5 wins in 10 tries gives p = 0.5, centre 0.5 and half about 0.263, so the interval is
// roughly 0.237 to 0.763. With no tries it returns all zeros.
CIntervall WinInterval(long long wins, long long tries) {
    if (tries <= 0)
        return {};
    constexpr double z = 1.96;
    const double n = static_cast<double>(tries);
    const double p = wins / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    // Clamps the bounds so they never leave the range 0 to 1.
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double Median(std::vector<float> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

void PrintLevelsJson(std::ostream& out, const CSimErgebnis& r) {
    out << ", \"levels\": {";
    // Puts a comma before every entry except the first printed one, because skipped levels can
    // leave gaps.
    bool first = true;
    for (int level = 0; level < 3; ++level) {
        const CStufenergebnis& l = r.levels[level];
        // A level that had no seats is left out, which also keeps shareSum / seatsPlayed from
        // dividing by zero.
        if (l.seatsPlayed == 0)
            continue;
        const CIntervall w = WinInterval(l.wins, l.seatsPlayed);
        // setprecision(4) stays on the stream for all later numbers in this object.
        out << (first ? "" : ", ") << "\"" << kLevelNames[level]
            << "\": {\"seats\": " << l.seatsPlayed << ", \"wins\": " << l.wins
            << ", \"winShare\": " << std::setprecision(4) << w.share << ", \"winLow\": " << w.low
            << ", \"winHigh\": " << w.high << ", \"bankruptcies\": " << l.bankruptcies
            << ", \"avoidableBankruptcies\": " << l.avoidableBankruptcies
            << ", \"wealthShare\": " << l.shareSum / l.seatsPlayed
            << ", \"decisions\": " << l.decisions
            << ", \"meanMs\": " << (l.decisions ? l.totalMs / l.decisions : 0)
            << ", \"medianMs\": " << Median(l.samples) << ", \"maxMs\": " << l.maxMs << "}";
        first = false;
    }
    out << "}";
}

void PrintLevelsText(std::ostream& out, const CSimErgebnis& r) {
    out << "level   seats   wins  win share (95 % interval)  bankrupt  avoidable  wealth share"
           "  decisions  mean ms  median ms  max ms\n";
    for (int level = 0; level < 3; ++level) {
        const CStufenergebnis& l = r.levels[level];
        if (l.seatsPlayed == 0)
            continue;
        const CIntervall w = WinInterval(l.wins, l.seatsPlayed);
        // Shares are printed as percentages with one decimal. Thinking times switch to two
        // decimals and keep them for the rows that follow.
        out << std::left << std::setw(7) << kLevelNames[level] << std::right << std::setw(6)
            << l.seatsPlayed << std::setw(7) << l.wins << std::setprecision(1) << std::setw(9)
            << 100 * w.share << " % (" << std::setw(4) << 100 * w.low << " .. " << std::setw(4)
            << 100 * w.high << " %)" << std::setw(10) << l.bankruptcies << std::setw(11)
            << l.avoidableBankruptcies << std::setw(12) << 100 * l.shareSum / l.seatsPlayed << " %"
            << std::setw(11) << l.decisions << std::setprecision(2) << std::setw(9)
            << (l.decisions ? l.totalMs / l.decisions : 0) << std::setw(11) << Median(l.samples)
            << std::setw(8) << l.maxMs << "\n";
    }
}

double TurnsPerSecond(const CSimErgebnis& r) {
    // Returns 0 rather than dividing when no time was measured.
    return r.seconds > 0 ? r.totalTurns / r.seconds : 0.0;
}

void PrintJson(std::ostream& out, const CSimOptionen& o, const CSimErgebnis& r) {
    const CZugzahlen t = TurnFigures(r.turnsPerGame);
    // The fixed format with two decimals applies to every floating value written after this, until
    // PrintLevelsJson changes the precision.
    out << std::fixed << std::setprecision(2);
    out << "{\"seed\": " << o.seed << ", \"players\": " << o.players
        << ", \"maxTurns\": " << o.maxTurns << ", \"games\": " << r.games
        << ", \"finishedByWealthCap\": " << r.byWealthCap
        << ", \"finishedByBankruptcies\": " << r.byBankruptcies
        << ", \"unfinished\": " << r.unfinished << ", \"turnsPerGame\": {\"mean\": " << t.mean
        << ", \"median\": " << t.median << ", \"max\": " << t.max << "}, \"wins\": [";
    // Wins are a JSON array ordered by player index.
    for (size_t i = 0; i < r.wins.size(); ++i)
        out << (i ? ", " : "") << r.wins[i];
    out << "], \"bankruptcies\": " << r.bankruptcies << ", \"shopsBought\": " << r.shopsBought
        << ", \"stagesBuilt\": " << r.stagesBuilt << ", \"tradesMade\": " << r.tradesMade
        << ", \"turns\": " << r.totalTurns;
    // The levels block is added only when the options named levels.
    if (!o.levels.empty())
        PrintLevelsJson(out, r);
    out << "}\n";
}

void PrintText(std::ostream& out, const CSimOptionen& o, const CSimErgebnis& r) {
    const CZugzahlen t = TurnFigures(r.turnsPerGame);
    out << std::fixed << std::setprecision(1);
    out << "games:                    " << r.games << " (seed " << o.seed << ", " << o.players
        << " players, at most " << o.maxTurns << " turns)\n"
        << "finished by wealth cap:   " << r.byWealthCap << "\n"
        << "finished by bankruptcies: " << r.byBankruptcies << "\n"
        << "unfinished:               " << r.unfinished << "\n"
        << "turns per game:           mean " << t.mean << ", median " << t.median << ", max "
        << t.max << "\n"
        << "wins per player:         ";
    for (size_t i = 0; i < r.wins.size(); ++i)
        out << " " << i + 1 << ":" << r.wins[i];
    out << "\n"
        << "bankruptcies:             " << r.bankruptcies << "\n"
        << "shops bought:             " << r.shopsBought << "\n"
        << "expansion stages built:   " << r.stagesBuilt << "\n"
        << "trades made:              " << r.tradesMade << "\n"
        << "turns:                    " << r.totalTurns << "\n";
    if (!o.levels.empty())
        PrintLevelsText(out, r);
}

} // namespace

// The speed goes apart from the summary, so the same seed always prints the same summary.
void PrintSpeed(std::ostream& out, const CSimErgebnis& result) {
    // The rate is printed with no decimals and the elapsed seconds with three.
    out << std::fixed << std::setprecision(0) << "turns per second: " << TurnsPerSecond(result)
        << " (" << result.totalTurns << " turns in " << std::setprecision(3) << result.seconds
        << " s)\n";
}

void PrintReport(std::ostream& out, const CSimOptionen& options, const CSimErgebnis& result) {
    if (options.json)
        PrintJson(out, options, result);
    else
        PrintText(out, options, result);
}

void PrintLogFigures(std::ostream& out, const CSimErgebnis& result) {
    // Dividing by at least 1 turn avoids a division by zero when nothing was played; the double
    // makes the per-turn figures fractional.
    const double turns = std::max<long long>(result.totalTurns, 1);
    out << "log: " << result.events << " events, " << std::fixed << std::setprecision(1)
        << result.events / turns << " events and " << result.logBytes / turns
        << " bytes per turn\n";
    std::string missing;
    // Walks every event kind by index and lists, by name, each kind that was never counted.
    for (int kind = 0; kind < kEventKinds; ++kind)
        if (result.eventsOfKind[kind] == 0)
            missing += std::string(" ") + EventKindName(static_cast<EEreignis>(kind));
    if (!missing.empty())
        out << "log: kinds that never came up:" << missing << "\n";
}
