/*
 * Makes the computer players' decisions from the game state: buying, proposing and judging trades,
 * planning stages, and fixed deposits, with a CGrund for the answers that are shown. VisitRisk,
 * the dearest visit the player could face on a rival's field, is the cash reserve that buying,
 * building and depositing keep. FindProposal goes through FindSwap and FindPurchase, which mark
 * the shop asked for on the current player so later turns skip it. The Easy functions replace the
 * judgement with plain price rules but reuse PlanExpansion's conditions.
 */
#include "ai/Rechner.h"

#include "core/Buchungen.h"
#include "core/Geld.h"
#include "core/texts/Begruendung.h"

#include <algorithm>
#include <array>

// Only fields owned by someone other than the player count. A field's yield is doubled when its
// owner holds its whole chain or it has no valid chain. Example: yield 300 on a rival's whole
// chain counts as 600. The result is the largest such value, or 0 with no rival fields.
int VisitRisk(const CKontorixDoc& doc, int player) {
    // Asked several times a turn: whose whole chain each chain is, found once.
    std::array<int, kChainCount + 1> wholeOwner;
    for (int c = 1; c <= kChainCount; ++c) {
        const auto chain = doc.ChainFields(c);
        // Starts from the first field's owner and falls to kNobody at the first field owned by
        // someone else.
        wholeOwner[c] = doc.fields[chain.front()].owner;
        for (int f : chain)
            if (doc.fields[f].owner != wholeOwner[c])
                wholeOwner[c] = kNobody;
    }
    int risk = 0;
    for (const auto& f : doc.fields) {
        if (!f.HasOwner() || f.owner == player)
            continue;
        int entry = f.yields[f.level];
        if (!IsValidChain(f.chain) || wholeOwner[f.chain] == f.owner)
            entry = SaturatedMoney(2LL * entry);
        risk = std::max(risk, entry);
    }
    return risk;
}

// Fields of no valid chain complete nothing. The field itself may belong to anyone, so this also
// holds when the player already owns it along with the rest.
bool CompletesChain(const CKontorixDoc& doc, int field, int player) {
    if (!IsValidField(field) || !IsValidChain(doc.fields[field].chain))
        return false;
    for (int f : doc.ChainFields(doc.fields[field].chain))
        if (f != field && doc.fields[f].owner != player)
            return false;
    return true;
}

// Free fields and the current player's own are skipped. Blocked as soon as a second distinct rival
// appears. Example: owners A, current, B give true; A, free, A give false.
bool ChainBlocked(const CKontorixDoc& doc, int chain) {
    int first = kNobody;
    for (int f : doc.ChainFields(chain)) {
        const int owner = doc.fields[f].owner;
        if (owner == kNobody || owner == doc.current)
            continue;
        if (first == kNobody)
            first = owner;
        else if (owner != first)
            return true;
    }
    return false;
}

int ChainValue(const CKontorixDoc& doc, int chain) {
    int value = 0;
    for (int f : doc.ChainFields(chain))
        value = SaturatedAdd(value, doc.fields[f].VisitFee(kTopLevel));
    return value;
}

bool OwnsAnyChain(const CKontorixDoc& doc, int player) {
    for (int c = 1; c <= kChainCount; ++c)
        if (doc.OwnsWholeChain(c, player))
            return true;
    return false;
}

// The price and the reserve are checked separately, not as their sum, so a player able to pay
// either one alone still buys.
bool ComputerWantsToBuy(const CKontorixDoc& doc, int field) {
    if (!IsValidField(field))
        return false;
    return doc.CanPay(doc.current, doc.fields[field].prices[0]) &&
           !ChainBlocked(doc, doc.fields[field].chain) &&
           doc.CanPay(doc.current, VisitRisk(doc, doc.current));
}

namespace {

int Eager(const CKontorixDoc& doc, int eager, int calm) {
    // The multiplier for the document's negotiation style: the first value when eager, the second
    // when calm.
    return doc.computerNegotiatesEagerly ? eager : calm;
}

// The shops a player lacks for a whole chain, one per chain whose other shops are all his, in
// board order: the fields of which CompletesChain holds for him. The searches below run on every
// computer turn, so they look at the eleven chains rather than ask it of all forty fields.
struct CLuecken {
    // Only the first count entries hold fields; a chain gives at most one, so kChainCount slots
    // always suffice.
    std::array<int, kChainCount> fields{};
    int count = 0;

