#pragma once

#include "engine/seats/Rechner.h"

// The normal computer player: the game's own rules of thumb, which CRechner plays. It buys what
// does not leave it short of the largest visit fee it may meet, trades for the shop that
// completes a chain, spreads its stages over its chains, takes every proposal of another
// computer and pays its fees without selling anything first.
class CRechnerNormal : public CRechner {
public:
    using CRechner::CRechner;

    EStaerke Level() const override { return EStaerke::Normal; }
    bool TakesEveryTurnProposal() const override { return true; }

protected:
    CAntwort JudgeTurnProposal(const CHandel& deal) override;
    int CasinoShare() override;
    bool RaisesFunds() const override { return false; }
};
