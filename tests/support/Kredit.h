#pragma once

#include "core/KontorixDoc.h"

// The credit limit follows the shops, so a test gives credit by giving a shop: the last free
// shop on the board (far from where the tests walk) goes to the player at the given price.
inline void GiveCredit(CKontorixDoc& doc, int player, int amount) {
    if (amount == 0)
        return;
    for (int f = kFieldCount - 1; f >= 0; --f) {
        CFeld& shop = doc.fields[f];
        if (shop.IsBusiness() && !shop.HasOwner()) {
            shop.prices[0] = amount;
            shop.owner = player;
            return;
        }
    }
}
