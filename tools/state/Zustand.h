#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CKontorixDoc;
class CSpielleitung;

// Everything a command can change in a game, by name: whose turn it is, the pot, where the
// random stream stands, every player, field and disaster, the rule values and the document's
// settings, the engine's flags and totals and the computer players' reasons. One description,
// so that the simulator's dump, the engine's guard test and the window's guard test see alike.

// One value a line, "players[1].cash 30000", in a fixed order: two games compare line by line.
std::vector<std::string> StateLines(const CKontorixDoc& doc, const CSpielleitung& engine);
// The same as one JSON object.
void DumpState(std::ostream& out, const CKontorixDoc& doc, const CSpielleitung& engine);
// Where two descriptions part: the first line that differs, or the counts; nothing when alike.
std::optional<std::string> FirstDifference(const std::vector<std::string>& expected,
                                           const std::vector<std::string>& actual);
