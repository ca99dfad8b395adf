/*
 * Turns the document's player and field state into the texts that the player panel, the tool tips,
 * the status bar and the screen reader use. Each function only reads the document. The strings are
 * built from language texts through LoadText, FillIn and FormatMoney, so the wording follows the
 * game's language base. FieldReadoutLines reuses ShopTipLines, and PanelReadout reuses
 * PlayerKindText.
 */
#include "models/Anzeige.h"

#include "core/texts/Brett.h"
#include "core/texts/Einstellungen.h"
#include "core/texts/Fenster.h"
#include "core/texts/Spielzug.h"
#include "core/texts/Zugang.h"

#include <algorithm>

std::string RichestPlayerText(const CKontorixDoc& doc) {
    // Starting at 0 means only a positive wealth can name a richest player. The strict > keeps the
    // first of several equal players. For example, active wealths of 8000 and 5000 alongside an
    // inactive player with 8000 count two holders of 8000, so nobody is named.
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
    // inGame alone decides, whatever the amount is.
    return player.inGame ? std::to_string(amount) : "--";
}

std::string PlayerKindText(const CKontorixDoc& doc, const CSpieler& player) {
    if (!player.computer)
        return doc.LoadText(kOffsetPersonPlayer);
    return FillIn(doc.LoadText(kOffsetComputerPlayer),
                  {doc.LoadText(kOffsetFirstStrength + static_cast<int>(player.strength))});
}

std::vector<std::string> ShopTipLines(const CKontorixDoc& doc, int field) {
    if (!IsValidField(field) || !doc.fields[field].IsBusiness())
        return {};
    const CFeld& shop = doc.fields[field];
    const std::string owner =
        shop.HasOwner() ? doc.players[shop.owner].name : doc.LoadText(kOffsetNobody);
    std::vector<std::string> lines{
        FillIn(doc.LoadText(kOffsetTipOwner), {owner}),
        FillIn(doc.LoadText(kOffsetTipStage), {doc.LoadText(LevelNameOffset(shop.level))})};
    // An unowned shop stops after the owner and stage lines, because the fee and insurance lines
    // need an owner.
    if (!shop.HasOwner())
        return lines;
    lines.push_back(
        FillIn(doc.LoadText(kOffsetTipVisitFee), {doc.FormatMoney(shop.VisitFee(shop.level))}));
    std::string insured;
    // Insured kinds are joined with commas in disaster index order.
    for (int kind = 0; kind < kDisasterCount; ++kind)
        if (shop.insured[kind])
            insured += (insured.empty() ? "" : ", ") + doc.LoadText(DisasterNameOffset(kind));
    lines.push_back(insured.empty() ? doc.LoadText(kOffsetTipNotInsured)
                                    : FillIn(doc.LoadText(kOffsetTipInsured), {insured}));
    return lines;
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

std::vector<std::string> FieldReadoutLines(const CKontorixDoc& doc, int field) {
    if (!IsValidField(field))
        return {};
    std::vector<std::string> lines = ShopTipLines(doc, field);
    if (doc.fields[field].marked)
        lines.push_back(doc.LoadText(kOffsetTipMarked));
    std::string pieces;
    // Only active players' pieces are listed, in seat order.
    for (const CSpieler& p : doc.players)
        if (p.Active() && p.position == field)
            pieces += (pieces.empty() ? "" : ", ") + p.name;
    if (!pieces.empty())
        lines.push_back(FillIn(doc.LoadText(kOffsetPiecesHere), {pieces}));
    return lines;
}

std::string PanelReadout(const CKontorixDoc& doc, int player) {
    if (!IsValidPlayer(player))
        return {};
    const CSpieler& p = doc.players[player];
    // A seat that takes no part gets only the not-playing line with its name.
    if (!p.takesPart)
        return FillIn(doc.LoadText(kOffsetNotPlaying), {p.name});
    std::string line = FillIn(doc.LoadText(kOffsetPanelRow),
                              {p.name, PlayerKindText(doc, p), doc.FormatMoney(p.cash),
                               doc.FormatMoney(doc.CreditLimit(player))});
    // Bankruptcy is checked first, so a bankrupt current seat shows as bankrupt rather than as the
    // player to move.
    if (!p.inGame)
        line += ", " + doc.LoadText(kOffsetPanelBankrupt);
    else if (player == doc.current)
        line += ", " + doc.LoadText(kOffsetToPlay);
    return line;
}

std::string DiceReadout(const CKontorixDoc& doc, int dieA, int dieB) {
    // Each die is clamped to 0..5 before 1 is added, so the shown faces are always 1..6. For
    // example, 7 shows as 6 and -2 shows as 1.
    return FillIn(doc.LoadText(kOffsetDiceShow), {std::to_string(std::clamp(dieA, 0, 5) + 1),
                                                  std::to_string(std::clamp(dieB, 0, 5) + 1)});
}
