#pragma once

#include "core/Protokoll.h"
#include "files/Dateiergebnis.h"

#include <filesystem>
#include <string>
#include <vector>

class CKontorixDoc;

// What the autosave kept: the saved game's lines, the game's title and its events from its new
// game on (empty when the log was missing or belonged to another state of the game).
struct CFortsetzungsstand {
    std::vector<std::string> lines;
    std::string title;
    std::vector<CEreignis> log;
};

// The running game as it stood at the end of its last turn, kept in the user's data folder so
// that it can be continued after the program was closed or stopped: a saved game exactly as the
// save command writes it, and beside it the game's log as JSON lines under a first line that
// names the title and the saved game the log belongs to. Each file is written whole or not at
// all.
class CFortsetzung {
public:
    static constexpr const char* kGameFile = "autosave.kxs";
    static constexpr const char* kLogFile = "autosave-log.jsonl";

    explicit CFortsetzung(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path GameFile() const { return m_folder / kGameFile; }
    std::filesystem::path LogFile() const { return m_folder / kLogFile; }
    // Whether there is a game to offer (a damaged one too).
    bool Exists() const;

    // The game and its running game's log; the folder is made when missing. Offset 55 and the
    // reason when a file cannot be written; an older autosave then stays as it was.
    CDateiErgebnis Write(const CKontorixDoc& doc) const;
    // Offset 56 and the reason, beginning with the file's name, for a saved game the load command
    // would refuse to read, or a log that is no log of the game. The saved game's values are
    // checked when it is loaded.
    CDateiErgebnis Read(CFortsetzungsstand& kept) const;
    // Both files gone; true when none is left.
    bool Remove() const;
    // A damaged autosave renamed beside itself, "autosave-damaged-<date and time>.kxs" and its
    // log likewise, so it is not offered again and can still be looked at. The new name of the
    // game, or empty when it could not be renamed.
    std::filesystem::path MoveAside() const;

private:
    std::filesystem::path m_folder;
};

// A digest of a saved game's content that a log names to show which game it belongs to.
std::string SavedGameDigest(const std::vector<std::string>& lines);