    const int* begin() const { return fields.data(); }
    const int* end() const { return fields.data() + count; }
};

// In each chain, the first field not owned by the player becomes the gap with single true. A
// second one sets single false and stops the scan. A chain wholly his leaves gap kNobody and adds
// nothing.
CLuecken Gaps(const CKontorixDoc& doc, int player) {
    CLuecken gaps;
    for (int c = 1; c <= kChainCount; ++c) {
        int gap = kNobody;
        bool single = true;
        for (int f : doc.ChainFields(c)) {
            if (doc.fields[f].owner == player)
                continue;
            single = gap == kNobody;
            gap = f;
            if (!single)
                break;
        }
        if (single && gap != kNobody)
            gaps.fields[gaps.count++] = gap;
    }
    // Sorting gives board order, so the first gap in board order is tried first.
    std::sort(gaps.fields.begin(), gaps.fields.begin() + gaps.count);
    return gaps;
}

// For each untried gap of the current player held by a rival a, this looks for a gap of a that the
// current player holds in another chain, so that the swap completes a chain for each side. The
// level-3 visit fees are balanced in cash. Example: wanted 200, given 500, calm: the partner is
// asked for 600. If that exceeds the partner's funds, a person is asked for all of them and a
// computer for nothing. Otherwise the proposer adds the difference, doubled when eager, at most
// half his cash. The first match is marked and returned.
std::optional<CHandel> FindSwap(CKontorixDoc& doc, const CLuecken& mine) {
    CSpieler& p = doc.Current();
    for (int w : mine) {
        const CFeld& wanted = doc.fields[w];
        const int a = wanted.owner;
        if (a == kNobody || a == p.index || p.TradeAttempted(wanted.index))
            continue;
        for (int g : Gaps(doc, a)) {
            const CFeld& given = doc.fields[g];
            if (given.owner != p.index || given.chain == wanted.chain)
                continue;
            CHandel deal{p.index, a, {given.index}, {wanted.index}, 0, 0};
            const int vi = wanted.VisitFee(3);
            const int vj = given.VisitFee(3);
            if (vi < vj) {
                const CSpieler& partner = doc.players[a];
                deal.partnerCash = SaturatedMoney(1LL * (vj - vi) * Eager(doc, 1, 2));
                if (deal.partnerCash > doc.Funds(partner.index))
                    deal.partnerCash =
                        partner.computer ? 0 : static_cast<int>(doc.Funds(partner.index));
            } else if (p.cash > 0) {
                deal.proposerCash =
                    std::min(SaturatedMoney(1LL * (vi - vj) * Eager(doc, 2, 1)), p.cash / 2);
            }
            p.MarkTradeAttempted(wanted.index);
            return deal;
        }
    }
    return std::nullopt;
}

// Offers cash for the first untried gap held by a rival. The offer is the level-3 visit fee,
// doubled when eager, capped at half the cash. It is made only when above the shop's base price.
// Example: fee 400, eager, cash 1000: min(800, 500) gives 500. A shop not worth the offer is
// skipped unmarked, so it is asked about again on later turns.
std::optional<CHandel> FindPurchase(CKontorixDoc& doc, const CLuecken& mine) {
    CSpieler& p = doc.Current();
    if (p.cash <= 0 || !doc.computersBuyFromPlayers)
        return std::nullopt;
    // The shops sold are counted only for a shop worth asking for: most turns have none.
    bool soldEnough = false;
    for (int w : mine) {
        const CFeld& wanted = doc.fields[w];
        if (!wanted.HasOwner() || wanted.owner == p.index || p.TradeAttempted(wanted.index))
            continue;
        // Too few shops sold ends the search for every gap, not just this one.
        if (!soldEnough && doc.SoldShopCount() <= kSoldShopsBeforeBuyingFromPlayers)
            return std::nullopt;
        soldEnough = true;
        const int offer =
            std::min(SaturatedMoney(1LL * wanted.VisitFee(3) * Eager(doc, 2, 1)), p.cash / 2);
        if (wanted.prices[0] < offer) {
            p.MarkTradeAttempted(wanted.index);
            return CHandel{p.index, wanted.owner, {}, {wanted.index}, offer, 0};
        }
    }
    return std::nullopt;
}

} // namespace

