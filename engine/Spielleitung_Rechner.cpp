/*
 * Takes the computer players' decisions: buying, trading, selling and building stages, fixed
 * deposits, insurance and warnings, casino stakes and raising money that is short, and builds the
 * hint for a person. Normal and easy players follow fixed rules from the ai functions; the strong
 * player lists its options as CZug callables, each applying one change to the engine, lets the
 * look-ahead in Thinker().Weigh score them and take the best index, and then carries that option
 * out. Most decisions leave a CGrund in a bounded queue of reasons, with the shares of the chosen
 * option and the best other one. Thinking times are sampled by strength when sampleThinkingTimes
 * is set.
 */
#include "ai/Rechner.h"
#include "core/Buchungen.h"
#include "core/Texte.h"
#include "core/Textnummern.h"
#include "engine/Spielleitung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

int Percent(double share) {
    // Clamps to 0..1 before rounding: 0.456 gives 46, and the -1 AddShares starts with gives 0.
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 100));
}

// The look-ahead's figures for the reason: the chosen option against the best other one.
void AddShares(CGrund& reason, const CAbwaegung& weighed) {
    // With fewer than two options there is nothing to compare, so the shares stay unset.
    if (weighed.scores.size() < 2)
        return;
    // Ends as the highest score among all indices except best: scores {0.6, 0.3, 0.5} with best 0
    // give shares 60 and 50.
    double other = -1;
    for (size_t i = 0; i < weighed.scores.size(); ++i)
        if (static_cast<int>(i) != weighed.best)
            other = std::max(other, weighed.scores[i]);
    reason.share = Percent(weighed.scores[weighed.best]);
    reason.otherShare = Percent(other);
}

using CPlan = std::vector<std::pair<int, int>>;

int StagesIn(const CKontorixDoc& doc, const CPlan& plan) {
    int stages = 0;
    for (const auto& [field, level] : plan)
        stages += std::max(0, level - doc.fields[field].level);
    return stages;
}

// Plans of the strong player: none, the usual one, and for every whole chain it owns a quarter,
// a half or all of the money above the reserve, spread evenly.
std::vector<CPlan> ExpansionPlans(const CKontorixDoc& doc, const std::optional<CPlan>& usual) {
    // Index 0 is the usual plan, or empty when there is none, and index 1 is always the empty
    // plan; StrongExpand relies on this order.
    std::vector<CPlan> plans{usual.value_or(CPlan{}), CPlan{}};
    const CSpieler& p = doc.Current();
    // No building until enough shops are sold.
    if (doc.SoldShopCount() < doc.shopsSoldBeforeBuilding)
        return plans;
    // The money above the reserve VisitRisk gives for the player's possible fees.
    const long long spare = p.Funds() - VisitRisk(doc, p.index);
    if (spare <= 0)
        return plans;
    for (int c = 1; c <= kChainCount; ++c) {
        if (!doc.OwnsWholeChain(c, p.index))
            continue;
        // With spare 8000 the budgets are 2000, 4000 and 8000; plans that add no stage or equal
        // one already listed are dropped.
        for (long long budget : {spare / 4, spare / 2, spare}) {
            CPlan plan = SpreadStages(doc, c, budget);
            if (StagesIn(doc, plan) > 0 &&
                std::find(plans.begin(), plans.end(), plan) == plans.end())
                plans.push_back(std::move(plan));
        }
    }
    return plans;
}

} // namespace

CSpielleitung::CSpielleitung(CKontorixDoc& doc, COberflaeche& ui)
    : m_thinkingSeed(std::random_device{}()), m_doc(doc), m_ui(ui) {}

CSpielleitung::~CSpielleitung() = default;

void CSpielleitung::SetThinkingSeed(std::uint32_t seed) {
    m_thinkingSeed = seed;
    // Dropping the look-ahead makes the next Thinker() call build one with the new seed.
    m_thinker.reset();
}

CVorausschau& CSpielleitung::Thinker() {
    // Built lazily on first use.
    if (!m_thinker)
        m_thinker = std::make_unique<CVorausschau>(m_thinkingSeed);
    return *m_thinker;
}

EStaerke CSpielleitung::Strength() const {
    const CSpieler& p = m_doc.Current();
    // A person's place is weighed by the normal rules.
    return p.computer ? p.strength : EStaerke::Normal;
}

double CSpielleitung::StartTiming() const {
    // Returns 0 when not sampling; RecordTime then returns at once as well.
    return sampleThinkingTimes ? ThreadMilliseconds() : 0;
}

