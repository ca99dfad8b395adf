#include "engine/seats/Vorausschau.h"

#include "core/KontorixDoc.h"
#include "engine/Spielleitung.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace {

// A continuation ends with the game: the copy never sets up a new one.
struct CSpielVorbei {};

class CDenkOberflaeche : public CStilleOberflaeche {
public:
    bool ShowProposal(const CHandel&, EVorschlagsantwort) override { return true; }
    void ShowHighScores() override { throw CSpielVorbei{}; }
};

// A bankruptcy weighs more than the share it loses: surviving comes first.
constexpr double kBankruptScore = -0.25;
// How sure the comparison must be before it stops early or departs from the usual choice, in
// standard errors of the paired differences.
constexpr double kClearlyBest = 3.0;
constexpr double kBetterThanUsual = 1.0;

double Score(const CKontorixDoc& doc, const CSpielleitung& engine, int self, bool ended) {
    if (ended && engine.lastEnd == ESpielende::Winner)
        return engine.lastWinner == self ? 1.0 : 0.0;
    if (!doc.players[self].inGame)
        return kBankruptScore;
    double total = 0;
    for (const auto& p : doc.players)
        if (p.Active())
            total += std::max(p.wealth, 0);
    return total > 0 ? std::max(doc.players[self].wealth, 0) / total : 0.0;
}

struct CEstimate {
    double mean = 0;
    double error = 0;
};

CEstimate Difference(const std::vector<double>& a, const std::vector<double>& b) {
    const size_t n = a.size();
    double sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += a[i] - b[i];
    const double mean = sum / n;
    double squares = 0;
    for (size_t i = 0; i < n; ++i)
        squares += (a[i] - b[i] - mean) * (a[i] - b[i] - mean);
    const double variance = n > 1 ? squares / (n - 1) : 0;
    return {mean, std::sqrt(variance / n)};
}

} // namespace

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The copy's document stays from one decision to the next; only its game is copied for every
// continuation.
struct CVorausschau::CTeile {
    explicit CTeile(const CKontorixDoc& doc) : copy(doc), engine(copy, ui) {
        engine.recorder.explains = false;
    }
    CKontorixDoc copy;
    CDenkOberflaeche ui;
    CSpielleitung engine;
};

CVorausschau::CVorausschau(std::uint32_t seed) : m_seeds(seed) {}

CVorausschau::~CVorausschau() = default;

double CVorausschau::PlayOn(const CSpiel& game, int self, bool turnEnds, const CZug& option,
                            std::uint32_t seed, int horizon) {
    CKontorixDoc& copy = m_parts->copy;
    CSpielleitung& engine = m_parts->engine;
    static_cast<CSpiel&>(copy) = game;
    copy.random = CZufall(seed);
    for (auto& p : copy.players) {
        p.computer = true;
        p.strength = EStaerke::Normal;
    }
    engine.status = {};
    engine.lastWinner = -1;
    engine.lastEnd = ESpielende::Winner;
    try {
        option(engine);
        if (turnEnds) {
            engine.NextPlayer();
            engine.Seat(copy.current).StartOfTurn();
        }
        for (int turn = 0; turn < horizon; ++turn)
            engine.PlayTurn();
    } catch (const CSpielVorbei&) {
        return Score(copy, engine, self, true);
    }
    return Score(copy, engine, self, false);
}

CAbwaegung CVorausschau::Weigh(const CKontorixDoc& doc, int self, bool turnEnds,
                               const std::vector<CZug>& options, const CDenkvorgaben& limits) {
    CAbwaegung result;
    const size_t n = options.size();
    result.scores.assign(n, 0);
    if (n < 2)
        return result;
    const double start = ThreadMilliseconds();
    // The language, the files and the rest around the game, as they are now.
    if (!m_parts)
        m_parts = std::make_unique<CTeile>(doc);
    else
        m_parts->copy = doc;
    m_parts->copy.soundOn = false;
    std::vector<std::vector<double>> outcomes(n);
    size_t best = 0;
    while (result.rounds < limits.maxRounds) {
        // Every option meets the same dice in a round, so that the comparison sees the option
        // and not the luck.
        const std::uint32_t seed = m_seeds();
        for (size_t i = 0; i < n; ++i)
            outcomes[i].push_back(
                PlayOn(doc, self, turnEnds, options[i], seed, limits.horizonTurns));
        ++result.rounds;
        for (size_t i = 0; i < n; ++i)
            if (outcomes[i].size() > 0 &&
                std::accumulate(outcomes[i].begin(), outcomes[i].end(), 0.0) >
                    std::accumulate(outcomes[best].begin(), outcomes[best].end(), 0.0))
                best = i;
        if (result.rounds < limits.minRounds)
            continue;
        if (ThreadMilliseconds() - start >= limits.thinkMs)
            break;
        bool clear = true;
        bool allSame = true;
        for (size_t i = 0; i < n && (clear || allSame); ++i) {
            if (i == best)
                continue;
            const CEstimate d = Difference(outcomes[best], outcomes[i]);
            clear = clear && d.mean - kClearlyBest * d.error > 0;
            allSame = allSame && d.mean == 0 && d.error == 0;
        }
        if (clear || allSame)
            break;
    }
    for (size_t i = 0; i < n; ++i)
        result.scores[i] =
            std::accumulate(outcomes[i].begin(), outcomes[i].end(), 0.0) / result.rounds;
    if (best != 0) {
        const CEstimate d = Difference(outcomes[best], outcomes[0]);
        if (d.mean - kBetterThanUsual * d.error <= 0)
            best = 0;
    }
    result.best = static_cast<int>(best);
    return result;
}
