#include "tools/sim/Bericht.h"

#include <algorithm>
#include <iomanip>
#include <numeric>

namespace {

struct CZugzahlen {
    double mean = 0;
    double median = 0;
    long long max = 0;
};

CZugzahlen TurnFigures(std::vector<long long> turns) {
    CZugzahlen figures;
    if (turns.empty())
        return figures;
    std::sort(turns.begin(), turns.end());
    figures.mean = std::accumulate(turns.begin(), turns.end(), 0.0) / turns.size();
    const size_t mid = turns.size() / 2;
    figures.median = turns.size() % 2 ? turns[mid] : (turns[mid - 1] + turns[mid]) / 2.0;
    figures.max = turns.back();
    return figures;
}

double TurnsPerSecond(const CSimErgebnis& r) {
    return r.seconds > 0 ? r.totalTurns / r.seconds : 0.0;
}

void PrintJson(std::ostream& out, const CSimOptionen& o, const CSimErgebnis& r) {
    const CZugzahlen t = TurnFigures(r.turnsPerGame);
    out << std::fixed << std::setprecision(2);
    out << "{\"seed\": " << o.seed << ", \"players\": " << o.players
        << ", \"maxTurns\": " << o.maxTurns << ", \"games\": " << r.games
        << ", \"finishedByWealthCap\": " << r.byWealthCap
        << ", \"finishedByBankruptcies\": " << r.byBankruptcies
        << ", \"unfinished\": " << r.unfinished << ", \"turnsPerGame\": {\"mean\": " << t.mean
        << ", \"median\": " << t.median << ", \"max\": " << t.max << "}, \"wins\": [";
    for (size_t i = 0; i < r.wins.size(); ++i)
        out << (i ? ", " : "") << r.wins[i];
    out << "], \"bankruptcies\": " << r.bankruptcies << ", \"shopsBought\": " << r.shopsBought
        << ", \"stagesBuilt\": " << r.stagesBuilt << ", \"tradesMade\": " << r.tradesMade
        << ", \"turns\": " << r.totalTurns << "}\n";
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
}

} // namespace

// The speed goes apart from the summary, so the same seed always prints the same summary.
void PrintSpeed(std::ostream& out, const CSimErgebnis& result) {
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