void CSpielleitung::RecordTime(EStaerke level, double start) {
    if (!sampleThinkingTimes)
        return;
    const double ms = ThreadMilliseconds() - start;
    // Indexed by the strength's enum value.
    CDenkzeiten& t = thinkingTimes[static_cast<int>(level)];
    ++t.decisions;
    t.totalMs += ms;
    t.maxMs = std::max(t.maxMs, ms);
    t.samples.push_back(static_cast<float>(ms));
}

CAbwaegung CSpielleitung::Weigh(int self, bool turnEnds, const std::vector<CZug>& options) {
    const double start = StartTiming();
    CAbwaegung weighed = Thinker().Weigh(m_doc, self, turnEnds, options, thinking);
    // Every weighing through the look-ahead is counted as the strong player's time.
    RecordTime(EStaerke::Stark, start);
    return weighed;
}

void CSpielleitung::Explain(int player, const CGrund& reason) {
    // Reasons are kept only when explains is set; at most kReasonsKept, the oldest dropped first.
    if (!explains || reason.Empty())
        return;
    m_reasons.push_back({player, reason});
    if (m_reasons.size() > kReasonsKept)
        m_reasons.pop_front();
}

std::string CSpielleitung::LastReason(int player) const {
    // Searches newest first, so the player's latest reason wins.
    for (auto it = m_reasons.rbegin(); it != m_reasons.rend(); ++it)
        if (it->player == player)
            return ReasonText(m_doc, it->reason);
    return {};
}

// ---- Buying -----------------------------------------------------------------------------

bool CSpielleitung::ComputerBuys(int field) {
    const EStaerke level = Strength();
    const int self = m_doc.current;
    // Normal and easy players decide by fixed rules; only their reason is recorded.
    if (level == EStaerke::Normal || level == EStaerke::Leicht) {
        const double start = StartTiming();
        const bool normal = level == EStaerke::Normal;
        const bool buys = normal ? ComputerWantsToBuy(m_doc, field) : EasyWantsToBuy(m_doc, field);
        RecordTime(level, start);
        if (explains)
            Explain(self, normal ? BuyReason(m_doc, field) : EasyBuyReason(m_doc, field));
        return buys;
    }
    // A strong player that cannot pay the price skips the shop without weighing.
    if (m_doc.Current().Funds() < m_doc.fields[field].prices[0]) {
        Explain(self, {kOffsetReasonSkipsShop, {}, field});
        return false;
    }
    const bool usual = ComputerWantsToBuy(m_doc, field);
    const CZug buy = [field](CSpielleitung& e) { e.BuyShop(field); };
    const CZug skip = [](CSpielleitung&) {};
    // The rule's own choice is listed first, so best 0 means following the rule: with usual false
    // and best 0, buys is (true == false), false.
    const CAbwaegung weighed =
        Weigh(self, true, usual ? std::vector{buy, skip} : std::vector{skip, buy});
    const bool buys = (weighed.best == 0) == usual;
    CGrund reason{buys ? kOffsetReasonBuysShop : kOffsetReasonSkipsShop,
                  {m_doc.fields[field].prices[0]},
                  field};
    AddShares(reason, weighed);
    Explain(self, reason);
    return buys;
}

// ---- The start of a computer's turn -----------------------------------------------------

void CSpielleitung::ComputerStartOfTurn() {
    const CSpieler& p = m_doc.Current();
    // Only active computer players standing on the board act here.
    if (!p.computer || !p.Active() || !p.OnBoard())
        return;
    const EStaerke level = Strength();
    const double start = StartTiming();
    ComputerTradeRound();
    // A booked deal may have ended the game; then nothing else is done.
    if (GameOver())
        return;
    if (level == EStaerke::Stark) {
        StrongSellDown();
        StrongExpand();
    } else {
        ComputerSellDown();
        ComputerExpand();
    }
    if (m_doc.depositsOn)
        ComputerDeposits();
    // The strong player's time is recorded by each Weigh call instead.
    if (level != EStaerke::Stark)
        RecordTime(level, start);
}

