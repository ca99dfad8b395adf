#pragma once

#include <optional>
#include <string>

class CKontorixDoc;

// The consistency of a game state: every index is in range, only shops have owners and stages,
// owners are in the game, and so is the current player. The first broken rule, or nothing.
// Credit limits and the pieces on a field follow from the state and cannot disagree with it.
std::optional<std::string> CheckInvariants(const CKontorixDoc& doc);
