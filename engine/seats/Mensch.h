#pragma once

#include "engine/seats/Platz.h"

// A person at this computer: every question goes to the front end (the window, or the tests'
// stand-in), which shows it and waits for the answer.
class CMensch : public CPlatz {
public:
    using CPlatz::CPlatz;

    bool Person() const override { return true; }
    bool AtThisComputer() const override { return true; }
    bool BuysShop(int field) override;
    void AnnounceVisit(int field) override;
    std::string MailText(const CPostkarte& card) override;
    CQuizAnswer AnswerQuestion() override;
    std::optional<CCasinoGame> PlayCasino(ECasino casino) override;
    void AtNewspaperStand() override;
    bool AnswerTurnProposal(const CHandel& deal) override;
    CAntwort AnswerProposal(const CHandel& deal) override;
    bool LikelyAccepts(const CHandel&) override { return true; }
};