void CSpielleitung::ComputerTradeRound() {
    // A casual player waits for offers; it never goes looking for the shop it lacks.
    if (Strength() == EStaerke::Leicht)
        return;
    // Each deal found is shown to the partner; its shops are marked and redrawn for the proposal
    // and unmarked after it.
    while (auto deal = FindProposal(m_doc)) {
        if (Strength() == EStaerke::Stark && !StrongProposes(*deal))
            continue;
        for (int shop : deal->offered)
            m_doc.fields[shop].marked = true;
        for (int shop : deal->requested)
            m_doc.fields[shop].marked = true;
        for (const auto& f : m_doc.fields)
            if (f.marked)
                m_ui.InvalidateLevelStrip(f.index);
        bool accepted = false;
        // A computer partner's answer is computed first and the proposal only shown; a person
        // answers through the window.
        if (m_doc.players[deal->partner].computer) {
            const CAntwort answer = ComputerAnswersComputer(*deal);
            m_ui.ShowProposal(*deal, false);
            accepted = answer.accepted;
        } else {
            accepted = m_ui.ShowProposal(*deal, true);
        }
        // False from BookDeal means a payment made someone win and a new game began, so the round
        // stops.
        if (accepted && !BookDeal(*deal))
            return;
        ClearTradeMarks();
    }
}

bool CSpielleitung::StrongProposes(CHandel& deal) {
    std::vector<CHandel> variants{deal};
    const CSpieler& partner = m_doc.players[deal.partner];
    // A normal computer takes every proposal of another computer: the strong one keeps its money.
    if (partner.computer && partner.strength == EStaerke::Normal && deal.proposerCash > 0) {
        variants.push_back(deal);
        variants.back().proposerCash = 0;
    }
    std::vector<CZug> options;
    for (const CHandel& v : variants)
        options.push_back([v](CSpielleitung& e) { e.BookDeal(v); });
    // The last option is proposing nothing; any index below variants.size() means one variant is
    // proposed.
    options.push_back([](CSpielleitung&) {});
    const CAbwaegung weighed = Weigh(m_doc.current, false, options);
    const bool proposes = weighed.best < static_cast<int>(variants.size());
    CGrund reason{kOffsetReasonProposesNothing};
    if (proposes) {
        // The caller's deal is overwritten with the chosen variant, possibly the one without the
        // proposer's cash.
        deal = variants[weighed.best];
        reason = {kOffsetReasonProposes};
        if (!deal.requested.empty())
            reason.chain = m_doc.fields[deal.requested.front()].chain;
    }
    AddShares(reason, weighed);
    Explain(m_doc.current, reason);
    return proposes;
}

CAntwort CSpielleitung::ComputerAnswersComputer(const CHandel& deal) {
    const int partner = deal.partner;
    CAntwort answer{true, {kOffsetReasonAccepts}};
    // A normal partner always accepts; an easy one judges by EasyJudgesTrade; a strong one weighs
    // declining (index 0) against accepting (index 1).
    switch (m_doc.players[partner].strength) {
    case EStaerke::Normal:
        break;
    case EStaerke::Leicht:
        answer = EasyJudgesTrade(m_doc, deal);
        break;
    case EStaerke::Stark: {
        const CZug decline = [](CSpielleitung&) {};
        const CZug accept = [deal](CSpielleitung& e) { e.BookDeal(deal); };
        const CAbwaegung weighed = Weigh(partner, false, {decline, accept});
        answer = {weighed.best == 1,
                  {weighed.best == 1 ? kOffsetReasonAccepts : kOffsetReasonDeclines}};
        AddShares(answer.reason, weighed);
        break;
    }
    }
    Explain(partner, answer.reason);
    return answer;
}

CAntwort CSpielleitung::ComputerAnswersProposal(const CHandel& deal) {
    if (!IsValidPlayer(deal.partner))
        return {};
    const CSpieler& partner = m_doc.players[deal.partner];
    CAntwort answer;
    if (partner.strength == EStaerke::Stark) {
        // The strong answer records its reason inside ComputerAnswersComputer, so only the other
        // branch calls Explain here.
        answer = ComputerAnswersComputer(deal);
    } else {
        answer = partner.strength == EStaerke::Leicht ? EasyJudgesTrade(m_doc, deal)
                                                      : JudgeTrade(m_doc, deal);
        Explain(deal.partner, answer.reason);
    }
    return answer;
}

void CSpielleitung::ComputerSellDown() {
    CSpieler& p = m_doc.Current();
    if (!p.OnBoard())
        return;
    CFeld& f = m_doc.fields[p.position];
    // Sells every stage of the shop the player stands on, top level first, each at the price of
    // the level removed.
    while (f.IsBusiness() && f.owner == p.index && f.level >= 1) {
        p.ReceiveFromProperty(f.prices[f.level]);
        --f.level;
        m_ui.InvalidateLevelStrip(f.index);
        m_ui.RefreshPanel();
    }
}

