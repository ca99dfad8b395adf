#pragma once

#include <optional>
#include <string>

class CKontorixDoc;

// The consistency of a game state: each credit limit is the sum of the purchase prices of the
// player's shops (ShopCredit, held to the int range), the pieces-here counts match the pieces,
// every index is in range and the current player is in the game. The first broken rule, or
// nothing.
std::optional<std::string> CheckInvariants(const CKontorixDoc& doc);
