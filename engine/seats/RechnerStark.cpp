/*
 * Where the usual rules leave a choice, the strong player lists the options as moves on an engine,
 * the usual one first, and lets the shared look-ahead play each on. The look-ahead keeps index 0
 * unless another option proves better. Each decision records a reason with the chosen and best
 * other scores as percentages, and only then acts on the real engine. Hint builds a wider list for
 * the current player and turns the winner into advice text.
 */
#include "engine/seats/RechnerStark.h"

#include "ai/Rechner.h"
#include "core/Buchungen.h"
#include "core/Texte.h"
#include "core/texts/Begruendung.h"
#include "engine/Spielleitung.h"
#include "engine/seats/Sitzordnung.h"

#include <algorithm>
#include <cmath>

namespace {

using CPlan = std::vector<std::pair<int, int>>;

int Percent(double share) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 100));
}

// The look-ahead's figures for the reason: the chosen option against the best other one.
void AddShares(CGrund& reason, const CAbwaegung& weighed) {
    // With fewer than two options there is nothing to compare, and the reason is left as it is;
    // otherwise the start of -1 lies below any other score, so the best one replaces it.
    if (weighed.scores.size() < 2)
        return;
    double other = -1;
    for (size_t i = 0; i < weighed.scores.size(); ++i)
        if (static_cast<int>(i) != weighed.best)
            other = std::max(other, weighed.scores[i]);
    reason.share = Percent(weighed.scores[weighed.best]);
    reason.otherShare = Percent(other);
}

// Plans of the strong player: none, the usual one, and for every whole chain it owns a quarter,
// a half or all of the money above the reserve, spread evenly.
std::vector<CPlan> ExpansionPlans(const CKontorixDoc& doc, const std::optional<CPlan>& usual) {
    // Index 0 is the usual plan, or empty when there is none, and index 1 builds nothing, so the
    // usual plan stands unless another proves better.
    std::vector<CPlan> plans{usual.value_or(CPlan{}), CPlan{}};
    const CSpieler& p = doc.Current();
    // Until the sold shops reach the document's threshold, no plans of its own are added.
    if (doc.SoldShopCount() < doc.shopsSoldBeforeBuilding)
        return plans;
    // Money above the visit risk: funds of 12000 and a risk of 4000 give budgets of 2000, 4000 and
    // 8000.
    const long long spare = doc.Funds(p.index) - VisitRisk(doc, p.index);
    if (spare <= 0)
        return plans;
    for (int c = 1; c <= kChainCount; ++c) {
        if (!doc.OwnsWholeChain(c, p.index))
            continue;
        for (long long budget : {spare / 4, spare / 2, spare}) {
            CPlan plan = SpreadStages(doc, c, budget);
            // A budget too small for one stage, or one that repeats a listed plan, adds nothing,
            // so each plan is weighed once.
            if (StagesIn(doc, plan) > 0 &&
                std::find(plans.begin(), plans.end(), plan) == plans.end())
                plans.push_back(std::move(plan));
        }
    }
    return plans;
}

} // namespace

// Times the shared look-ahead under the strong level, within the engine's thinking limits.
CAbwaegung CRechnerStark::Weigh(int self, bool turnEnds, const std::vector<CZug>& options) {
    const double start = Recorder().StartTiming();
    CAbwaegung weighed =
        Engine().Seats().Thinker().Weigh(Doc(), self, turnEnds, options, Engine().thinking);
    Recorder().RecordTime(Level(), start);
    return weighed;
}

// ---- Buying -------------------------------------------------------------------------------

bool CRechnerStark::BuysShop(int field) {
    const CKontorixDoc& doc = Doc();
    const int self = Player();
    // Without the first price in funds, the shop is skipped without looking ahead.
    if (doc.Funds(self) < doc.fields[field].prices[0]) {
        Recorder().Explain(self, {kOffsetReasonSkipsShop, {}, field});
        return false;
    }
    const bool usual = WantsToBuy(field);
    const CZug buy = [field](CSpielleitung& e) { e.BuyShop(field); };
    const CZug skip = [](CSpielleitung&) {};
    const CAbwaegung weighed =
        Weigh(self, true, usual ? std::vector{buy, skip} : std::vector{skip, buy});
    const bool buys = (weighed.best == 0) == usual;
    CGrund reason{buys ? kOffsetReasonBuysShop : kOffsetReasonSkipsShop,
                  {doc.fields[field].prices[0]},
                  field};
    AddShares(reason, weighed);
    Recorder().Explain(self, reason);
    return buys;
}

