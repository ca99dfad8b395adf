#pragma once

#include "core/Spieler.h"
#include "engine/seats/Platz.h"

#include <array>
#include <cstdint>
#include <memory>

class CSpielleitung;
class CVorausschau;

// Who sits at which seat. It makes each player's seat from the player's settings, and makes it
// afresh when they change (a person handed to a computer, a saved game loaded), unless the seat
// was given from outside. It also holds the look-ahead the strong players and the hint share,
// so that its random stream runs on from game to game.
class CSitzordnung {
public:
    explicit CSitzordnung(CSpielleitung& engine);
    ~CSitzordnung();
    CSitzordnung(const CSitzordnung&) = delete;
    CSitzordnung& operator=(const CSitzordnung&) = delete;

    CPlatz& operator[](int player);
    // Seats a player of the caller's making (a person at another computer); a seat that stops
    // fitting the player's settings is replaced by the usual one.
    void Give(int player, std::unique_ptr<CPlatz> seat);

    CVorausschau& Thinker();
    // The look-ahead's own random stream; the real game's generator is never drawn from.
    void SetThinkingSeed(std::uint32_t seed);

private:
    CSpielleitung& m_engine;
    std::array<std::unique_ptr<CPlatz>, kPlayerCount> m_seats;
    std::unique_ptr<CVorausschau> m_thinker;
    std::uint32_t m_thinkingSeed;
};
