/*
 * Each override hands the present document to one free function of the easy rules, and the casino
 * stake is a fixed 100 thousandths, a tenth of the cash.
 */
#include "engine/seats/RechnerLeicht.h"

#include "ai/Rechner.h"
#include "engine/Spielleitung.h"

namespace {

// A tenth of the cash, in thousandths.
constexpr int kEasyCasinoShare = 100;

} // namespace

bool CRechnerLeicht::WantsToBuy(int field) {
    return EasyWantsToBuy(Doc(), field);
}

CGrund CRechnerLeicht::WhyBuys(int field) {
    return EasyBuyReason(Doc(), field);
}

CAntwort CRechnerLeicht::JudgeProposal(const CHandel& deal) {
    return EasyJudgesTrade(Doc(), deal);
}

void CRechnerLeicht::Expand() {
    BuildPlanned(PlanEasyExpansion(Doc()));
}

int CRechnerLeicht::CasinoShare() {
    return kEasyCasinoShare;
}
