#include "engine/seats/RechnerNormal.h"

#include "ai/Rechner.h"
#include "core/texts/Begruendung.h"
#include "engine/Spielleitung.h"

bool CRechnerNormal::BuysShop(int field) {
    const double start = Recorder().StartTiming();
    const bool buys = ComputerWantsToBuy(Doc(), field);
    Recorder().RecordTime(Level(), start);
    if (Recorder().explains)
        Recorder().Explain(Player(), BuyReason(Doc(), field));
    return buys;
}

CAntwort CRechnerNormal::JudgeTurnProposal(const CHandel&) {
    return {true, {kOffsetReasonAccepts}};
}

CAntwort CRechnerNormal::AnswerProposal(const CHandel& deal) {
    const CAntwort answer = JudgeTrade(Doc(), deal);
    Recorder().Explain(Player(), answer.reason);
    return answer;
}

bool CRechnerNormal::LikelyAccepts(const CHandel& deal) {
    return JudgeTrade(Doc(), deal).accepted;
}

void CRechnerNormal::Expand() {
    BuildPlanned(PlanExpansion(Doc()));
}

// 10, 5 or 8 per cent of the cash, drawn, in thousandths.
int CRechnerNormal::CasinoShare() {
    static constexpr int kShares[] = {100, 50, 80};
    return kShares[Doc().random.RandomRange(1, 3) - 1];
}
