/*
 * Sets a board field from the catalogue and derives its visitor fee and stage prices from its
 * level tables.
 */
#include "core/Feld.h"

#include "core/Geld.h"

#include <algorithm>

void CFeld::InitField(int fieldIndex) {
    if (!IsValidField(fieldIndex))
        return;
    const CFeldDaten& data = FieldData(fieldIndex);
    index = fieldIndex;
    owner = kNobody;
    level = 0;
    marked = false;
    insured.fill(false);
    kind = data.kind;
    chain = data.chain;
    prices = data.prices;
    yields = data.yields;
}

// Levels outside 0..5 are clamped. For example, field 1 at level 2 charges 600 + 1000 + 800 =
// 2400.
int CFeld::VisitFee(int atLevel) const {
    const int last = std::clamp(atLevel, 0, kTopLevel);
    long long fee = 0;
    for (int k = 0; k <= last; ++k)
        fee += yields[k];
    return SaturatedMoney(fee);
}

long long CFeld::PriceSum(int a, int b) const {
    a = std::max(a, 0);
    b = std::min(b, kTopLevel);
    long long sum = 0;
    for (int k = a; k <= b; ++k)
        sum += prices[k];
    return sum;
}
