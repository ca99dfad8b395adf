#pragma once

#include "core/KontorixDoc.h"

#include <string>
#include <vector>

// What the board's player panel and the status bar say about the players.

// "Reichster Spieler: <name> (<money>)" when exactly one player holds the highest wealth among
// those still playing, else "Kein reichster Spieler".
std::string RichestPlayerText(const CKontorixDoc& doc);

// A panel value (cash or credit limit) without currency, or "--" for a bankrupt player.
std::string PanelAmount(const CSpieler& player, int amount);

// The insurances listed under a player in the player information: each chain counted once, at
// its first field in board order, under the owner of that field; one "chain: kind" line per
// insured kind.
std::vector<std::string> InsuranceLines(const CKontorixDoc& doc, int player);