// Tries a swap before a purchase, both on the same gaps of the current player. A deal whose
// partner sits out is dropped unless negotiationOnVacation is set, though FindSwap or FindPurchase
// has already marked the shop as tried.
std::optional<CHandel> FindProposal(CKontorixDoc& doc) {
    const CSpieler& p = doc.Current();
    if (p.SitsOut() && !doc.negotiationOnVacation)
        return std::nullopt;
    const CLuecken mine = Gaps(doc, p.index);
    auto deal = FindSwap(doc, mine);
    if (!deal)
        deal = FindPurchase(doc, mine);
    if (deal && doc.players[deal->partner].SitsOut() && !doc.negotiationOnVacation)
        return std::nullopt;
    return deal;
}

bool ComputerAcceptsTrade(const CKontorixDoc& doc, const CHandel& deal) {
    return JudgeTrade(doc, deal).accepted;
}

// The deal is refused outright when it asks for nothing or touches a chain the computer owns
// wholly. It is accepted at once when more offered shops complete a chain for the computer than
// requested ones do for the person, with no cash from the computer. Otherwise worth decides. A
// completing shop counts as its chain's whole top-level value, any other as its own top-level fee.
CAntwort JudgeTrade(const CKontorixDoc& doc, const CHandel& deal) {
    if (deal.requested.empty())
        return {false, {kOffsetReasonDeclines}};
    const int person = deal.proposer;
    const int computer = deal.partner;
    bool ok = true;
    for (int shop : deal.requested)
        if (IsValidField(shop) && doc.OwnsWholeChain(doc.fields[shop].chain, computer))
            ok = false;
    if (!ok)
        return {false, {kOffsetReasonKeepsWholeChain}};
    auto count = [&](const std::vector<int>& shops, int forPlayer) {
        return std::count_if(shops.begin(), shops.end(),
                             [&](int s) { return CompletesChain(doc, s, forPlayer); });
    };
    if (count(deal.offered, computer) > count(deal.requested, person) && deal.partnerCash == 0)
        return {true, {kOffsetReasonCompletesChain}};
    auto worth = [&](const std::vector<int>& shops, int forPlayer) {
        long long sum = 0;
        for (int s : shops) {
            if (!IsValidField(s))
                continue;
            sum += CompletesChain(doc, s, forPlayer) ? ChainValue(doc, doc.fields[s].chain)
                                                     : doc.fields[s].VisitFee(kTopLevel);
        }
        return sum;
    };
    const long long loss = worth(deal.requested, person);
    const long long gain = worth(deal.offered, computer);
    // Example: loss 1000, gain 600, proposer cash 250 while eager gives 500; the offer of 1100 is
    // accepted.
    const long long moneyIn = static_cast<long long>(deal.proposerCash) * Eager(doc, 2, 1);
    const long long offer = moneyIn + gain - deal.partnerCash;
    if (offer - loss >= 0)
        return {true, {kOffsetReasonAcceptsWorth, {offer, loss}}};
    return {false, {kOffsetReasonDeclinesWorth, {offer, loss}}};
}

// Follows ComputerWantsToBuy's checks: a blocked chain is reported first, then a missing price or
// reserve with VisitRisk as %1, and otherwise the buy with the base price as %1.
CGrund BuyReason(const CKontorixDoc& doc, int field) {
    if (!IsValidField(field))
        return {};
    const CSpieler& p = doc.Current();
    const CFeld& f = doc.fields[field];
    CGrund reason{kOffsetReasonBuys, {f.prices[0]}, field};
    if (ChainBlocked(doc, f.chain)) {
        reason.offset = kOffsetReasonChainBlocked;
    } else if (!doc.CanPay(p.index, f.prices[0]) || !doc.CanPay(p.index, VisitRisk(doc, p.index))) {
        reason = {kOffsetReasonKeepsReserve, {VisitRisk(doc, p.index)}, field};
    }
    return reason;
}

