#pragma once

#include "core/KontorixDoc.h"
#include "core/Spieler.h"
#include "engine/seats/Platz.h"

#include <array>
#include <cstdint>
#include <memory>

class CSpielleitung;
class CRechner;
class CVorausschau;

// A computer player of the strength for the player's seat.
std::unique_ptr<CRechner> MakeComputer(CSpielleitung& engine, int player, EStaerke strength);

// Who sits at which seat. It makes each player's seat from the player's settings, and makes it
// afresh when they change (a person handed to a computer, a saved game loaded). It also holds the
// look-ahead the strong players and the hint share, so that its random stream runs on from game to
// game.
class CSitzordnung {
public:
    explicit CSitzordnung(CSpielleitung& engine);
    ~CSitzordnung();
    CSitzordnung(const CSitzordnung&) = delete;
    CSitzordnung& operator=(const CSitzordnung&) = delete;

    // Asked for every decision, so the usual case is settled here without a call.
    CPlatz& operator[](int player) {
        if (m_madeFor[player] != SettingsOf(player))
            Reseat(player);
        return *m_seats[player];
    }
    // Seats a player of the caller's making (a person at another computer); it stays until the
    // player's settings change, when the usual seat replaces it.
    void Give(int player, std::unique_ptr<CPlatz> seat);

    CVorausschau& Thinker();
    // The look-ahead's own random stream; the real game's generator is never drawn from.
    void SetThinkingSeed(std::uint32_t seed);

private:
    // A person, or a computer of a strength; -1 for no seat yet.
    int SettingsOf(int player) const {
        const CSpieler& p = m_doc.players[player];
        return p.computer ? 1 + static_cast<int>(p.strength) : 0;
    }
    void Reseat(int player);

    CSpielleitung& m_engine;
    const CKontorixDoc& m_doc;
    std::array<std::unique_ptr<CPlatz>, kPlayerCount> m_seats;
    std::array<int, kPlayerCount> m_madeFor; // the settings each seat was made or given for
    std::unique_ptr<CVorausschau> m_thinker;
    std::uint32_t m_thinkingSeed;
};
