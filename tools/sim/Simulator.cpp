#include "tools/sim/Simulator.h"

#include "game/KontorixDoc.h"
#include "game/Pruefung.h"
#include "game/Rechner.h"
#include "game/Spielleitung.h"

#include <chrono>
#include <random>

namespace {

// Player 1's plain policy: buys with a reserve, stays out of the casinos, knows half the
// answers, never trades.
class CSimSpieler : public CStilleOberflaeche {
public:
    static constexpr int kReserve = 5000;

    CSimSpieler(const CKontorixDoc& doc, std::uint32_t seed) : m_doc(doc), m_random(seed) {}

    bool OfferShop(int field) override {
        return m_doc.Current().Funds() >= m_doc.fields[field].prices[0] + kReserve;
    }
    bool AskQuestion(const CFrage&) override { return m_random() % 2 == 0; }

private:
    const CKontorixDoc& m_doc;
    std::mt19937 m_random;
};

void SeatPlayers(CKontorixDoc& doc, int count) {
    for (int i = 0; i < kPlayerCount; ++i) {
        doc.players[i].takesPart = i < count;
        doc.players[i].computer = i > 0;
    }
}

} // namespace

CSimErgebnis RunSimulation(const CSimOptionen& options) {
    CSimErgebnis result;
    result.wins.assign(kPlayerCount, 0);
    CKontorixDoc doc(CDokumentStart{{}, {options.dataDir}, kEnglish, true, options.seed});
    doc.soundOn = false;
    doc.OnNewDocument();
    CSimSpieler person(doc, options.seed ^ 0x9E3779B9u);
    CSpielleitung engine(doc, person);

    const auto start = std::chrono::steady_clock::now();
    for (long long game = 0; game < options.games && !result.broken; ++game) {
        engine.NewGame(false);
        SeatPlayers(doc, options.players);
        const long long endedBefore = engine.stats.gamesEnded;
        long long turns = 0;
        while (engine.stats.gamesEnded == endedBefore && turns < options.maxTurns) {
            engine.PlayTurn();
            ++turns;
            if (engine.stats.gamesEnded == endedBefore && options.check) {
                if (auto broken = CheckInvariants(doc)) {
                    result.broken = "game " + std::to_string(game + 1) + ", turn " +
                                    std::to_string(turns) + ": " + *broken;
                    break;
                }
            }
        }
        result.turnsPerGame.push_back(turns);
        result.totalTurns += turns;
        ++result.games;
        if (engine.stats.gamesEnded == endedBefore) {
            ++result.unfinished;
            continue;
        }
        if (engine.lastEnd == ESpielende::Winner)
            ++result.byWealthCap;
        else
            ++result.byBankruptcies;
        if (engine.lastWinner >= 0)
            ++result.wins[engine.lastWinner];
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.bankruptcies = engine.stats.bankruptcies;
    result.shopsBought = engine.stats.shopsBought;
    result.stagesBuilt = engine.stats.stagesBuilt;
    result.tradesMade = engine.stats.tradesMade;
    return result;
}
