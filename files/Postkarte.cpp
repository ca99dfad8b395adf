/*
 * Draws a random mail card from a text file read three lines per card (text, money, target field).
 * Every complete card is equally likely.
 */
#include "files/Postkarte.h"

#include "core/Katalog.h"
#include "core/Zufall.h"
#include "files/Textdatei.h"

#include <algorithm>
#include <climits>

CPostkarte DrawMailCard(const std::filesystem::path& path, CZufall& random) {
    const auto file = ReadTextLines(path, kMailFileBytes);
    return DrawMailCard(file ? &file.lines : nullptr, random);
}

CPostkarte DrawMailCard(const std::vector<std::string>* lines, CZufall& random) {
    if (!lines)
        return {};
    const int count = CompleteRecords(*lines, 3);
    if (count == 0)
        return {};
    const int k = random.RandomRange(1, count);
    const auto first = static_cast<size_t>(3 * (k - 1));
    CPostkarte card;
    card.text = (*lines)[first];
    // The floor of -INT_MAX means the amount can always be negated without overflow.
    card.money = std::max(ParseNumber((*lines)[first + 1]), -INT_MAX);
    const int target = ParseNumber((*lines)[first + 2]);
    card.target = target >= 0 && target < kFieldCount ? target : -1;
    return card;
}
