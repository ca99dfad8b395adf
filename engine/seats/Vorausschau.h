#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class CKontorixDoc;
class CSpiel;
class CSpielleitung;

// How long and how far the strong computer player thinks.
struct CDenkvorgaben {
    static constexpr int kDefaultThinkMs = 100;
    int thinkMs = kDefaultThinkMs; // processor time per decision
    int horizonTurns = 40;         // turns of each continuation
    int minRounds = 6;             // continuations per option before stopping early
    int maxRounds = 1 << 20;
};

// One of the options of a decision, carried out on the copy of the game.
using CZug = std::function<void(CSpielleitung& copy)>;

struct CAbwaegung {
    int best = 0;
    std::vector<double> scores; // mean outcome per option
    int rounds = 0;
};

// Looks ahead by playing the game on from copies of the state, every player following the
// normal rules, and compares the options of one decision by the expected outcome for one
// player: the share of all wealth when the continuation stops, and survival. The copies draw
// from streams of their own, so the real game's dice do not depend on who thinks.
class CVorausschau {
public:
    explicit CVorausschau(std::uint32_t seed);
    ~CVorausschau();
    CVorausschau(const CVorausschau&) = delete;
    CVorausschau& operator=(const CVorausschau&) = delete;

    // Option 0 is the usual choice; another wins only when it is better beyond doubt.
    // turnEnds: the decision falls inside the current player's turn, which ends with it.
    CAbwaegung Weigh(const CKontorixDoc& doc, int self, bool turnEnds,
                     const std::vector<CZug>& options, const CDenkvorgaben& limits);

private:
    double PlayOn(const CSpiel& game, int self, bool turnEnds, const CZug& option,
                  std::uint32_t seed, int horizon);

    struct CTeile;
    std::unique_ptr<CTeile> m_parts;
    std::mt19937 m_seeds;
};

// Processor time of the calling thread in milliseconds.
double ThreadMilliseconds();