// Plans only on a business of a chain the current player owns wholly. Enough shops must be sold by
// both the fixed count and the rule value, some field must be below the top, and funds must reach
// VisitRisk. Half of the funds above the risk is the budget. Example: funds 5000, risk 1000 give a
// budget of 2000.
std::optional<std::vector<std::pair<int, int>>> PlanExpansion(const CKontorixDoc& doc) {
    const CSpieler& p = doc.Current();
    if (!p.OnBoard())
        return std::nullopt;
    const CFeld& here = doc.fields[p.position];
    // Asked on every computer turn: the cheap conditions go first, the risk is found last.
    if (!here.IsBusiness() || !doc.OwnsWholeChain(here.chain, p.index))
        return std::nullopt;
    const int sold = doc.SoldShopCount();
    const auto chain = doc.ChainFields(here.chain);
    const bool allFull = std::all_of(chain.begin(), chain.end(),
                                     [&](int f) { return doc.fields[f].level == kTopLevel; });
    if (sold < kSoldShopsBeforeBuilding || sold < doc.shopsSoldBeforeBuilding || allFull)
        return std::nullopt;
    const int risk = VisitRisk(doc, p.index);
    if (doc.Funds(p.index) < risk)
        return std::nullopt;

    std::vector<std::pair<int, int>> plan =
        SpreadStages(doc, here.chain, (doc.Funds(p.index) - risk) / 2);
    return plan;
}

// Each pass raises every field one stage from its planned level, or from its current level while
// unplanned, and pays the next stage's price. A field whose next stage does not fit sets failed.
// That pass still finishes for the other fields, and none follows. After a successful pass,
// another runs only if canAfford finds a planned field whose next stage fits.
std::vector<std::pair<int, int>> SpreadStages(const CKontorixDoc& doc, int chainNumber,
                                              long long budget) {
    const auto chain = doc.ChainFields(chainNumber);
    std::vector<std::optional<int>> planned(chain.size());
    auto canAfford = [&] {
        for (size_t s = 0; s < chain.size(); ++s)
            if (planned[s] && *planned[s] < kTopLevel &&
                doc.fields[chain[s]].prices[*planned[s] + 1] <= budget)
                return true;
        return false;
    };
    bool failed = false;
    bool first = true;
    while (budget > 0 && !failed && (first || canAfford())) {
        first = false;
        for (size_t s = 0; s < chain.size(); ++s) {
            const CFeld& f = doc.fields[chain[s]];
            const int level = planned[s].value_or(f.level);
            if (level == kTopLevel) {
                planned[s] = kTopLevel;
            } else if (f.prices[level + 1] <= budget) {
                planned[s] = level + 1;
                budget -= f.prices[level + 1];
            } else {
                // A field that fails before being planned stays unplanned and is left out of the
                // result.
                failed = true;
            }
        }
    }
    std::vector<std::pair<int, int>> plan;
    for (size_t s = 0; s < chain.size(); ++s)
        if (planned[s])
            plan.emplace_back(chain[s], *planned[s]);
    return plan;
}

// Only fields planned above their level cost anything: PriceSum from the next stage up to the
// planned level. Fields planned at their level, such as those at the top, add nothing.
long long PlanCost(const CKontorixDoc& doc, const std::vector<std::pair<int, int>>& plan) {
    long long cost = 0;
    for (const auto& [field, level] : plan)
        if (level > doc.fields[field].level)
            cost += doc.fields[field].PriceSum(doc.fields[field].level + 1, level);
    return cost;
}

bool EasyWantsToBuy(const CKontorixDoc& doc, int field) {
    return IsValidField(field) && doc.CanPay(doc.current, doc.fields[field].prices[0]);
}

CGrund EasyBuyReason(const CKontorixDoc& doc, int field) {
    if (!IsValidField(field))
        return {};
    if (EasyWantsToBuy(doc, field))
        return {kOffsetReasonBuysOnImpulse, {doc.fields[field].prices[0]}, field};
    return {kOffsetReasonSkipsShop, {}, field};
}