void CSpielleitung::StrongSellDown() {
    const CSpieler& p = m_doc.Current();
    const CFeld& f = m_doc.fields[p.position];
    // Weighs only when the player stands on an own shop with stages.
    if (!f.IsBusiness() || f.owner != p.index || f.level < 1)
        return;
    const CZug sell = [](CSpielleitung& e) { e.ComputerSellDown(); };
    const CZug keep = [](CSpielleitung&) {};
    const CAbwaegung weighed = Weigh(p.index, false, {sell, keep});
    CGrund reason{kOffsetReasonKeepsStages, {}, f.index};
    if (weighed.best == 0)
        reason = {kOffsetReasonSellsStages, {f.PriceSum(1, f.level), f.level}, f.index};
    AddShares(reason, weighed);
    Explain(p.index, reason);
    if (weighed.best == 0)
        ComputerSellDown();
}

// ---- Building ---------------------------------------------------------------------------

void CSpielleitung::BuildStages(const std::vector<std::pair<int, int>>& plan) {
    CSpieler& p = m_doc.Current();
    for (const auto& [field, level] : plan) {
        CFeld& f = m_doc.fields[field];
        // Entries not above the current level are skipped.
        if (level <= f.level)
            continue;
        const long long cost = f.PriceSum(f.level + 1, level);
        // A cost above INT32_MAX or one the player cannot pay skips that field; the remaining
        // fields are still tried.
        if (cost > INT32_MAX || !p.PayForProperty(static_cast<int>(cost)))
            continue;
        stats.stagesBuilt += level - f.level;
        f.level = level;
        m_ui.InvalidateLevelStrip(field);
    }
    m_ui.RefreshPanel();
}

void CSpielleitung::ComputerExpand() {
    const bool easy = Strength() == EStaerke::Leicht;
    const auto plan = easy ? PlanEasyExpansion(m_doc) : PlanExpansion(m_doc);
    if (!plan)
        return;
    // A reason is recorded only when the plan adds stages; its chain is the chain of the plan's
    // first field.
    if (explains && StagesIn(m_doc, *plan) > 0)
        Explain(m_doc.current, {kOffsetReasonBuilds,
                                {PlanCost(m_doc, *plan), StagesIn(m_doc, *plan)},
                                -1,
                                m_doc.fields[plan->front().first].chain});
    BuildStages(*plan);
}

void CSpielleitung::StrongExpand() {
    const auto plans = ExpansionPlans(m_doc, PlanExpansion(m_doc));
    // Two plans with an empty first mean no usual plan and no chain to build on: nothing to weigh.
    if (plans.size() == 2 && plans[0].empty())
        return;
    std::vector<CZug> options;
    for (const CPlan& plan : plans)
        options.push_back([plan](CSpielleitung& e) { e.BuildStages(plan); });
    const CAbwaegung weighed = Weigh(m_doc.current, false, options);
    const CPlan& chosen = plans[weighed.best];
    CGrund reason{kOffsetReasonDoesNotBuild};
    if (StagesIn(m_doc, chosen) > 0)
        reason = {kOffsetReasonBuilds,
                  {PlanCost(m_doc, chosen), StagesIn(m_doc, chosen)},
                  -1,
                  m_doc.fields[chosen.front().first].chain};
    AddShares(reason, weighed);
    Explain(m_doc.current, reason);
    // The empty plan is the option of not building.
    if (!chosen.empty())
        BuildStages(chosen);
}

// ---- Fixed deposits ---------------------------------------------------------------------

void CSpielleitung::ComputerDeposits() {
    CSpieler& p = m_doc.Current();
    // Standing on the price-rise field with a deposit, a computer short of the reserve withdraws
    // the reserve, capped at the deposit: risk 3000 with a deposit of 2000 withdraws 2000.
    if (p.position == feld::kPriceRise && p.fixedDeposit > 0) {
        const int risk = VisitRisk(m_doc, p.index);
        if (p.Funds() < risk) {
            const int amount = std::min(risk, p.fixedDeposit);
            Explain(p.index, {kOffsetReasonWithdraws, {amount}});
            DepositTransaction(false, amount);
        }
    }
    // A strong player that decided skips the usual deposit rule.
    if (Strength() == EStaerke::Stark && StrongDeposits())
        return;
    if (const int amount = PlannedDeposit(m_doc); amount > 0) {
        Explain(p.index, {kOffsetReasonDeposits, {amount}});
        DepositTransaction(true, amount);
    }
}

