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

// Who plays a seat: "Computer, Stärke: Normal" or "Mensch".
std::string PlayerKindText(const CKontorixDoc& doc, const CSpieler& player);

// What the board tells about a shop when the mouse rests on it: owner and stage, and for an
// owned shop the fee a visitor pays now and what its chain is insured against. Nothing for a
// field that is no shop.
std::vector<std::string> ShopTipLines(const CKontorixDoc& doc, int field);

// The insurances listed under a player in the player information: each chain counted once, at
// its first field in board order, under the owner of that field; one "chain: kind" line per
// insured kind.
std::vector<std::string> InsuranceLines(const CKontorixDoc& doc, int player);