// Uses PlanExpansion for its conditions only and discards its spread plan. The same budget is
// spent on the stood-on field's stages in order until one does not fit or the top is reached. When
// not even one fits, the plan names the present level.
std::optional<std::vector<std::pair<int, int>>> PlanEasyExpansion(const CKontorixDoc& doc) {
    if (!PlanExpansion(doc))
        return std::nullopt;
    const CSpieler& p = doc.Current();
    const CFeld& here = doc.fields[p.position];
    long long budget = (doc.Funds(p.index) - VisitRisk(doc, p.index)) / 2;
    int level = here.level;
    while (level < kTopLevel && here.prices[level + 1] <= budget)
        budget -= here.prices[++level];
    return std::vector<std::pair<int, int>>{{here.index, level}};
}

// Counts shops only at base price, blind to chains. The offer is the offered shops' prices plus
// the proposer's cash less the partner's. It is accepted when it reaches kEasyFaceValuePercent of
// the requested shops' prices. Example: requested 1000, offer 900: 90000 >= 90000, accepted.
CAntwort EasyJudgesTrade(const CKontorixDoc& doc, const CHandel& deal) {
    if (deal.requested.empty())
        return {false, {kOffsetReasonDeclines}};
    auto prices = [&](const std::vector<int>& shops) {
        long long sum = 0;
        for (int s : shops)
            if (IsValidField(s))
                sum += doc.fields[s].prices[0];
        return sum;
    };
    const long long given = prices(deal.requested);
    const long long offer = prices(deal.offered) + deal.proposerCash - deal.partnerCash;
    if (offer * 100 >= given * kEasyFaceValuePercent)
        return {true, {kOffsetReasonAcceptsFaceValue, {given, offer}}};
    return {false, {kOffsetReasonDeclinesWorth, {offer, given}}};
}

// Counts the deposit net of its withdrawal fee and one InsurancePrice per kind insured on each
// wholly owned chain. Every stage built on the player's fields counts at its full price, as
// SellTopStage refunds it. Insurance on chains not wholly owned is not counted.
long long RaisableFunds(const CKontorixDoc& doc) {
    const CSpieler& p = doc.Current();
    long long raisable = p.fixedDeposit - WithdrawalFee(doc, p.fixedDeposit);
    for (int c = 1; c <= kChainCount; ++c) {
        if (!doc.OwnsWholeChain(c, p.index))
            continue;
        for (int kind = 0; kind < kDisasterCount; ++kind)
            if (ChainInsured(doc, c, kind))
                raisable += doc.InsurancePrice(c);
    }
    for (const auto& f : doc.fields)
        if (f.owner == p.index && f.level > 0)
            raisable += f.PriceSum(1, f.level);
    return raisable;
}

bool CanRaise(const CKontorixDoc& doc, long long amount) {
    return doc.Funds(doc.current) + RaisableFunds(doc) >= amount;
}

// Deposits only with ample cash late on the board, once few businesses remain unowned and every
// field of every wholly owned chain is at the top. The amount is cash less twice VisitRisk, or
// none below kSmallestDeposit. Example: cash 20000, risk 3000 deposit 14000.
int PlannedDeposit(const CKontorixDoc& doc) {
    const CSpieler& p = doc.Current();
    // Every computer turn comes here: the cheap conditions go first, the risk is found last.
    if (p.cash < kCashForDeposit || p.position < kFirstDepositField)
        return 0;
    int unowned = 0;
    for (const auto& f : doc.fields)
        unowned += f.IsBusiness() & !f.HasOwner();
    if (unowned > kUnsoldShopsForDeposit)
        return 0;
    bool buildingLeft = false;
    for (int c = 1; c <= kChainCount; ++c)
        if (doc.OwnsWholeChain(c, p.index))
            for (int f : doc.ChainFields(c))
                buildingLeft = buildingLeft || doc.fields[f].level < kTopLevel;
    if (buildingLeft)
        return 0;
    const long long amount = static_cast<long long>(p.cash) - 2LL * VisitRisk(doc, p.index);
    // VisitRisk is never negative, so the amount never exceeds cash and fits in int.
    return amount >= kSmallestDeposit ? static_cast<int>(amount) : 0;
}
