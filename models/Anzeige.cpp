#include "models/Anzeige.h"

#include "core/texts/Brett.h"
#include "core/texts/Spielzug.h"

#include <algorithm>

std::string RichestPlayerText(const CKontorixDoc& doc) {
    int richest = 0;
    int maximum = 0;
    for (const auto& p : doc.players) {
        if (p.Active() && p.wealth > maximum) {
            maximum = p.wealth;
            richest = p.index;
        }
    }
    // Counted over all four, as the panel always has: a tie, even with a player out of the
    // game, leaves nobody the richest.
    const auto holders = std::count_if(doc.players.begin(), doc.players.end(),
                                       [&](const CSpieler& p) { return p.wealth == maximum; });
    if (holders != 1)
        return doc.LoadText(kOffsetNoRichestPlayer);
    return doc.LoadText(kOffsetRichestPlayer) + " " + doc.players[richest].name + " (" +
           doc.FormatMoney(maximum) + ")";
}

std::string PanelAmount(const CSpieler& player, int amount) {
    return player.inGame ? std::to_string(amount) : "--";
}

std::vector<std::string> InsuranceLines(const CKontorixDoc& doc, int player) {
    std::vector<std::string> lines;
    // Board order, not chain order: the hospitals (field 5) come before the sports shops (6).
    for (const CFeld& first : doc.fields) {
        const auto chainFields = doc.ChainFields(first.chain);
        if (chainFields.empty() || chainFields.front() != first.index || first.owner != player)
            continue;
        const int chain = first.chain;
        for (int kind = 0; kind < kDisasterCount; ++kind)
            if (first.insured[kind])
                lines.push_back(doc.ChainName(chain) + ": " +
                                doc.LoadText(DisasterNameOffset(kind)));
    }
    return lines;
}
