// Any log beside an autosave, read as the next start reads it, is refused whole with the load
// message and a reason, or gives events that the log pane can show and that write back to lines
// that read back the same.
#include "Fuzzhilfe.h"
#include "core/KontorixDoc.h"
#include "core/texts/Dateien.h"
#include "files/Fortsetzung.h"
#include "files/Konfiguration.h"
#include "files/Protokolldatei.h"
#include "files/Spielstand.h"
#include "models/Protokollzeilen.h"

#include <sstream>

// The input is the log's events; the head that makes them belong to the kept game is put before
// them, so that the events are read rather than left out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CFuzzordner folder;
    static const CFortsetzung autosave(folder.Path());
    static const bool written = static_cast<bool>(autosave.Write(FreshGame()));
    Require(written, "the kept game is written");
    static const std::string head = [] {
        std::ostringstream out;
        WriteLogHead(out, {"Partie", SavedGameDigest(SavedGameLines(FreshGame()))});
        return out.str();
    }();
    {
        std::ofstream out(autosave.LogFile(), std::ios::binary | std::ios::trunc);
        out << head;
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Require(static_cast<bool>(out), "the log is written");
    }

    CFortsetzungsstand kept;
    const CDateiErgebnis result = autosave.Read(kept);
    if (!result) {
        ShowReason(result.reason);
        Require(result.message == kLoadMessage, "refusal message");
        Require(result.reason.rfind(CFortsetzung::kLogFile, 0) == 0, "the reason names the log");
        return 0;
    }
    Require(kept.lines == SavedGameLines(FreshGame()), "the kept game");
    for (const CEreignis& event : kept.log) {
        Require(!EventLine(FreshGame(), event).empty(), "every event has a line in the pane");
        const int field = event.ShownField();
        Require(field >= -1 && field < kFieldCount, "a line shows a field of the board");
        std::ostringstream out;
        WriteEventLine(out, 1, event);
        long long game = 0;
        CEreignis again;
        std::string why;
        Require(ReadEventLine(out.str(), game, again, why), "a written event reads: " + why);
        Require(again == event, "an event reads back the same");
    }
    return 0;
}
