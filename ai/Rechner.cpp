#include "ai/Rechner.h"

#include "core/Geld.h"
#include "core/Textnummern.h"

#include <algorithm>

int VisitRisk(const CKontorixDoc& doc, int player) {
    int risk = 0;
    for (const auto& f : doc.fields) {
        if (!f.HasOwner() || f.owner == player)
            continue;
        int entry = f.yields[f.level];
        if (doc.OwnsWholeChain(f.chain, f.owner))
            entry = SaturatedMoney(2LL * entry);
        risk = std::max(risk, entry);
    }
    return risk;
}

bool CompletesChain(const CKontorixDoc& doc, int field, int player) {
    if (!IsValidField(field) || !IsValidChain(doc.fields[field].chain))
        return false;
    for (int f : doc.ChainFields(doc.fields[field].chain))
        if (f != field && doc.fields[f].owner != player)
            return false;
    return true;
}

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

bool ComputerWantsToBuy(const CKontorixDoc& doc, int field) {
    if (!IsValidField(field))
        return false;
    const CSpieler& p = doc.Current();
    return p.Funds() >= doc.fields[field].prices[0] &&
           !ChainBlocked(doc, doc.fields[field].chain) && p.Funds() >= VisitRisk(doc, p.index);
}

namespace {

int Eager(const CKontorixDoc& doc, int eager, int calm) {
    return doc.computerNegotiatesEagerly ? eager : calm;
}

std::optional<CHandel> FindSwap(CKontorixDoc& doc) {
    CSpieler& p = doc.Current();
    for (const auto& wanted : doc.fields) {
        const int a = wanted.owner;
        if (a == kNobody || a == p.index || !CompletesChain(doc, wanted.index, p.index) ||
            p.TradeAttempted(wanted.index))
            continue;
        for (const auto& given : doc.fields) {
            if (given.owner != p.index || given.chain == wanted.chain ||
                !CompletesChain(doc, given.index, a))
                continue;
            CHandel deal{p.index, a, {given.index}, {wanted.index}, 0, 0};
            const int vi = wanted.VisitFee(3);
            const int vj = given.VisitFee(3);
            if (vi < vj) {
                const CSpieler& partner = doc.players[a];
                deal.partnerCash = SaturatedMoney(1LL * (vj - vi) * Eager(doc, 1, 2));
                if (deal.partnerCash > partner.Funds())
                    deal.partnerCash = partner.computer ? 0 : static_cast<int>(partner.Funds());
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

std::optional<CHandel> FindPurchase(CKontorixDoc& doc) {
    CSpieler& p = doc.Current();
    if (doc.SoldShopCount() <= kSoldShopsBeforeBuyingFromPlayers || !doc.computersBuyFromPlayers)
        return std::nullopt;
    for (const auto& wanted : doc.fields) {
        if (p.cash <= 0)
            break;
        if (!wanted.HasOwner() || wanted.owner == p.index ||
            !CompletesChain(doc, wanted.index, p.index) || p.TradeAttempted(wanted.index))
            continue;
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

std::optional<CHandel> FindProposal(CKontorixDoc& doc) {
    const CSpieler& p = doc.Current();
    if (p.SitsOut() && !doc.negotiationOnVacation)
        return std::nullopt;
    auto deal = FindSwap(doc);
    if (!deal)
        deal = FindPurchase(doc);
    if (deal && doc.players[deal->partner].SitsOut() && !doc.negotiationOnVacation)
        return std::nullopt;
    return deal;
}

bool ComputerAcceptsTrade(const CKontorixDoc& doc, const CHandel& deal) {
    if (deal.requested.empty())
        return false;
    const int person = deal.proposer;
    const int computer = deal.partner;
    bool ok = true;
    for (int shop : deal.requested)
        if (IsValidField(shop) && doc.OwnsWholeChain(doc.fields[shop].chain, computer))
            ok = false;
    auto count = [&](const std::vector<int>& shops, int forPlayer) {
        return std::count_if(shops.begin(), shops.end(),
                             [&](int s) { return CompletesChain(doc, s, forPlayer); });
    };
    if (ok && count(deal.offered, computer) > count(deal.requested, person) &&
        deal.partnerCash == 0)
        return true;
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
    const long long moneyIn = static_cast<long long>(deal.proposerCash) * Eager(doc, 2, 1);
    return ok && moneyIn + gain - loss - deal.partnerCash >= 0;
}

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
    if (p.Funds() < risk)
        return std::nullopt;

    // One stage per field and pass, so the stages spread evenly over the chain.
    std::vector<std::optional<int>> planned(chain.size());
    long long budget = (p.Funds() - risk) / 2;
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

std::vector<std::string> WarningsList(const CKontorixDoc& doc) {
    std::vector<std::string> lines;
    if (doc.disastersOn) {
        for (const auto& d : doc.disasters)
            if (d.countdown < kWarningTurns && doc.OwnsWholeChain(d.chain, doc.current))
                lines.push_back(doc.ChainName(d.chain) + ":" + d.name);
    }
    if (lines.empty())
        lines.push_back(doc.LoadText(kOffsetNoDisastersExpected));
    return lines;
}
