/*
 * Keeps the running game as two files in one folder: the saved game, and a JSON-lines log whose
 * head names the title and a digest of that saved game. Reading keeps the log only when that
 * digest matches the saved game read beside it. A damaged pair can be renamed aside under a time
 * stamp.
 */
#include "files/Fortsetzung.h"

#include "core/KontorixDoc.h"
#include "core/texts/Dateien.h"
#include "files/Dateiausgabe.h"
#include "files/Protokolldatei.h"
#include "files/Spielstand.h"
#include "files/Textdatei.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <sstream>

namespace fs = std::filesystem;

// FNV-1a: stable from build to build, which std::hash is not.
std::string SavedGameDigest(const std::vector<std::string>& lines) {
    // 64-bit FNV-1a start value and prime; each byte is mixed in by xor and then a multiply that
    // wraps modulo 2^64. The CR LF line ends are hashed too, so the digest follows the file as
    // written.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : JoinLines(lines)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool CFortsetzung::Exists() const {
    std::error_code ec;
    // symlink_status makes a dangling link count as existing.
    return fs::exists(fs::symlink_status(GameFile(), ec));
}

CDateiErgebnis CFortsetzung::Write(const CKontorixDoc& doc) const {
    std::error_code ec;
    // An error here is left to the write below, which then fails and names the path.
    fs::create_directories(m_folder, ec);
    const std::vector<std::string> lines = SavedGameLines(doc);
    std::ostringstream log;
    WriteLogHead(log, {doc.title, SavedGameDigest(lines)});
    for (const CEreignis& e : doc.log.RunningGame())
        WriteEventLine(log, 1, e);
    // The game first: stopped between the two, the old log no longer matches and is left out,
    // while the game is the newest.
    for (const auto& [path, content] :
         {std::pair{GameFile(), JoinLines(lines)}, std::pair{LogFile(), log.str()}})
        if (!WriteFileAtomically(path, content))
            return CDateiErgebnis::Failed(kSaveMessage, "cannot write " + path.string());
    return CDateiErgebnis::Done();
}

CDateiErgebnis CFortsetzung::Read(CFortsetzungsstand& kept) const {
    // kept is assigned only on success, so a failed read leaves the caller's state as it was.
    CFortsetzungsstand read;
    if (CDateiErgebnis game = ReadSavedGame(GameFile(), read.lines); !game)
        return CDateiErgebnis::Failed(game.message, std::string(kGameFile) + ": " + game.reason);
    read.title = TitleFromPath(GameFile());
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(LogFile(), ec))) {
        kept = std::move(read);
        return CDateiErgebnis::Done();
    }
    const auto refuse = [&](const std::string& why) {
        return CDateiErgebnis::Failed(kLoadMessage, std::string(kLogFile) + ": " + why);
    };
    const CGeleseneZeilen log = ReadTextLines(LogFile(), kAutosaveLogBytes);
    if (!log)
        return refuse(log.error);
    CProtokollkopf head;
    if (log.lines.empty() || !ReadLogHead(log.lines.front(), head))
        return refuse("line 1: no head of an autosave log");
    read.title = OneLine(head.title);
    // A log of another saved game is no error: the game is kept with an empty log, but the title
    // from that log's head stays.
    if (head.savedGame != SavedGameDigest(read.lines)) {
        kept = std::move(read);
        return CDateiErgebnis::Done();
    }
    for (size_t i = 1; i < log.lines.size(); ++i) {
        long long game = 0;
        CEreignis event;
        std::string why;
        if (!ReadEventLine(log.lines[i], game, event, why))
            return refuse("line " + std::to_string(i + 1) + ": " + why);
        read.log.push_back(std::move(event));
    }
    kept = std::move(read);
    return CDateiErgebnis::Done();
}

bool CFortsetzung::Remove() const {
    bool gone = true;
    for (const fs::path& path : {GameFile(), LogFile()}) {
        std::error_code ec;
        // Both removals are tried even after a failure; a file already missing is no error.
        fs::remove(path, ec);
        gone = gone && !ec;
    }
    return gone;
}

fs::path CFortsetzung::MoveAside() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // With two damaged saves in one second the second becomes "autosave-damaged-<stamp>-2", then
    // -3; only the .kxs name is checked, and the log takes the same stem.
    std::string stem = std::string("autosave-damaged-") + stamp;
    std::error_code ec;
    // Two damaged autosaves in one second keep both.
    for (int n = 2; fs::exists(fs::symlink_status(m_folder / (stem + ".kxs"), ec)); ++n)
        stem = std::string("autosave-damaged-") + stamp + "-" + std::to_string(n);
    const fs::path aside = m_folder / (stem + ".kxs");
    // Only the game's rename decides the result; a log that cannot be moved stays where it is.
    fs::rename(GameFile(), aside, ec);
    if (ec)
        return {};
    std::error_code logError;
    if (fs::exists(fs::symlink_status(LogFile(), logError)))
        fs::rename(LogFile(), m_folder / (stem + ".jsonl"), logError);
    return aside;
}
