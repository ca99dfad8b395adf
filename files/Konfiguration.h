#pragma once

#include "core/Katalog.h"
#include "files/Dateiergebnis.h"

#include <string>
#include <vector>

class CKontorixDoc;

// The configuration file "Kontorix32.ini" in the configuration folder: the players, the sound
// of every field and all rule values and switches, one value per line after a comment line.
inline constexpr int kConfigurationLines = 108;

enum class EKonfiguration {
    Read,       // the file's values are in the game
    FirstStart, // no file: tell the player (offset 64), let him choose the language, then
                // CreateFirstConfiguration
    Renewed,    // the file asked to be written anew ("Init"): it now holds the current values
    Builtin,    // the game has no configuration folder: the built-in values stay
};

struct CKonfigErgebnis {
    EKonfiguration outcome = EKonfiguration::Read;
    CDateiErgebnis file; // FirstStart carries offset 64, a failed renewal offset 65
};

// Sets up a new document (players, fields, disasters), reads the configuration into it and
// gives it its title. The front end handles a first start (no configuration yet) from the result.
CKonfigErgebnis OpenDocument(CKontorixDoc& doc);
// Reads the file into the game. Values outside their ranges fall back to the defaults and a
// language base other than German or English keeps the current one.
CKonfigErgebnis ReadConfiguration(CKontorixDoc& doc);
// Offset 65 when the file cannot be written; the old file then stays as it was.
CDateiErgebnis WriteConfiguration(const CKontorixDoc& doc);
// The first start after the language and the number of people at this computer were chosen:
// every player gets the question file of that language, the seats after the people's (1 to 4)
// go to computer players of normal strength, and the file is written.
CDateiErgebnis CreateFirstConfiguration(CKontorixDoc& doc, int languageBase,
                                        int people = kPlayerCount);
// The language command: the chosen language (German or English; any other base keeps the
// current one) with its default question file for every player, written to the file.
CDateiErgebnis ChangeLanguage(CKontorixDoc& doc, int languageBase);

// The 108 lines of the file for the current values.
std::vector<std::string> ConfigurationLines(const CKontorixDoc& doc);
// Takes the values of a configuration file's lines into the game; missing lines read as 0
// or empty text, then the range checks apply.
void ApplyConfiguration(CKontorixDoc& doc, const std::vector<std::string>& lines);
