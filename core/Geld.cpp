/*
 * Computes a player's credit: the level-0 prices of every field he owns, summed and held to the
 * int range.
 */
#include "core/Geld.h"

#include "core/KontorixDoc.h"

int ShopCredit(const CKontorixDoc& doc, int player) {
    if (!IsValidPlayer(player))
        return 0;
    long long sum = 0;
    for (const auto& f : doc.fields)
        if (f.owner == player)
            sum += f.prices[0];
    return SaturatedMoney(sum);
}
