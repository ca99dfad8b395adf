/*
 * Builds each player's seat from the player's settings: a person's seat for people, and for
 * computers one of their strength, where any value not listed becomes normal. A seat is rebuilt
 * whenever the recorded settings no longer match. The single look-ahead is made only on demand,
 * from a seed first drawn from the system's random device.
 */
#include "engine/seats/Sitzordnung.h"

#include "engine/Spielleitung.h"
#include "engine/seats/Mensch.h"
#include "engine/seats/RechnerLeicht.h"
#include "engine/seats/RechnerNormal.h"
#include "engine/seats/RechnerStark.h"
#include "engine/seats/Vorausschau.h"

#include <random>

std::unique_ptr<CRechner> MakeComputer(CSpielleitung& engine, int player, EStaerke strength) {
    switch (strength) {
    case EStaerke::Leicht:
        return std::make_unique<CRechnerLeicht>(engine, player);
    case EStaerke::Stark:
        return std::make_unique<CRechnerStark>(engine, player);
    case EStaerke::Normal:
        break;
    }
    return std::make_unique<CRechnerNormal>(engine, player);
}

namespace {

std::unique_ptr<CPlatz> MakeSeat(CSpielleitung& engine, const CSpieler& p) {
    if (!p.computer)
        return std::make_unique<CMensch>(engine, p.index);
    return MakeComputer(engine, p.index, p.strength);
}

} // namespace

CSitzordnung::CSitzordnung(CSpielleitung& engine)
    : m_engine(engine), m_doc(engine.Doc()), m_thinkingSeed(std::random_device{}()) {
    // A value of -1 matches no settings, so every seat is made on its first access.
    m_madeFor.fill(-1);
}

CSitzordnung::~CSitzordnung() = default;

void CSitzordnung::Reseat(int player) {
    m_seats[player] = MakeSeat(m_engine, m_doc.players[player]);
    m_madeFor[player] = SettingsOf(player);
}

void CSitzordnung::Give(int player, std::unique_ptr<CPlatz> seat) {
    m_seats[player] = std::move(seat);
    m_madeFor[player] = SettingsOf(player);
}

CVorausschau& CSitzordnung::Thinker() {
    if (!m_thinker)
        m_thinker = std::make_unique<CVorausschau>(m_thinkingSeed);
    return *m_thinker;
}

void CSitzordnung::SetThinkingSeed(std::uint32_t seed) {
    m_thinkingSeed = seed;
    // Dropping the look-ahead makes the next Thinker call build a fresh one from the new seed.
    m_thinker.reset();
}
