// Any mail file, read from its file, gives a card whose target is on the board or none and whose
// amount can be paid.
#include "Fuzzhilfe.h"
#include "core/Katalog.h"
#include "core/Zufall.h"
#include "files/Postkarte.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = FuzzLines(data, size);
    const int count = CompleteRecords(lines, 3);
    CZufall random(static_cast<std::uint32_t>(size));
    // The first byte picks the card, the last one included.
    const int drawn = count > 0 && size > 0 ? 1 + data[0] % count : 0;
    if (drawn > 0)
        random.QueueDraws({drawn});
    // Read as the turn engine reads it, through the cache of the data files.
    CTextCache files;
    const CPostkarte card =
        DrawMailCard(files.Lines(FuzzFile(data, size, "Post.txt"), kMailFileBytes), random);
    Require(card.target >= -1 && card.target < kFieldCount, "target on the board or none");
    Require(card.money >= -INT_MAX, "an amount that can be paid");
    if (size > kMailFileBytes) {
        Require(card.text.empty() && card.money == 0 && !card.HasTarget(), "no card");
        return 0;
    }
    if (count == 0) {
        Require(card.text.empty() && card.money == 0 && !card.HasTarget(), "empty card");
        return 0;
    }
    if (drawn > 0)
        Require(card.text == lines[3 * (drawn - 1)], "the card drawn is the card of the draw");
    bool found = false;
    for (int k = 0; k < count && !found; ++k)
        found = lines[3 * k] == card.text;
    Require(found, "the card drawn is a complete card of the file");
    return 0;
}
