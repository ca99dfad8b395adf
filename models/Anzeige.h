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

// What a screen reader says about a field besides its name: for a shop the lines of its tool
// tip, and for every field the pieces standing on it.
std::vector<std::string> FieldReadoutLines(const CKontorixDoc& doc, int field);

// A row of the player panel read aloud: name, kind of seat, cash and credit limit, and whether
// it is the player's turn or the player is bankrupt.
std::string PanelReadout(const CKontorixDoc& doc, int player);

// The two dice as numbers, each face value - 1 as the engine keeps it.
std::string DiceReadout(const CKontorixDoc& doc, int dieA, int dieB);
