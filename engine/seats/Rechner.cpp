/*
 * Implements the computer seat's answers: casino play by fixed odds, buying, judging proposals,
 * the start-of-turn round of trades, selling, building and deposits, the insurance and warnings
 * cycle, and raising money when short. The free helpers and the static SellDownHere, InsureChains
 * and CancelInsurances work from the engine's document and its current player, so they need no
 * seat. Decisions book through the engine or the document and then refresh the front end. Reasons
 * and thinking times go to the engine's shared recorder.
 */
#include "engine/seats/Rechner.h"

#include "ai/Rechner.h"
#include "core/Buchungen.h"
#include "core/Geld.h"
#include "core/Texte.h"
#include "core/texts/Begruendung.h"
#include "core/texts/Kasino.h"
#include "core/texts/Kauf.h"
#include "core/texts/Sonderfelder.h"
#include "core/texts/Spielzug.h"
#include "core/texts/Versicherung.h"
#include "engine/Spielleitung.h"
#include "files/Postkarte.h"

#include <algorithm>
#include <cstdint>

// Maps a draw to a multiple of the stake: 1 to 3 triple it, 4 to 6 double it, 7 to 9 lose twice
// the stake and anything higher loses three times. A stake of 200 with draw 5 gives 400, and with
// draw 10 gives -600.
int CasinoResult(int stake, int draw) {
    return draw <= 3 ? 3 * stake : draw <= 6 ? 2 * stake : draw <= 9 ? -2 * stake : -3 * stake;
}

// Draws from 1 to kCasinoDraws, shows the win or loss as a positive sum with the matching picture
// and sound, and returns the stake with the signed result. No money moves here.
CCasinoGame CasinoByOdds(CSpielleitung& engine, int player, int stake) {
    CKontorixDoc& doc = engine.Doc();
    const CSpieler& p = doc.players[player];
    const int result = CasinoResult(stake, doc.random.RandomRange(1, kCasinoDraws));
    const bool won = result > 0;
    engine.FrontEnd().ShowNotice(
        p.name + " " + doc.LoadText(won ? kOffsetComputerCasinoWin : kOffsetComputerCasinoLoss) +
            " " + doc.FormatMoney(won ? result : -result),
        doc.LoadText(kOffsetCasino), won ? p.pictureFile : p.miesPictureFile);
    engine.SoundSlot(won ? EKlang::Winner : EKlang::Loss);
    return CCasinoGame{stake, result};
}

// Counts the stages a plan adds over the current levels. A target at or below a field's level adds
// none, so {(5,3),(6,1)} with levels 1 and 2 gives 2.
int StagesIn(const CKontorixDoc& doc, const std::vector<std::pair<int, int>>& plan) {
    int stages = 0;
    for (const auto& [field, level] : plan)
        stages += std::max(0, level - doc.fields[field].level);
    return stages;
}

// Every computer seat writes to the one recorder the engine owns.
CAufzeichnung& CRechner::Recorder() const {
    return Engine().recorder;
}

// ---- Inside its own turn ------------------------------------------------------------------

void CRechner::ShopBought(int field) {
    Engine().Sound(Doc().fieldSounds[field], true);
}

void CRechner::AnnounceVisit(int field) {
    // The visit is shown only when the document's message setting for computer visits is on.
    if (Doc().Message(EMeldung::ComputerVisitsShop))
        Ui().ShowVisit(field);
}

// Builds the text from the card's money and target, not from the card's own text. A gain or a bill
// (shown as a positive sum) is followed by a blank line, then the go-to line when there is a
// target. A card with neither gives an empty string.
std::string CRechner::MailText(const CPostkarte& card) {
    const CKontorixDoc& doc = Doc();
    std::string text;
    if (card.money > 0)
        text += doc.LoadText(kOffsetMailMoney) + " " + doc.FormatMoney(card.money) + "\r\n\r\n";
    if (card.money < 0)
        text += doc.LoadText(kOffsetMailBill) + " " + doc.FormatMoney(-card.money) + "\r\n\r\n";
    if (card.HasTarget())
        text += doc.LoadText(kOffsetMailGoTo);
    return text;
}

