/*
 * Builds the start-up texts about the autosaved game by loading templates from the document's text
 * table and filling them with FillIn. Only ContinueQuestion reads the kept game's players.
 */
#include "models/Fortsetzen.h"

#include "core/Texte.h"
#include "core/texts/Dateien.h"

std::string ContinueQuestion(const CKontorixDoc& kept, const std::string& when) {
    std::string players;
    for (const CSpieler& p : kept.players) {
        if (!p.takesPart)
            continue;
        // Puts a newline between player lines but none before the first, so a single participant
        // gives one bare line.
        players += players.empty() ? "" : "\n";
        players += p.inGame ? FillIn(kept.LoadText(kOffsetContinuePlayer),
                                     {p.name, kept.FormatMoney(p.wealth)})
                            : FillIn(kept.LoadText(kOffsetContinuePlayerOut), {p.name});
    }
    return FillIn(kept.LoadText(kOffsetContinueQuestion), {when, players});
}

std::string DamagedAutosaveMessage(const CKontorixDoc& doc, const std::filesystem::path& aside) {
    const std::string& damaged = doc.LoadText(kOffsetAutosaveDamaged);
    // Without an aside path only the damaged notice is shown, with no second paragraph.
    if (aside.empty())
        return damaged;
    return damaged + "\n\n" + FillIn(doc.LoadText(kOffsetAutosaveDamagedAside), {aside.string()});
}

std::string AutosaveTroubleText(const CKontorixDoc& doc, const std::filesystem::path& folder) {
    return FillIn(doc.LoadText(kOffsetAutosaveTrouble), {folder.string()});
}
