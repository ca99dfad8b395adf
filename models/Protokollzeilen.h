#pragma once

#include "core/Protokoll.h"

#include <string>

class CKontorixDoc;

// The log pane's side without the screen: each event as a line in the game's language, the
// groups of events it filters by, and the filter itself.

// What the pane's kind filter offers, besides all events.
enum class EEreignisgruppe {
    Moves,
    Shops,
    Visits,
    SpecialFields,
    Trades,
    Deposits,
    Insurance,
    Game,
    Count
};
inline constexpr int kEventGroups = static_cast<int>(EEreignisgruppe::Count);

EEreignisgruppe GroupOf(EEreignis kind);
std::string GroupName(const CKontorixDoc& doc, EEreignisgruppe group);

// The event as one line in the document's language, with the players' names as they are now.
std::string EventLine(const CKontorixDoc& doc, const CEreignis& event);

// Whom the filter by player finds the event under: who rolled, paid, bought, proposed, and the
// owner paid or the partner of a trade.
bool Concerns(const CEreignis& event, int player);

// The pane's filter: a player (or kNobody for all), a group (or Count for all) and a text the
// line must contain, in capitals or small letters (ASCII and the Latin-1 letters such as Ä).
struct CProtokollfilter {
    int player = kNobody;
    EEreignisgruppe group = EEreignisgruppe::Count;
    std::string text;

    bool Shows(const CEreignis& event, const std::string& line) const;
};
