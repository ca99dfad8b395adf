#pragma once

#include <optional>
#include <string>

class CKontorixDoc;
class CSpielleitung;
class COberflaeche;

// The fixed game every picture of the manual shows, so that a second run draws the same.

// Shops in the pictures: Anna's pharmacy with two stages, and Ben's shop she would like.
inline constexpr int kAnnasShop = 1;
inline constexpr int kBensShop = 17;
// One of a chain she has not completed: its owner may still be changed in the setup mode.
inline constexpr int kAnnasSingleShop = 31;
inline constexpr int kAnnasInsuredChain = 1;
inline constexpr int kFire = 2;

// Anna and Ben at the table, Clara and David computers, sound and music off; written to the
// configuration so that the settings and the player setup show the same.
bool SeatThePlayers(CKontorixDoc& doc);

// A game a few rounds in, with Anna to roll: shops bought by every player, whole chains built
// up, a deposit, an insurance, money in the pot, the pieces spread over the board. The broken
// rule when the state is not consistent, else nothing.
std::optional<std::string> PlayIntoTheGame(CKontorixDoc& doc, CSpielleitung& engine,
                                           COberflaeche& ui);

// A full high-score list with fixed dates in the document's configuration folder.
bool WriteHighScores(const CKontorixDoc& doc);