// The computer reads no question: it is right in half of the draws.
CQuizAnswer CRechner::AnswerQuestion() {
    const bool right = Doc().random.RandomRange(1, 10) <= 5;
    Engine().SoundSlot(right ? EKlang::Right : EKlang::Wrong);
    Ui().ShowComputerAnswer(
        Doc().LoadText(right ? kOffsetComputerAnsweredRight : kOffsetComputerAnsweredWrong));
    // No statement is returned, since none was drawn.
    return {right, {}};
}

std::optional<CCasinoGame> CRechner::PlayCasino(ECasino) {
    return Casino();
}

// Stakes the per-mille share of cash that CasinoShare gives: cash 5000 at share 40 stakes 200.
// Negative cash or a stake of 99 or less returns a default game without playing.
CCasinoGame CRechner::Casino() {
    CSpieler& p = Self();
    if (p.cash < 0)
        return {};
    const int stake = static_cast<int>(p.cash * (CasinoShare() / 1000.0));
    if (stake <= 99)
        return {};
    return CasinoByOdds(Engine(), Player(), stake);
}

void CRechner::AtNewspaperStand() {
    // Insurance is considered only when both insurance and disasters are on in the document.
    if (Doc().insuranceOn && Doc().disastersOn)
        InsuranceRound();
}

void CRechner::AwayFromNewspaper() {
    Warnings();
}

// A computer's insurance pays out once and ends, refunded at the price it was bought for.
void CRechner::InsuredDisaster(int kind) {
    const CSpieler& p = Self();
    const CKatastrophe& d = Doc().disasters[kind];
    EndInsurance(Doc(), p.index, d.chain, kind);
    if (Doc().Message(EMeldung::ComputerInsurance))
        Ui().ShowNotice(FillIn(Doc().LoadText(kOffsetComputerCancelsInsurance),
                               {p.name, Doc().DisasterName(d.kind), Doc().ChainName(d.chain)}),
                        Doc().LoadText(kOffsetCancelInsuranceTitle), p.pictureFile);
}

// ---- Between turns --------------------------------------------------------------------------

void CRechner::StartOfTurn() {
    const CSpieler& p = Self();
    // Inactive players and pieces off the board decide nothing between turns.
    if (!p.Active() || !p.OnBoard())
        return;
    const double start = Recorder().StartTiming();
    TradeRound();
    // A booked deal can end the game; then nothing more is decided and no time is recorded.
    if (Engine().GameOver())
        return;
    SellDown();
    Expand();
    if (Doc().depositsOn)
        Deposits();
    // When TimesEachDecision is false, the whole round is recorded as one timed decision.
    if (!TimesEachDecision())
        Recorder().RecordTime(Level(), start);
}

void CRechner::TradeRound() {
    CKontorixDoc& doc = Doc();
    // Keeps asking FindProposal until it has no deal. A deal this seat does not propose is skipped
    // and the search goes on.
    while (auto deal = FindProposal(doc)) {
        if (!Proposes(*deal))
            continue;
        // Marks the shops of both sides and redraws every marked strip, so the table shows the
        // deal while the partner seat decides.
        for (int shop : deal->offered)
            doc.fields[shop].marked = true;
        for (int shop : deal->requested)
            doc.fields[shop].marked = true;
        for (const auto& f : doc.fields)
            if (f.marked)
                Ui().InvalidateLevelStrip(f.index);
        const bool accepted = Engine().Seat(deal->partner).AnswerTurnProposal(*deal);
        // A failed booking ends the round at once, before the marks are cleared. Otherwise the
        // marks are cleared before the next deal.
        if (accepted && !Engine().BookDeal(*deal))
            return;
        Engine().ClearTradeMarks();
    }
}

bool CRechner::BuysShop(int field) {
    // StartTiming and RecordTime do nothing unless sampling is on. The reason is built only while
    // reasons are kept.
    const double start = Recorder().StartTiming();
    const bool buys = WantsToBuy(field);
    Recorder().RecordTime(Level(), start);
    if (Recorder().explains)
        Recorder().Explain(Player(), WhyBuys(field));
    return buys;
}

bool CRechner::WantsToBuy(int field) {
    return ComputerWantsToBuy(Doc(), field);
}

CGrund CRechner::WhyBuys(int field) {
    return BuyReason(Doc(), field);
}

CAntwort CRechner::JudgeProposal(const CHandel& deal) {
    return JudgeTrade(Doc(), deal);
}