// ---- Trading ------------------------------------------------------------------------------

bool CRechnerStark::Proposes(CHandel& deal) {
    std::vector<CHandel> variants{deal};
    // A partner that takes every proposal unseen: the strong player keeps its money.
    if (Engine().Seat(deal.partner).TakesEveryTurnProposal() && deal.proposerCash > 0) {
        variants.push_back(deal);
        variants.back().proposerCash = 0;
    }
    std::vector<CZug> options;
    for (const CHandel& v : variants)
        options.push_back([v](CSpielleitung& e) { e.BookDeal(v); });
    // Making no proposal is the last option, after every variant, so proposes holds only when a
    // variant won.
    options.push_back([](CSpielleitung&) {});
    const CAbwaegung weighed = Weigh(Player(), false, options);
    const bool proposes = weighed.best < static_cast<int>(variants.size());
    CGrund reason{kOffsetReasonProposesNothing};
    if (proposes) {
        // The caller's deal becomes the chosen variant, so a zero-cash version may be what gets
        // proposed.
        deal = variants[weighed.best];
        reason = {kOffsetReasonProposes};
        if (!deal.requested.empty())
            reason.chain = Doc().fields[deal.requested.front()].chain;
    }
    AddShares(reason, weighed);
    Recorder().Explain(Player(), reason);
    return proposes;
}

CAntwort CRechnerStark::JudgeProposal(const CHandel& deal) {
    const CZug decline = [](CSpielleitung&) {};
    const CZug accept = [deal](CSpielleitung& e) { e.BookDeal(deal); };
    // Declining is option 0, so the deal is accepted only when booking it scores better by more
    // than a standard error.
    const CAbwaegung weighed = Weigh(Player(), false, {decline, accept});
    CAntwort answer{weighed.best == 1,
                    {weighed.best == 1 ? kOffsetReasonAccepts : kOffsetReasonDeclines}};
    AddShares(answer.reason, weighed);
    return answer;
}

bool CRechnerStark::LikelyAccepts(const CHandel& deal) {
    return CRechner::JudgeProposal(deal).accepted;
}

// ---- Selling and building -----------------------------------------------------------------

void CRechnerStark::SellDown() {
    const CSpieler& p = Self();
    const CFeld& f = Doc().fields[p.position];
    // Only a business shop that it owns, stands on and has built at least one stage on can be sold
    // down.
    if (!f.IsBusiness() || f.owner != p.index || f.level < 1)
        return;
    const CZug sell = [](CSpielleitung& e) { SellDownHere(e); };
    const CZug keep = [](CSpielleitung&) {};
    // Here selling is option 0, so it stands unless keeping proves better.
    const CAbwaegung weighed = Weigh(p.index, false, {sell, keep});
    CGrund reason{kOffsetReasonKeepsStages, {}, f.index};
    if (weighed.best == 0)
        reason = {kOffsetReasonSellsStages, {f.PriceSum(1, f.level), f.level}, f.index};
    AddShares(reason, weighed);
    Recorder().Explain(p.index, reason);
    if (weighed.best == 0)
        SellDownHere(Engine());
}

void CRechnerStark::Expand() {
    const CKontorixDoc& doc = Doc();
    const auto plans = ExpansionPlans(doc, PlanExpansion(doc));
    // Two plans with an empty first one both build nothing, so there is nothing to weigh.
    if (plans.size() == 2 && plans[0].empty())
        return;
    std::vector<CZug> options;
    for (const CPlan& plan : plans)
        options.push_back([plan](CSpielleitung& e) { e.BuildStages(plan); });
    const CAbwaegung weighed = Weigh(Player(), false, options);
    const CPlan& chosen = plans[weighed.best];
    CGrund reason{kOffsetReasonDoesNotBuild};
    // The chain is taken from the first field of the chosen plan.
    if (StagesIn(doc, chosen) > 0)
        reason = {kOffsetReasonBuilds,
                  {PlanCost(doc, chosen), StagesIn(doc, chosen)},
                  -1,
                  doc.fields[chosen.front().first].chain};
    AddShares(reason, weighed);
    Recorder().Explain(Player(), reason);
    if (!chosen.empty())
        Engine().BuildStages(chosen);
}

// ---- Deposits, insurance, the casino ------------------------------------------------------