// True when the strong player decided; false leaves it to the usual rule.
bool CSpielleitung::StrongDeposits() {
    const CSpieler& p = m_doc.Current();
    const int usual = PlannedDeposit(m_doc);
    // The reserve here is twice VisitRisk, counted against cash alone.
    const long long spare = static_cast<long long>(p.cash) - 2LL * VisitRisk(m_doc, p.index);
    std::vector<int> amounts{usual};
    // Candidates are the usual amount, 0, spare and spare / 2; nonzero amounts under
    // kSmallestDeposit and duplicates are left out. Usual 0 and spare 5000 give {0, 5000, 2500}.
    for (long long a : {0LL, spare, spare / 2})
        if ((a == 0 || a >= kSmallestDeposit) &&
            std::find(amounts.begin(), amounts.end(), static_cast<int>(a)) == amounts.end())
            amounts.push_back(static_cast<int>(a));
    // With only one candidate there is nothing to weigh; the usual rule decides.
    if (amounts.size() < 2)
        return false;
    std::vector<CZug> options;
    for (int a : amounts)
        options.push_back([a](CSpielleitung& e) { e.DepositTransaction(true, a); });
    const CAbwaegung weighed = Weigh(p.index, false, options);
    const int amount = amounts[weighed.best];
    CGrund reason{amount > 0 ? kOffsetReasonDeposits : kOffsetReasonNoDeposit, {amount}};
    AddShares(reason, weighed);
    Explain(p.index, reason);
    // The amount 0 is the option of depositing nothing.
    if (amount > 0)
        DepositTransaction(true, amount);
    return true;
}

// ---- Insurance --------------------------------------------------------------------------

// Whether the strong player takes out the insurances the usual rule would.
bool CSpielleitung::InsuranceWanted() {
    const CSpieler& p = m_doc.Current();
    int chain = 0;
    int premium = 0;
    // Takes the first disaster whose chain the player owns whole, is not insured against it and
    // can pay for it while keeping VisitRisk.
    for (const auto& d : m_doc.disasters)
        if (m_doc.OwnsWholeChain(d.chain, p.index) && !ChainInsured(m_doc, d.chain, d.kind) &&
            static_cast<long long>(m_doc.InsurancePrice(d.chain)) + VisitRisk(m_doc, p.index) <
                p.Funds()) {
            chain = d.chain;
            premium = m_doc.InsurancePrice(d.chain);
            break;
        }
    // With nothing affordable there is nothing to weigh; true lets the usual loop run.
    if (chain == 0)
        return true;
    const CZug insure = [](CSpielleitung& e) { e.ComputerInsuranceRound(); };
    const CZug none = [](CSpielleitung&) {};
    const CAbwaegung weighed = Weigh(p.index, true, {insure, none});
    CGrund reason{weighed.best == 0 ? kOffsetReasonInsures : kOffsetReasonNoInsurance, {premium}};
    reason.chain = chain;
    AddShares(reason, weighed);
    Explain(p.index, reason);
    return weighed.best == 0;
}

void CSpielleitung::ComputerInsuranceRound() {
    CSpieler& p = m_doc.Current();
    // Declining still starts the pause, so the question is not asked again at once.
    if (Strength() == EStaerke::Stark && !InsuranceWanted()) {
        p.insurancePause = CSpieler::kInsurancePause;
        return;
    }
    for (const auto& d : m_doc.disasters) {
        if (!m_doc.OwnsWholeChain(d.chain, p.index) || ChainInsured(m_doc, d.chain, d.kind))
            continue;
        const int premium = m_doc.InsurancePrice(d.chain);
        // The premium plus the reserve must stay below the funds.
        if (static_cast<long long>(premium) + VisitRisk(m_doc, p.index) >= p.Funds() ||
            !TakeOutInsurance(m_doc, p.index, d.chain, d.kind))
            continue;
        if (m_doc.Message(EMeldung::ComputerInsurance))
            m_ui.ShowNotice(FillIn(m_doc.LoadText(kOffsetComputerTakesOutInsurance),
                                   {p.name, d.name, m_doc.ChainName(d.chain)}),
                            m_doc.LoadText(kOffsetTakeOutInsuranceTitle), p.pictureFile);
    }
    p.insurancePause = CSpieler::kInsurancePause;
}

