#include "core/Katastrophe.h"

#include "core/Texte.h"
#include "core/Textnummern.h"
#include "core/Zufall.h"

#include <algorithm>

void CKatastrophe::Init(int disasterKind, int languageBase) {
    kind = disasterKind;
    name = LoadText(languageBase, DisasterNameOffset(disasterKind));
}

void CKatastrophe::Draw(CZufall& random, int largestAmount) {
    countdown = random.RandomRange(15, 50);
    chain = random.RandomRange(1, 11);
    roundsToSitOut = random.RandomRange(0, 5) > 3 ? 5 : 0;
    amount = 750 * random.RandomRange(10, std::max(10, largestAmount / 750));
    destroysExpansion = random.RandomRange(0, 10) > 7;
}