bool CRechnerStark::DecidesDeposit() {
    const CSpieler& p = Self();
    const int usual = PlannedDeposit(Doc());
    // The reserve is twice the visit risk: cash of 20000 and a risk of 4000 leave 12000, or 6000
    // for the half.
    const long long spare = static_cast<long long>(p.cash) - 2LL * VisitRisk(Doc(), p.index);
    std::vector<int> amounts{usual};
    // After the usual amount come none, the spare and half of it, each kept only if it is zero or
    // at least the smallest deposit and not yet listed.
    for (long long a : {0LL, spare, spare / 2})
        if ((a == 0 || a >= kSmallestDeposit) &&
            std::find(amounts.begin(), amounts.end(), static_cast<int>(a)) == amounts.end())
            amounts.push_back(static_cast<int>(a));
    // Only the usual amount is left, so the usual rule decides.
    if (amounts.size() < 2)
        return false;
    std::vector<CZug> options;
    for (int a : amounts)
        options.push_back([a](CSpielleitung& e) { e.DepositTransaction(true, a); });
    const CAbwaegung weighed = Weigh(p.index, false, options);
    const int amount = amounts[weighed.best];
    CGrund reason{amount > 0 ? kOffsetReasonDeposits : kOffsetReasonNoDeposit, {amount}};
    AddShares(reason, weighed);
    Recorder().Explain(p.index, reason);
    // A chosen zero deposits nothing, but true still marks the deposit as decided.
    if (amount > 0)
        Engine().DepositTransaction(true, amount);
    return true;
}

bool CRechnerStark::WantsInsurance() {
    const CKontorixDoc& doc = Doc();
    const CSpieler& p = Self();
    int chain = 0;
    int premium = 0;
    // Looks for the first disaster on a whole chain it owns that is uninsured, with a premium plus
    // visit risk below its funds; that chain and premium go into the reason.
    for (const auto& d : doc.disasters)
        if (doc.OwnsWholeChain(d.chain, p.index) && !ChainInsured(doc, d.chain, d.kind) &&
            static_cast<long long>(doc.InsurancePrice(d.chain)) + VisitRisk(doc, p.index) <
                doc.Funds(p.index)) {
            chain = d.chain;
            premium = doc.InsurancePrice(d.chain);
            break;
        }
    // With nothing affordable to insure, true leaves the insurance round to run as usual.
    if (chain == 0)
        return true;
    const CZug insure = [](CSpielleitung& e) { InsureChains(e); };
    const CZug none = [](CSpielleitung&) {};
    // Insuring is option 0, weighed with the turn ending after it.
    const CAbwaegung weighed = Weigh(p.index, true, {insure, none});
    CGrund reason{weighed.best == 0 ? kOffsetReasonInsures : kOffsetReasonNoInsurance, {premium}};
    reason.chain = chain;
    AddShares(reason, weighed);
    Recorder().Explain(p.index, reason);
    return weighed.best == 0;
}

int CRechnerStark::CasinoShare() {
    const int self = Player();
    // Nothing, 5 and 10 per cent of the cash; staking nothing comes first.
    const std::vector<int> shares{0, 50, 100};
    std::vector<CZug> options;
    for (int share : shares)
        options.push_back([share](CSpielleitung& e) {
            CSpieler& p = e.Doc().Current();
            // The stake is cut to whole money: cash of 15000 at 50 gives 750. Stakes of 99 or less
            // play no game, the same limit the reason uses.
            const int stake = static_cast<int>(p.cash * (share / 1000.0));
            if (stake <= 99)
                return;
            const int result = CasinoResult(stake, e.Doc().random.RandomRange(1, kCasinoDraws));
            // An unpaid loss bankrupts the player in the copy, and a win that Receive refuses ends
            // that game with it as winner.
            if (result < 0 && !e.Doc().Pay(p.index, -result))
                e.GoBankrupt();
            else if (result >= 0 && !p.Receive(result))
                e.DeclareWinner(p.index);
        });
    const CAbwaegung weighed = Weigh(self, true, options);
    const int share = shares[weighed.best];
    const int stake = static_cast<int>(Self().cash * (share / 1000.0));
    CGrund reason{stake > 99 ? kOffsetReasonStakes : kOffsetReasonNoStake, {stake}};
    AddShares(reason, weighed);
    Recorder().Explain(self, reason);
    return share;
}

// ---- The hint -----------------------------------------------------------------------------

namespace {

// The highest visit fee on a chain's fields at the levels given, the present ones for no plan.
int HighestFee(const CKontorixDoc& doc, const CPlan& plan, bool planned) {
    // Only the plan's fields count. When planned, a field keeps its present level if the plan
    // gives less, so a plan level of 2 on a field at 3 is priced at 3.
    int fee = 0;
    for (const auto& [field, level] : plan) {
        const CFeld& f = doc.fields[field];
        fee = std::max(fee, f.VisitFee(planned ? std::max(level, f.level) : f.level));
    }
    return fee;
}

// Above this margin in the expected share of all wealth, the advice pays clearly.
constexpr double kClearMargin = 0.02;

} // namespace

