#pragma once

#include "core/Protokoll.h"

#include <ostream>
#include <string>
#include <string_view>

// One event as a line of JSON: the game's number, the turn, the kind and the kind's values,
// then the changes of cash and wealth per player where there are any.
void WriteEventLine(std::ostream& out, long long game, const CEreignis& event);

// Reads back a line WriteEventLine wrote. False, with the reason, for a line that is no such
// object, lacks a value its kind needs, or holds a player, field, chain, disaster, die or list
// the game has not got; event and game are then unchanged.
bool ReadEventLine(std::string_view line, long long& game, CEreignis& event, std::string& why);

// The first line of a log kept beside a saved game: the game's title and a digest of the saved
// game the log belongs to, so that a log and a game written at different times are told apart.
struct CProtokollkopf {
    std::string title;
    std::string savedGame;
    bool operator==(const CProtokollkopf&) const = default;
};
void WriteLogHead(std::ostream& out, const CProtokollkopf& head);
bool ReadLogHead(std::string_view line, CProtokollkopf& head);