void CSpielleitung::ComputerWarnings() {
    CSpieler& p = m_doc.Current();
    // The pause counts down on every call; warnings are bought only at zero, when the player owns
    // a chain, both features are on and the price leaves the reserve.
    if (p.insurancePause > 0)
        --p.insurancePause;
    if (p.insurancePause != 0 || !OwnsAnyChain(m_doc, p.index) || !m_doc.insuranceOn ||
        !m_doc.disastersOn)
        return;
    if (static_cast<long long>(m_doc.warningsPrice) + VisitRisk(m_doc, p.index) >= p.Funds())
        return;
    p.Pay(m_doc.warningsPrice);
    m_ui.RefreshPanel();
    if (m_doc.Message(EMeldung::ComputerBuysWarnings))
        m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetComputerBuysWarnings),
                        m_doc.LoadText(kOffsetForInformation), p.pictureFile);
    // Runs the insurance round, which starts the pause again.
    ComputerInsuranceRound();
}

// ---- The casino -------------------------------------------------------------------------

namespace {

// The casino's odds: a draw of 1..12 wins three, two, or loses two, three stakes.
int CasinoResult(int stake, int draw) {
    // Draws 1..3 win three stakes, 4..6 two, 7..9 lose two and 10..12 three: stake 1000 and draw 5
    // give 2000, draw 10 gives -3000.
    return draw <= 3 ? 3 * stake : draw <= 6 ? 2 * stake : draw <= 9 ? -2 * stake : -3 * stake;
}

constexpr int kCasinoDraws = 12;
constexpr double kEasyCasinoShare = 0.1;

} // namespace

// The stake in thousandths of the cash, for easy and strong players.
int CSpielleitung::CasinoShare() {
    if (Strength() == EStaerke::Leicht)
        return static_cast<int>(kEasyCasinoShare * 1000);
    const int self = m_doc.current;
    // The strong player weighs no stake, 5% and 10% of its cash.
    const std::vector<int> shares{0, 50, 100};
    std::vector<CZug> options;
    for (int share : shares)
        options.push_back([share](CSpielleitung& e) {
            CSpieler& p = e.Doc().Current();
            const int stake = static_cast<int>(p.cash * (share / 1000.0));
            // Stakes of 99 or less are not played, the same cutoff ComputerCasino uses: cash 1500
            // at 50 thousandths stakes 75, nothing happens.
            if (stake <= 99)
                return;
            const int result = CasinoResult(stake, e.Doc().random.RandomRange(1, kCasinoDraws));
            if (result < 0 && !p.Pay(-result))
                e.GoBankrupt();
            else if (result >= 0 && !p.Receive(result))
                e.DeclareWinner(p.index);
        });
    const CAbwaegung weighed = Weigh(self, true, options);
    const int share = shares[weighed.best];
    const int stake = static_cast<int>(m_doc.Current().cash * (share / 1000.0));
    CGrund reason{stake > 99 ? kOffsetReasonStakes : kOffsetReasonNoStake, {stake}};
    AddShares(reason, weighed);
    Explain(self, reason);
    return share;
}

int CSpielleitung::ComputerCasino() {
    CSpieler& p = m_doc.Current();
    // Negative cash plays nothing.
    if (p.cash < 0)
        return 0;
    static constexpr double kShares[] = {0.1, 0.05, 0.08};
    int stake = 0;
    // A normal player stakes 10%, 5% or 8% of its cash, chosen by the game's random stream.
    if (Strength() == EStaerke::Normal)
        stake = static_cast<int>(p.cash * kShares[m_doc.random.RandomRange(1, 3) - 1]);
    else
        stake = static_cast<int>(p.cash * (CasinoShare() / 1000.0));
    if (stake <= 99)
        return 0;
    // The outcome is shown and returned; no money moves here. With a stake above 99 it is never 0,
    // so the other branch is always a loss.
    const int result = CasinoResult(stake, m_doc.random.RandomRange(1, kCasinoDraws));
    if (result > 0) {
        m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetComputerCasinoWin) + " " +
                            m_doc.FormatMoney(result),
                        m_doc.LoadText(kOffsetCasino), p.pictureFile);
        SoundSlot(EKlang::Winner);
    } else {
        m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetComputerCasinoLoss) + " " +
                            m_doc.FormatMoney(-result),
                        m_doc.LoadText(kOffsetCasino), p.miesPictureFile);
        SoundSlot(EKlang::Loss);
    }
    return result;
}