CTipp CRechnerStark::Hint(CSpielleitung& engine) {
    const CKontorixDoc& doc = engine.Doc();
    const CSpieler& p = doc.Current();
    const int self = p.index;
    // Option 0, only rolling, is the default the others must beat, and advice holds each option's
    // text at the same index.
    std::vector<CZug> options{[](CSpielleitung&) {}};
    std::vector<CGrund> advice{{kOffsetHintJustRoll}};

    // Without a usual plan, the first two plans are empty and drop out through the stage count.
    for (const CPlan& plan : ExpansionPlans(doc, std::nullopt)) {
        // A person builds through the deed, which offers it only on the chain he stands on.
        if (StagesIn(doc, plan) == 0 || !doc.SameChainAsPosition(self, plan.front().first))
            continue;
        options.push_back([plan](CSpielleitung& e) { e.BuildStages(plan); });
        advice.push_back({kOffsetHintBuild,
                          {PlanCost(doc, plan), StagesIn(doc, plan), HighestFee(doc, plan, true),
                           HighestFee(doc, plan, false)},
                          -1,
                          doc.fields[plan.front().first].chain});
    }
    if (p.OnBoard()) {
        const CFeld& here = doc.fields[p.position];
        if (here.owner == self && here.level > 0) {
            options.push_back([](CSpielleitung& e) { SellDownHere(e); });
            advice.push_back(
                {kOffsetHintSellStages, {here.PriceSum(1, here.level), here.level}, here.index});
        }
    }
    if (doc.depositsOn) {
        // The reserve is twice the visit risk, as in DecidesDeposit. The advice states the
        // interest: 3 per cent of 6000 gives 180.
        const long long spare = static_cast<long long>(p.cash) - 2LL * VisitRisk(doc, self);
        for (long long a : {spare, spare / 2})
            if (a >= kSmallestDeposit) {
                options.push_back(
                    [a](CSpielleitung& e) { e.DepositTransaction(true, static_cast<int>(a)); });
                advice.push_back(
                    {kOffsetHintDeposit, {a, RoundHalfUp(doc.depositInterest * 0.01 * a)}});
            }
    }
    // Offered for each uninsured disaster on a whole owned chain whose premium the funds cover,
    // with no reserve for visits.
    if (doc.insuranceOn && doc.disastersOn)
        for (const auto& d : doc.disasters)
            if (doc.OwnsWholeChain(d.chain, self) && !ChainInsured(doc, d.chain, d.kind) &&
                doc.InsurancePrice(d.chain) <= doc.Funds(p.index)) {
                options.push_back([chain = d.chain, kind = d.kind, self](CSpielleitung& e) {
                    TakeOutInsurance(e.Doc(), self, chain, kind);
                });
                advice.push_back({kOffsetHintInsure,
                                  {doc.InsurancePrice(d.chain), doc.largestDisasterAmount},
                                  -1,
                                  d.chain});
            }
    {
        // The deal a computer would look for, offered only when its partner would take it.
        CKontorixDoc scratch = doc;
        // FindProposal searches a copy, so the real document is left as it was.
        if (auto deal = FindProposal(scratch);
            deal && engine.Seat(deal->partner).LikelyAccepts(*deal)) {
            options.push_back([d = *deal](CSpielleitung& e) { e.BookDeal(d); });
            const int wanted = deal->requested.front();
            advice.push_back({kOffsetHintTrade, {}, wanted, doc.fields[wanted].chain});
        }
    }
    const double start = engine.recorder.StartTiming();
    const CAbwaegung weighed =
        engine.Seats().Thinker().Weigh(doc, self, false, options, engine.thinking);
    engine.recorder.RecordTime(EStaerke::Stark, start);
    std::string text = ReasonText(doc, advice[weighed.best]);
    if (weighed.best != 0) {
        // The margin is in shares of all wealth: 0.31 against 0.28 gives 0.03, which reaches 0.02
        // and reads as clearly better.
        const double margin = weighed.scores[weighed.best] - weighed.scores[0];
        text += " " + doc.LoadText(margin >= kClearMargin ? kOffsetHintClearlyBetter
                                                          : kOffsetHintSlightlyBetter);
    }
    return {text};
}
