// Any mail file gives a card whose target is on the board or none and whose amount can be paid.
#include "Fuzzhilfe.h"
#include "core/Katalog.h"
#include "core/Zufall.h"
#include "files/Postkarte.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = FuzzLines(data, size);
    const int count = CompleteRecords(lines, 3);
    CZufall random(static_cast<std::uint32_t>(size));
    if (size > 0)
        random.QueueDraws({data[0] % 8 - 2});
    const CPostkarte card = DrawMailCard(&lines, random);
    Require(card.target >= -1 && card.target < kFieldCount, "target on the board or none");
    Require(card.money >= -INT_MAX, "an amount that can be paid");
    if (count == 0) {
        Require(card.text.empty() && card.money == 0 && !card.HasTarget(), "empty card");
        return 0;
    }
    bool found = false;
    for (int k = 0; k < count && !found; ++k)
        found = lines[3 * k] == card.text;
    Require(found, "the card drawn is a complete card of the file");
    return 0;
}
