#pragma once

#include "engine/seats/Rechner.h"

// The easy computer player: a casual player's habits within the rules. It buys whatever it can
// pay for, stacks its stages on the shop it stands on, never goes looking for a trade, takes a
// deal that brings nearly the shops' prices and stakes a tenth of its cash in the casinos.
class CRechnerLeicht : public CRechner {
public:
    using CRechner::CRechner;

    EStaerke Level() const override { return EStaerke::Leicht; }
    void TradeRound() override {}
    void Expand() override;

protected:
    bool WantsToBuy(int field) override;
    CGrund WhyBuys(int field) override;
    CAntwort JudgeProposal(const CHandel& deal) override;
    int CasinoShare() override;
};
