/*
 * Draws each disaster's timing, target chain, cost and effects, and lists the warnings due to the
 * current player.
 */
#include "core/Katastrophe.h"

#include "core/KontorixDoc.h"
#include "core/Zufall.h"
#include "core/texts/Brett.h"
#include "core/texts/Versicherung.h"

#include <algorithm>

void CKatastrophe::Init(int disasterKind) {
    kind = disasterKind;
}

void CKatastrophe::Draw(CZufall& random, int largestAmount) {
    countdown = random.RandomRange(15, 50);
    chain = random.RandomRange(1, 11);
    roundsToSitOut = random.RandomRange(0, 5) > 3 ? 5 : 0;
    // Yields a multiple of 750 whose factor starts at 10. At the initial largest amount of 100000
    // the upper factor is 100000 / 750 = 133; below 7500 both ends are 10.
    amount = 750 * random.RandomRange(10, std::max(10, largestAmount / 750));
    destroysExpansion = random.RandomRange(0, 10) > 7;
}

std::vector<std::string> WarningsList(const CKontorixDoc& doc) {
    std::vector<std::string> lines;
    if (doc.disastersOn) {
        for (const auto& d : doc.disasters)
            if (d.countdown < kWarningTurns && doc.OwnsWholeChain(d.chain, doc.current))
                lines.push_back(doc.ChainName(d.chain) + ": " + doc.DisasterName(d.kind));
    }
    // Also gives the all-clear when disasters are switched off.
    if (lines.empty())
        lines.push_back(doc.LoadText(kOffsetNoDisastersExpected));
    return lines;
}
