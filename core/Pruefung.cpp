/*
 * Checks a document's game state against the rules of consistency and reports the first broken one
 * as readable text. All the checks live in CheckRanges, which CheckInvariants forwards to. The
 * checks run in order, and each one reads only values that the earlier checks have already
 * confirmed.
 */
#include "core/Pruefung.h"

#include "core/KontorixDoc.h"

namespace {

std::string Player(int i) {
    // Players are numbered from 1 in messages, while indices start at 0.
    return "player " + std::to_string(i + 1);
}
std::string Field(int i) {
    return "field " + std::to_string(i);
}

std::optional<std::string> CheckRanges(const CKontorixDoc& doc) {
    // This is tested before Current(), which indexes players with current.
    if (!IsValidPlayer(doc.current))
        return "current player " + std::to_string(doc.current) + " out of range";
    if (!doc.Current().Active())
        return "current " + Player(doc.current) + " is not in the game";
    for (const auto& p : doc.players)
        if (p.position < kHome || p.position >= kFieldCount)
            return Player(p.index) + " stands on " + std::to_string(p.position);
    for (const auto& f : doc.fields) {
        if (f.owner < kNobody || f.owner >= kPlayerCount)
            return Field(f.index) + " has owner " + std::to_string(f.owner);
        if (f.level < 0 || f.level >= kLevelCount)
            return Field(f.index) + " has level " + std::to_string(f.level);
        // A field that is not a shop must have no owner and must stay at level 0.
        if (!f.IsBusiness() && (f.owner != kNobody || f.level != 0))
            return Field(f.index) + " is no shop but has an owner or a level";
        // The owner was range-checked just above, so indexing players here stays within the array.
        if (f.owner != kNobody && !doc.players[f.owner].Active())
            return Field(f.index) + " belongs to " + Player(f.owner) + ", who is out of the game";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckInvariants(const CKontorixDoc& doc) {
    return CheckRanges(doc);
}
