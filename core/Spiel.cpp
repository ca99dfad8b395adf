/*
 * Answers questions about the game state from the fields and players: insurance prices, chain
 * expansion, whether a field shares a chain with a player's position, how many shops are sold,
 * credit limits and how many pieces stand on a field. The helpers only read the state, and money
 * results are held to the int range.
 */
#include "core/Spiel.h"

#include "core/Geld.h"

#include <algorithm>

int CSpiel::InsurancePrice(int chain) const {
    // A chain is priced by its last field. An unknown chain gives -1 here and costs 0.
    const int last = LastFieldOfChain(chain);
    if (last < 0)
        return 0;
    // The product is taken in long long. For example, a first price of 4000 with factor 2 makes
    // 8000.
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
    // A player at home has no valid field, so the answer is false.
    return IsValidField(position) && fields[position].chain == fields[fieldIndex].chain;
}

int CSpiel::SoldShopCount() const {
    // Counted without branches: asked on most computer turns, and owners look random.
    int count = 0;
    for (const auto& f : fields)
        count += f.IsBusiness() & f.HasOwner();
    return count;
}

int CSpiel::CreditLimit(int player) const {
    if (!IsValidPlayer(player))
        return 0;
    // Summed without branches: asked several times a turn, and whose a shop is looks random.
    long long sum = 0;
    for (const auto& f : fields)
        sum += f.prices[0] & -static_cast<int>(f.owner == player);
    return SaturatedMoney(sum);
}

int CSpiel::PiecesOn(int field) const {
    return static_cast<int>(
        std::count_if(players.begin(), players.end(),
                      [field](const CSpieler& p) { return p.OnBoard() && p.position == field; }));
}
