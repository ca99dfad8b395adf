/*
 * Builds a transfer notice's texts, using the current player when the given index is invalid.
 */
#include "models/Zinsen.h"

CZinsen InterestNotice(const CKontorixDoc& doc, int player, int bonus, int interest) {
    const CSpieler& p = doc.players[IsValidPlayer(player) ? player : doc.current];
    return {p.name, p.pictureFile, doc.FormatMoney(bonus), doc.FormatMoney(interest)};
}
