#pragma once

#include "files/Dateiergebnis.h"

#include <filesystem>
#include <string>
#include <vector>

class CKontorixDoc;

// A saved game (".kxs"): sixteen lines per player, twenty-three per field, then the current
// player and the ignorance pot; nothing of the configuration.
inline constexpr int kSavedGameLines = 4 * 16 + 40 * 23 + 2;

// Offset 55 when the file cannot be written; an existing file then stays as it was. The
// caller sets the game's title (TitleFromPath) after a successful save.
CDateiErgebnis SaveGame(const CKontorixDoc& doc, const std::filesystem::path& path);

// Sets up a fresh game (players and fields reset, pot emptied, configuration read again),
// then takes the file into it and sets the title. Offset 56 when the file cannot be read (not a
// regular file, more than kSavedGameBytes, its last line cut off) or holds a value the game
// cannot play with; the fresh game then stays.
CDateiErgebnis LoadGame(CKontorixDoc& doc, const std::filesystem::path& path);
// The same with the file's lines already read, without the title.
CDateiErgebnis LoadGame(CKontorixDoc& doc, const std::vector<std::string>& lines);
// The lines of the saved game at path, unchecked; offset 56 and the reason when the file cannot
// be read, is too large or is cut off.
CDateiErgebnis ReadSavedGame(const std::filesystem::path& path, std::vector<std::string>& lines);

// The file name up to its last "." ("/" and "\\" both end a folder); empty when the name has
// no ".".
std::string TitleFromPath(const std::filesystem::path& path);

// The 986 lines of the file for the current game.
std::vector<std::string> SavedGameLines(const CKontorixDoc& doc);

// Takes the lines of a saved game into the game as it stands. Fewer than 986 lines (a file
// cut off), a position outside -1..39, an owner outside -1..3, a level outside 0..5, a
// current player outside 0..3, a game in which nobody plays, a negative price, yield or
// fixed deposit, or prices, yields or a player's money (cash, credit limit and deposit)
// whose sums no money amount can hold refuse the file (offset 56, with the line and the value as
// the reason) and change nothing. Names are cut to what the dialogs show. The lines of values
// that follow from others are not read (credit limits, pieces-here counts, screen positions), and
// what the rules would have made of the rest is mended: the pieces of players out of the game
// stand at home, such players and fields without owner own nothing (no owner, no stages), and a
// current player who is out of the game hands on to the next one who plays.
CDateiErgebnis ApplySavedGame(CKontorixDoc& doc, const std::vector<std::string>& lines);
