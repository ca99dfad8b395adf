#pragma once

#include "files/Dateiergebnis.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class CKontorixDoc;

// A calendar day as the high-score list writes it: "07.03.1998".
struct CDatum {
    int day = 1;
    int month = 1;
    int year = 1900;

    // day.month.year; nothing for a text without two dots, without anything after the second
    // dot, or for an invalid date. A year below 1000 is taken in the current century.
    static std::optional<CDatum> FromText(const std::string& text, int currentYear);
    static CDatum Today();
    // Day 1..31, month 1..12, year 0..9999, at most 29 days in February, no 31st in April,
    // June, September or November.
    bool IsValid() const;
    std::string ToText() const;
    // As the game's language writes a date: "07.03.1998" in German, "03/07/1998" in English.
    std::string Shown(int languageBase) const;
    bool operator==(const CDatum&) const = default;
};

struct CRangEintrag {
    static constexpr const char* kEmptyName = "noch nicht belegt!";

    std::string name = kEmptyName;
    int amount = 0;
    CDatum date;
    bool isNew = false; // entered while the list is shown; never stored
};

enum class EListeGelesen {
    Complete, // ten entries read
    Missing,  // no file, or none the list can be read from (a folder, too large): offset 140,
              // all rows empty
    Damaged,  // an entry was missing or had a bad date: the entries before it were read, the
              // rest are empty rows; the game has no words for it, and the next list written
              // is whole again
};

struct CListeGelesen {
    EListeGelesen state = EListeGelesen::Complete;
    int message = 0;
    int entriesRead = 0;
    std::string reason; // for standard error: why the file or which entry was not read
};

// The ten best final fortunes, largest first.
class CRangliste {
public:
    static constexpr int kEntries = 10;
    static constexpr int kLinesPerEntry = 3;

    std::array<CRangEintrag, kEntries> entries;

    // The entry's place 0..9, or -1 when it does not get in. An equal amount is placed above
    // the older entry.
    int InsertEntry(const CRangEintrag& entry);
    // Starts from ten empty rows; the file's order is kept as it is.
    CListeGelesen LoadList(const std::filesystem::path& path,
                           int currentYear = CDatum::Today().year);
    CListeGelesen ReadLines(const std::vector<std::string>& lines, int currentYear);
    // Offset 141 when the file cannot be written; the old file then stays as it was.
    CDateiErgebnis SaveList(const std::filesystem::path& path) const;
    std::vector<std::string> Lines() const;

    // Every player who takes part and is still in the game, in player order, with his wealth
    // and the date; the places each got (-1: not in the list).
    std::vector<int> EnterPlayers(const CKontorixDoc& doc, const CDatum& today);

    // Row i of the list as the window shows it in the game's language: ">>" for a new entry,
    // name, date and amount with its currency. The file's empty rows show nothing at all.
    std::array<std::string, 4> ShownRow(int i, const CKontorixDoc& doc) const;
};

// The list file in the configuration folder.
std::filesystem::path HighScorePath(const CKontorixDoc& doc);

// The end of a game: the list read, the players still in the game entered and the list
// written back, even when nobody got in.
struct CEintragung {
    CRangliste list;
    CListeGelesen loaded;
    CDateiErgebnis saved;
};
CEintragung EnterFinalResults(const CKontorixDoc& doc, const CDatum& today = CDatum::Today());

bool HighScoreFileExists(const std::filesystem::path& path);
// Offset 165 when the file exists and cannot be deleted.
CDateiErgebnis DeleteList(const std::filesystem::path& path);
