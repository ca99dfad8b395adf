#pragma once

#include "core/Spieler.h"
#include "engine/seats/Platz.h"

#include <utility>
#include <vector>

class CAufzeichnung;
struct CGrund;

// What every computer player does the same way, whatever its strength: the notices of its
// doings, the question drawn blind, insurance, warnings, the casino's odds and the last resorts
// when a fee is due. Where a strength states nothing of its own, it plays by the game's own
// rules of thumb (the normal player's): buying, judging a proposal, building.
class CRechner : public CPlatz {
public:
    using CPlatz::CPlatz;

    virtual EStaerke Level() const = 0;

    bool Person() const override { return false; }
    // Decides by WantsToBuy, timed, and tells why.
    bool BuysShop(int field) override;
    void ShopBought(int field) override;
    void AnnounceVisit(int field) override;
    std::string MailText(const CPostkarte& card) override;
    CQuizAnswer AnswerQuestion() override;
    std::optional<CCasinoGame> PlayCasino(ECasino casino) override;
    void AtNewspaperStand() override;
    void AwayFromNewspaper() override;
    void InsuredDisaster(int kind) override;
    void RaiseFunds(long long amount) override;
    void CoverFee(int fee) override;
    void GoesBankrupt(long long need) override;
    void StartOfTurn() override;
    bool AnswerTurnProposal(const CHandel& deal) override;
    // Decides by JudgeProposal and tells why.
    CAntwort AnswerProposal(const CHandel& deal) override;
    bool LikelyAccepts(const CHandel& deal) override;

    // The parts of the start of a turn, one by one.
    virtual void TradeRound();
    virtual void SellDown();
    virtual void Expand();
    void Deposits();
    // Takes out the insurances of its whole chains that it can afford, if it wants them.
    void InsuranceRound();
    // Buys the warnings now and then, when it owns a chain, then thinks of insurance.
    void Warnings();
    // The casino's net result for this computer, its notice shown; 0 when it stakes nothing.
    CCasinoGame Casino();

    // Sells all stages of the shop the current player stands on.
    static void SellDownHere(CSpielleitung& engine);
    // The current player insures what it can afford against the disasters of its whole chains.
    static void InsureChains(CSpielleitung& engine);
    // Cancels insurances of the current player until it can pay amount, if the refunds do it.
    static void CancelInsurances(CSpielleitung& engine, int amount);

protected:
    CAufzeichnung& Recorder() const;
    // Builds a plan of the usual rules, telling why.
    void BuildPlanned(const std::optional<std::vector<std::pair<int, int>>>& plan);
    // The proposal this seat makes, adjusted; false when it makes none after all.
    virtual bool Proposes(CHandel&) { return true; }
    // Whether to buy the unowned shop, and why, by the strength's rule.
    virtual bool WantsToBuy(int field);
    virtual CGrund WhyBuys(int field);
    // The answer to a proposal, with its reason, by the strength's rule.
    virtual CAntwort JudgeProposal(const CHandel& deal);
    // The answer to another computer's proposal, before it is shown.
    virtual CAntwort JudgeTurnProposal(const CHandel& deal);
    // The stake in the casino, in thousandths of the cash.
    virtual int CasinoShare() = 0;
    // Whether the seat raises what it lacks for a payment before it pays.
    virtual bool RaisesFunds() const { return true; }
    // Whether the seat takes out the insurances InsuranceRound would.
    virtual bool WantsInsurance() { return true; }
    // True when the seat made its own decision on a deposit; false leaves the usual rule.
    virtual bool DecidesDeposit() { return false; }
    // Whether a decision is timed on its own (looking ahead); else the whole start of a turn is.
    virtual bool TimesEachDecision() const { return false; }
};

// The casino's odds for a computer: a draw of 1..kCasinoDraws wins three or two stakes, or
// loses two or three.
inline constexpr int kCasinoDraws = 12;
int CasinoResult(int stake, int draw);
// A casino game of the player's played by those odds, told to the table.
CCasinoGame CasinoByOdds(CSpielleitung& engine, int player, int stake);

// The stages a plan adds to the fields' present levels.
int StagesIn(const CKontorixDoc& doc, const std::vector<std::pair<int, int>>& plan);