CAntwort CRechner::JudgeTurnProposal(const CHandel& deal) {
    // A turn proposal is judged the same way as one from the trade dialog.
    return JudgeProposal(deal);
}

CAntwort CRechner::AnswerProposal(const CHandel& deal) {
    const CAntwort answer = JudgeProposal(deal);
    Recorder().Explain(Player(), answer.reason);
    return answer;
}

bool CRechner::LikelyAccepts(const CHandel& deal) {
    // Judges the deal without recording a reason or showing anything.
    return JudgeProposal(deal).accepted;
}

bool CRechner::AnswerTurnProposal(const CHandel& deal) {
    // Records the reason and shows the deal at the table as accepted or declined.
    const CAntwort answer = JudgeTurnProposal(deal);
    Recorder().Explain(Player(), answer.reason);
    Ui().ShowProposal(deal, answer.accepted ? EVorschlagsantwort::Accepted
                                            : EVorschlagsantwort::Declined);
    return answer.accepted;
}

void CRechner::SellDown() {
    SellDownHere(Engine());
}

void CRechner::SellDownHere(CSpielleitung& engine) {
    // Works on the engine's current player, not on this seat. While the player owns the business
    // under its piece and it has a stage, it sells top stages one at a time and redraws after
    // each; a failed sale stops the loop.
    CSpieler& p = engine.Doc().Current();
    if (!p.OnBoard())
        return;
    CFeld& f = engine.Doc().fields[p.position];
    while (f.IsBusiness() && f.owner == p.index && f.level >= 1) {
        if (!SellTopStage(engine.Doc(), f.index))
            break;
        engine.FrontEnd().InvalidateLevelStrip(f.index);
        engine.FrontEnd().RefreshPanel();
    }
}

void CRechner::Expand() {
    BuildPlanned(PlanExpansion(Doc()));
}

void CRechner::BuildPlanned(const std::optional<std::vector<std::pair<int, int>>>& plan) {
    // No plan means nothing to build. The reason, kept only when the plan adds a stage, carries
    // the plan's cost, its stage count and the chain of the first planned field.
    if (!plan)
        return;
    const CKontorixDoc& doc = Doc();
    if (Recorder().explains && StagesIn(doc, *plan) > 0)
        Recorder().Explain(Player(), {kOffsetReasonBuilds,
                                      {PlanCost(doc, *plan), StagesIn(doc, *plan)},
                                      -1,
                                      doc.fields[plan->front().first].chain});
    Engine().BuildStages(*plan);
}

void CRechner::Deposits() {
    const CSpieler& p = Self();
    // On the price-rise field, when the VisitRisk amount could not be paid, it withdraws that
    // risk, or the whole deposit if smaller: a risk of 800 with 500 deposited withdraws 500.
    if (p.position == feld::kPriceRise && p.fixedDeposit > 0) {
        const int risk = VisitRisk(Doc(), p.index);
        if (!Doc().CanPay(p.index, risk)) {
            const int amount = std::min(risk, p.fixedDeposit);
            Recorder().Explain(p.index, {kOffsetReasonWithdraws, {amount}});
            Engine().DepositTransaction(false, amount);
        }
    }
    // When DecidesDeposit returns true, the planned deposit is skipped.
    if (DecidesDeposit())
        return;
    if (const int amount = PlannedDeposit(Doc()); amount > 0) {
        Recorder().Explain(p.index, {kOffsetReasonDeposits, {amount}});
        Engine().DepositTransaction(true, amount);
    }
}

// ---- Insurance and warnings -----------------------------------------------------------------

void CRechner::InsuranceRound() {
    // Declining sets the same pause as insuring, so Warnings buys again only after counting the
    // pause down.
    if (!WantsInsurance()) {
        Self().insurancePause = CSpieler::kInsurancePause;
        return;
    }
    InsureChains(Engine());
}

