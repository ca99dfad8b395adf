#include "core/Spiel.h"

#include "core/Geld.h"

#include <algorithm>

int CSpiel::InsurancePrice(int chain) const {
    const int last = LastFieldOfChain(chain);
    if (last < 0)
        return 0;
    const long long price = static_cast<long long>(fields[last].prices[0]) * insuranceFactor;
    return SaturatedMoney(price);
}

bool CSpiel::ChainHasExpansion(int chain) const {
    for (int f : ChainFields(chain))
        if (fields[f].level > 0)
            return true;
    return false;
}

bool CSpiel::SameChainAsPosition(int player, int fieldIndex) const {
    if (!IsValidPlayer(player) || !IsValidField(fieldIndex))
        return false;
    const int position = players[player].position;
    return IsValidField(position) && fields[position].chain == fields[fieldIndex].chain;
}

int CSpiel::SoldShopCount() const {
    int count = 0;
    for (const auto& f : fields)
        if (f.IsBusiness() && f.HasOwner())
            ++count;
    return count;
}

int CSpiel::CreditLimit(int player) const {
    if (!IsValidPlayer(player))
        return 0;
    long long sum = 0;
    for (const auto& f : fields)
        if (f.owner == player)
            sum += f.prices[0];
    return SaturatedMoney(sum);
}

int CSpiel::PiecesOn(int field) const {
    return static_cast<int>(
        std::count_if(players.begin(), players.end(),
                      [field](const CSpieler& p) { return p.OnBoard() && p.position == field; }));
}
