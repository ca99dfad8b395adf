#pragma once

#include "engine/seats/Rechner.h"
#include "engine/seats/Vorausschau.h"

#include <vector>

class CSpielleitung;
struct CTipp;

// The strong computer player: where the normal rules of thumb leave a choice, it plays the game
// on from copies of the state for each option (CVorausschau) and takes the one that leaves it
// the largest expected share of all wealth. It also gives a person the hint.
class CRechnerStark : public CRechner {
public:
    using CRechner::CRechner;

    EStaerke Level() const override { return EStaerke::Stark; }
    bool BuysShop(int field) override;
    // Guesses by the normal rule: looking ahead only to guess would cost too much.
    bool LikelyAccepts(const CHandel& deal) override;
    void SellDown() override;
    void Expand() override;

    // What the strong player would do now in the current player's place; changes nothing.
    static CTipp Hint(CSpielleitung& engine);

protected:
    bool Proposes(CHandel& deal) override;
    CAntwort JudgeProposal(const CHandel& deal) override;
    int CasinoShare() override;
    bool WantsInsurance() override;
    bool DecidesDeposit() override;
    bool TimesEachDecision() const override { return true; }

private:
    CAbwaegung Weigh(int self, bool turnEnds, const std::vector<CZug>& options);
};