void CRechner::InsureChains(CSpielleitung& engine) {
    CKontorixDoc& doc = engine.Doc();
    CSpieler& p = doc.Current();
    for (const auto& d : doc.disasters) {
        // Skips chains not wholly owned, and disaster kinds already insured for that chain. Each
        // disaster entry is tried once.
        if (!doc.OwnsWholeChain(d.chain, p.index) || ChainInsured(doc, d.chain, d.kind))
            continue;
        const int premium = doc.InsurancePrice(d.chain);
        // Keeps a reserve for a visit: the premium plus VisitRisk must stay below the funds, so a
        // premium of 300 and a risk of 700 need funds above 1000. A refused TakeOutInsurance is
        // skipped too.
        if (static_cast<long long>(premium) + VisitRisk(doc, p.index) >= doc.Funds(p.index) ||
            !TakeOutInsurance(doc, p.index, d.chain, d.kind))
            continue;
        if (doc.Message(EMeldung::ComputerInsurance))
            engine.FrontEnd().ShowNotice(
                FillIn(doc.LoadText(kOffsetComputerTakesOutInsurance),
                       {p.name, doc.DisasterName(d.kind), doc.ChainName(d.chain)}),
                doc.LoadText(kOffsetTakeOutInsuranceTitle), p.pictureFile);
    }
    // The pause is set whether or not anything was insured.
    p.insurancePause = CSpieler::kInsurancePause;
}

void CRechner::Warnings() {
    CKontorixDoc& doc = Doc();
    CSpieler& p = Self();
    // Counts the pause down once per call. Warnings are bought only on the call where it is zero,
    // and only with a whole chain, with insurance and disasters on, and with the price plus
    // VisitRisk below the funds.
    if (p.insurancePause > 0)
        --p.insurancePause;
    if (p.insurancePause != 0 || !OwnsAnyChain(doc, p.index) || !doc.insuranceOn ||
        !doc.disastersOn)
        return;
    if (static_cast<long long>(doc.warningsPrice) + VisitRisk(doc, p.index) >= doc.Funds(p.index))
        return;
    PayForWarnings(doc, p.index);
    Ui().RefreshPanel();
    if (doc.Message(EMeldung::ComputerBuysWarnings))
        Ui().ShowNotice(p.name + " " + doc.LoadText(kOffsetComputerBuysWarnings),
                        doc.LoadText(kOffsetForInformation), p.pictureFile);
    // Bought warnings lead straight into an insurance round, which sets the pause again.
    InsuranceRound();
}

// ---- Money that is short --------------------------------------------------------------------

// A computer short of money for a fee gives up insurances, least needed first: those against
// disasters now aimed at other chains, then the ones furthest off; larger refunds first.
// It only does so when the refunds together make the payment possible.
void CRechner::CancelInsurances(CSpielleitung& engine, int amount) {
    CKontorixDoc& doc = engine.Doc();
    CSpieler& p = doc.Current();
    struct CPolice {
        int chain;
        int kind;
        bool threatened;
        int countdown;
        int refund;
    };
    std::vector<CPolice> policies;
    long long refunds = 0;
    // Lists each insured disaster kind of every wholly owned chain, notes whether that disaster is
    // aimed at the chain, and sums the refunds at the current insurance price.
    for (int c = 1; c <= kChainCount; ++c) {
        if (!doc.OwnsWholeChain(c, p.index))
            continue;
        for (const auto& d : doc.disasters) {
            if (!ChainInsured(doc, c, d.kind))
                continue;
            policies.push_back({c, d.kind, d.chain == c, d.countdown, doc.InsurancePrice(c)});
            refunds += policies.back().refund;
        }
    }
    // Nothing is given up when there is nothing to cancel or when all the refunds together would
    // still fall short.
    if (policies.empty() || doc.Funds(p.index) + refunds < amount)
        return;
    // Of two unthreatened policies with countdowns 5 and 2, the one at 5 comes first.
    std::sort(policies.begin(), policies.end(), [](const CPolice& a, const CPolice& b) {
        if (a.threatened != b.threatened)
            return !a.threatened;
        if (a.countdown != b.countdown)
            return a.countdown > b.countdown;
        return a.refund > b.refund;
    });
    // Policies end in that order only until the funds reach the amount, so later ones stay once
    // the earlier refunds suffice.
    for (const auto& policy : policies) {
        if (doc.Funds(p.index) >= amount)
            break;
        EndInsurance(doc, p.index, policy.chain, policy.kind);
    }
    if (doc.Message(EMeldung::ComputerInsurance))
        engine.FrontEnd().ShowNotice(p.name + " " + doc.LoadText(kOffsetComputerCancelsInsurances),
                                     doc.LoadText(kOffsetCancelInsuranceTitle), p.pictureFile);
    engine.FrontEnd().RefreshPanel();
}

