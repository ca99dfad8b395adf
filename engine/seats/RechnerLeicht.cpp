#include "engine/seats/RechnerLeicht.h"

#include "ai/Rechner.h"
#include "engine/Spielleitung.h"

namespace {

// A tenth of the cash, in thousandths.
constexpr int kEasyCasinoShare = 100;

} // namespace

bool CRechnerLeicht::BuysShop(int field) {
    const double start = Recorder().StartTiming();
    const bool buys = EasyWantsToBuy(Doc(), field);
    Recorder().RecordTime(Level(), start);
    if (Recorder().explains)
        Recorder().Explain(Player(), EasyBuyReason(Doc(), field));
    return buys;
}

CAntwort CRechnerLeicht::JudgeTurnProposal(const CHandel& deal) {
    return EasyJudgesTrade(Doc(), deal);
}

CAntwort CRechnerLeicht::AnswerProposal(const CHandel& deal) {
    const CAntwort answer = EasyJudgesTrade(Doc(), deal);
    Recorder().Explain(Player(), answer.reason);
    return answer;
}

bool CRechnerLeicht::LikelyAccepts(const CHandel& deal) {
    return EasyJudgesTrade(Doc(), deal).accepted;
}

void CRechnerLeicht::Expand() {
    BuildPlanned(PlanEasyExpansion(Doc()));
}

int CRechnerLeicht::CasinoShare() {
    return kEasyCasinoShare;
}