// ---- Money that is short ----------------------------------------------------------------

// A computer short of money for a fee gives up insurances, least needed first: those against
// disasters now aimed at other chains, then the ones furthest off; larger refunds first.
// It only does so when the refunds together make the payment possible.
void CSpielleitung::ComputerCancelInsurances(int amount) {
    CSpieler& p = m_doc.Current();
    struct CPolice {
        int chain;
        int kind;
        bool threatened;
        int countdown;
        int refund;
    };
    std::vector<CPolice> policies;
    long long refunds = 0;
    for (int c = 1; c <= kChainCount; ++c) {
        if (!m_doc.OwnsWholeChain(c, p.index))
            continue;
        for (const auto& d : m_doc.disasters) {
            if (!ChainInsured(m_doc, c, d.kind))
                continue;
            // A policy is threatened when the disaster is now aimed at this chain; its refund is
            // counted as the chain's insurance price.
            policies.push_back({c, d.kind, d.chain == c, d.countdown, m_doc.InsurancePrice(c)});
            refunds += policies.back().refund;
        }
    }
    // Nothing is given up when all refunds together would still not reach the amount.
    if (policies.empty() || p.Funds() + refunds < amount)
        return;
    // Unthreatened policies first, then those with the longest countdown, then larger refunds.
    std::sort(policies.begin(), policies.end(), [](const CPolice& a, const CPolice& b) {
        if (a.threatened != b.threatened)
            return !a.threatened;
        if (a.countdown != b.countdown)
            return a.countdown > b.countdown;
        return a.refund > b.refund;
    });
    for (const auto& policy : policies) {
        // Stops as soon as the funds cover the amount, keeping the rest.
        if (p.Funds() >= amount)
            break;
        EndInsurance(m_doc, p.index, policy.chain, policy.kind);
    }
    if (m_doc.Message(EMeldung::ComputerInsurance))
        m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetComputerCancelsInsurances),
                        m_doc.LoadText(kOffsetCancelInsuranceTitle), p.pictureFile);
    m_ui.RefreshPanel();
}

void CSpielleitung::RaiseFunds(long long amount) {
    CSpieler& p = m_doc.Current();
    // Kept for every call, even when nothing needs raising.
    m_lastNeed = amount;
    // Normal players, and persons, raise nothing here.
    if (Strength() == EStaerke::Normal || p.Funds() >= amount)
        return;
    Explain(p.index, {kOffsetReasonRaisesFunds, {amount}});
    // The deposit first: enough to cover the gap after the fee, or all of it.
    if (p.fixedDeposit > 0) {
        const long long gap = amount - p.Funds();
        // Starts with the gap plus the fee on it; the loop grows take by whatever the fee still
        // leaves short of the gap, until the net covers the gap or the whole deposit is taken.
        long long take = std::min<long long>(
            p.fixedDeposit,
            gap + WithdrawalFee(m_doc, static_cast<int>(std::min<long long>(gap, INT32_MAX))));
        while (take < p.fixedDeposit && take - WithdrawalFee(m_doc, static_cast<int>(take)) < gap)
            take = std::min<long long>(
                p.fixedDeposit, take + gap - (take - WithdrawalFee(m_doc, static_cast<int>(take))));
        DepositTransaction(false, static_cast<int>(take));
    }
    if (p.Funds() < amount) {
        long long refunds = 0;
        for (int c = 1; c <= kChainCount; ++c)
            if (m_doc.OwnsWholeChain(c, p.index))
                for (int kind = 0; kind < kDisasterCount; ++kind)
                    if (ChainInsured(m_doc, c, kind))
                        refunds += m_doc.InsurancePrice(c);
        // When refunds can cover it, policies are given up selectively; otherwise every insurance
        // on the owned chains ends.
        if (p.Funds() + refunds >= amount) {
            ComputerCancelInsurances(static_cast<int>(std::min<long long>(amount, INT32_MAX)));
        } else {
            for (int c = 1; c <= kChainCount; ++c)
                if (m_doc.OwnsWholeChain(c, p.index))
                    for (int kind = 0; kind < kDisasterCount; ++kind)
                        EndInsurance(m_doc, p.index, c, kind);
        }
    }
    // Then the stages, always the top stage of the highest-built shop, so the chains stay even.
    while (p.Funds() < amount) {
        CFeld* top = nullptr;
        for (auto& f : m_doc.fields)
            if (f.owner == p.index && f.level > 0 &&
                (!top || f.level > top->level ||
                 (f.level == top->level && f.prices[f.level] < top->prices[top->level])))
                top = &f;
        if (!top || !p.ReceiveFromProperty(top->prices[top->level]))
            break;
        --top->level;
        m_ui.InvalidateLevelStrip(top->index);
    }
    m_ui.RefreshPanel();
}