// The deposit first, then the insurances, then the stages.
void CRechner::RaiseFunds(long long amount) {
    CKontorixDoc& doc = Doc();
    CSpieler& p = Self();
    // Only seats whose RaisesFunds is true act, and only when CanPay says the amount cannot
    // already be paid.
    if (!RaisesFunds() || doc.CanPay(p.index, amount))
        return;
    Recorder().Explain(p.index, {kOffsetReasonRaisesFunds, {amount}});
    // Enough of the deposit to cover the gap after the fee, or all of it.
    if (p.fixedDeposit > 0) {
        // take starts at the gap plus the fee on the gap. It then grows by whatever the net (take
        // minus its fee) still falls short, capped at the deposit. Were the fee on 1000 to be 50
        // and the fee on 1050 to be 53, a gap of 1000 takes 1050 and then 1053.
        const long long gap = amount - doc.Funds(p.index);
        long long take = std::min<long long>(
            p.fixedDeposit,
            gap + WithdrawalFee(doc, static_cast<int>(std::min<long long>(gap, INT32_MAX))));
        while (take < p.fixedDeposit && take - WithdrawalFee(doc, static_cast<int>(take)) < gap)
            take = std::min<long long>(
                p.fixedDeposit, take + gap - (take - WithdrawalFee(doc, static_cast<int>(take))));
        Engine().DepositTransaction(false, static_cast<int>(take));
    }
    if (doc.Funds(p.index) < amount) {
        // If the refunds of every insurance would close the gap, CancelInsurances picks which ones
        // to end. Otherwise every insurance of every wholly owned chain ends.
        long long refunds = 0;
        for (int c = 1; c <= kChainCount; ++c)
            if (doc.OwnsWholeChain(c, p.index))
                for (int kind = 0; kind < kDisasterCount; ++kind)
                    if (ChainInsured(doc, c, kind))
                        refunds += doc.InsurancePrice(c);
        if (doc.Funds(p.index) + refunds >= amount) {
            CancelInsurances(Engine(), static_cast<int>(std::min<long long>(amount, INT32_MAX)));
        } else {
            for (int c = 1; c <= kChainCount; ++c)
                if (doc.OwnsWholeChain(c, p.index))
                    for (int kind = 0; kind < kDisasterCount; ++kind)
                        EndInsurance(doc, p.index, c, kind);
        }
    }
    // Always the top stage of the highest-built shop, so the chains stay even.
    while (doc.Funds(p.index) < amount) {
        // Picks the owned shop with the highest level and, on a tie, the one whose price at its
        // level is lower: two shops at level 3 priced 400 and 300 give the 300 one. The loop stops
        // when no stage is left or a sale fails.
        CFeld* top = nullptr;
        for (auto& f : doc.fields)
            if (f.owner == p.index && f.level > 0 &&
                (!top || f.level > top->level ||
                 (f.level == top->level && f.prices[f.level] < top->prices[top->level])))
                top = &f;
        if (!top || !SellTopStage(doc, top->index))
            break;
        Ui().InvalidateLevelStrip(top->index);
    }
    Ui().RefreshPanel();
}

// The last resorts of every computer: the deposit, then the insurances.
void CRechner::CoverFee(int fee) {
    CSpieler& p = Self();
    if (Doc().CanPay(p.index, fee))
        return;
    // A deposit no larger than the fee is withdrawn whole. Otherwise the fee plus its withdrawal
    // fee is withdrawn, capped at the deposit; SaturatedAdd keeps that sum from overflowing.
    if (p.fixedDeposit > 0) {
        const int charge = SaturatedAdd(fee, WithdrawalFee(Doc(), fee));
        Engine().DepositTransaction(
            false, p.fixedDeposit <= fee ? p.fixedDeposit : std::min(p.fixedDeposit, charge));
    }
    // Insurances are cancelled only when the withdrawal was not enough.
    if (!Doc().CanPay(p.index, fee))
        CancelInsurances(Engine(), fee);
}

void CRechner::GoesBankrupt(long long need) {
    // Counts a bankruptcy as avoidable only for seats that raise funds, and only when CanRaise
    // finds the need could have been met.
    if (RaisesFunds() && CanRaise(Doc(), need))
        ++Recorder().avoidableBankruptcies;
}
