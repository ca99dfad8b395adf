#include "engine/seats/RechnerNormal.h"

#include "core/texts/Begruendung.h"
#include "engine/Spielleitung.h"

CAntwort CRechnerNormal::JudgeTurnProposal(const CHandel&) {
    return {true, {kOffsetReasonAccepts}};
}

// 10, 5 or 8 per cent of the cash, drawn, in thousandths.
int CRechnerNormal::CasinoShare() {
    static constexpr int kShares[] = {100, 50, 80};
    return kShares[Doc().random.RandomRange(1, 3) - 1];
}