// ---- The hint ---------------------------------------------------------------------------

CTipp CSpielleitung::Hint() {
    const CSpieler& p = m_doc.Current();
    const int self = p.index;
    // Option 0, rolling without doing anything, is always there; options and what stay
    // index-parallel.
    std::vector<CZug> options{[](CSpielleitung&) {}};
    std::vector<CGrund> what{{kOffsetHintJustRoll}};

    for (const CPlan& plan : ExpansionPlans(m_doc, std::nullopt)) {
        // A person builds through the deed, which offers it only on the chain he stands on.
        if (StagesIn(m_doc, plan) == 0 || !m_doc.SameChainAsPosition(self, plan.front().first))
            continue;
        options.push_back([plan](CSpielleitung& e) { e.BuildStages(plan); });
        what.push_back({kOffsetReasonBuilds,
                        {PlanCost(m_doc, plan), StagesIn(m_doc, plan)},
                        -1,
                        m_doc.fields[plan.front().first].chain});
    }
    // Selling is offered only for the own shop the player stands on, all its stages at once.
    for (const auto& f : m_doc.fields)
        if (f.owner == self && f.level > 0 && f.index == p.position) {
            options.push_back([field = f.index](CSpielleitung& e) {
                CFeld& shop = e.Doc().fields[field];
                while (shop.level > 0)
                    e.Doc().Current().ReceiveFromProperty(shop.prices[shop.level--]);
            });
            what.push_back({kOffsetReasonSellsStages, {f.PriceSum(1, f.level), f.level}, f.index});
        }
    if (m_doc.depositsOn) {
        const long long spare = static_cast<long long>(p.cash) - 2LL * VisitRisk(m_doc, self);
        // Depositing spare and half of it, spare being cash less twice the reserve; amounts under
        // kSmallestDeposit are not offered.
        for (long long a : {spare, spare / 2})
            if (a >= kSmallestDeposit) {
                options.push_back(
                    [a](CSpielleitung& e) { e.DepositTransaction(true, static_cast<int>(a)); });
                what.push_back({kOffsetReasonDeposits, {a}});
            }
    }
    if (m_doc.insuranceOn && m_doc.disastersOn)
        for (const auto& d : m_doc.disasters)
            if (m_doc.OwnsWholeChain(d.chain, self) && !ChainInsured(m_doc, d.chain, d.kind) &&
                m_doc.InsurancePrice(d.chain) <= p.Funds()) {
                options.push_back([chain = d.chain, kind = d.kind, self](CSpielleitung& e) {
                    TakeOutInsurance(e.Doc(), self, chain, kind);
                });
                CGrund reason{kOffsetReasonInsures, {m_doc.InsurancePrice(d.chain)}};
                reason.chain = d.chain;
                what.push_back(reason);
            }
    {
        // The deal a computer would look for, offered only when its partner would take it.
        CKontorixDoc scratch = m_doc;
        if (auto deal = FindProposal(scratch)) {
            const CSpieler& partner = m_doc.players[deal->partner];
            const bool takes = !partner.computer ||
                               (partner.strength == EStaerke::Leicht ? EasyJudgesTrade(m_doc, *deal)
                                                                     : JudgeTrade(m_doc, *deal))
                                   .accepted;
            if (takes) {
                options.push_back([d = *deal](CSpielleitung& e) { e.BookDeal(d); });
                CGrund reason{kOffsetReasonProposes};
                reason.chain = m_doc.fields[deal->requested.front()].chain;
                what.push_back(reason);
            }
        }
    }
    const double start = StartTiming();
    // Weighed like the strong player and timed as such; the chosen entry of what becomes the
    // hint's text.
    const CAbwaegung weighed = Thinker().Weigh(m_doc, self, false, options, thinking);
    RecordTime(EStaerke::Stark, start);
    CGrund reason = what[weighed.best];
    AddShares(reason, weighed);
    return {ReasonText(m_doc, reason)};
}
