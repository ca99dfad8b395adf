// Any saved game, read from a file as the load command reads it, is refused whole with the load
// message and a reason, or gives a game that keeps every invariant, that the turn engine can
// play on, and that saves and loads back to the same file.
#include "Fuzzhilfe.h"
#include "core/KontorixDoc.h"
#include "core/Pruefung.h"
#include "core/texts/Dateien.h"
#include "engine/Oberflaeche.h"
#include "engine/Spielleitung.h"
#include "files/Konfiguration.h"
#include "files/Spielstand.h"

namespace {

void RequireInvariants(const CKontorixDoc& doc, const char* when) {
    const auto broken = CheckInvariants(doc);
    Require(!broken, std::string(when) + ": " + broken.value_or(""));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto freshLines = SavedGameLines(FreshGame());
    CKontorixDoc doc = FreshGame();
    const auto file = FuzzFile(data, size, "Partie.kxs");
    const CDateiErgebnis result = LoadGame(doc, file);
    if (!result) {
        ShowReason(result.reason);
        Require(result.message == kLoadMessage, "refusal message");
        Require(!result.reason.empty(), "a refusal gives its reason");
        Require(SavedGameLines(doc) == freshLines, "a refused file leaves the fresh game");
        return 0;
    }
    Require(doc.title == "Partie", "a loaded game is titled by its file");
    RequireInvariants(doc, "after loading");

    const auto saved = SavedGameLines(doc);
    Require(saved.size() == kSavedGameLines, "986 lines written");
    Require(static_cast<bool>(SaveGame(doc, file)), "a loaded game saves");
    CKontorixDoc again = FreshGame();
    Require(static_cast<bool>(LoadGame(again, file)), "a saved game loads");
    Require(SavedGameLines(again) == saved, "saved game reads back the same");

    CStilleOberflaeche ui;
    CSpielleitung engine(doc, ui);
    for (int turn = 0; turn < 3; ++turn) {
        engine.PlayTurn();
        RequireInvariants(doc, "after a turn");
    }
    return 0;
}
