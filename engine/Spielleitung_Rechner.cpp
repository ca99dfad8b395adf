#include "ai/Rechner.h"
#include "core/Buchungen.h"
#include "core/Texte.h"
#include "core/Textnummern.h"
#include "engine/Spielleitung.h"

#include <algorithm>
#include <cstdint>

void CSpielleitung::ComputerStartOfTurn() {
    const CSpieler& p = m_doc.Current();
    if (!p.computer || !p.Active() || !p.OnBoard())
        return;
    ComputerTradeRound();
    if (GameOver())
        return;
    ComputerSellDown();
    ComputerExpand();
    if (m_doc.depositsOn)
        ComputerDeposits();
}

void CSpielleitung::ComputerTradeRound() {
    while (auto deal = FindProposal(m_doc)) {
        for (int shop : deal->offered)
            m_doc.fields[shop].marked = true;
        for (int shop : deal->requested)
            m_doc.fields[shop].marked = true;
        for (const auto& f : m_doc.fields)
            if (f.marked)
                m_ui.InvalidateLevelStrip(f.index);
        const bool partnerIsComputer = m_doc.players[deal->partner].computer;
        const bool accepted = m_ui.ShowProposal(*deal, !partnerIsComputer) || partnerIsComputer;
        if (accepted && !BookDeal(*deal))
            return;
        ClearTradeMarks();
    }
}

void CSpielleitung::ComputerSellDown() {
    CSpieler& p = m_doc.Current();
    if (!p.OnBoard())
        return;
    CFeld& f = m_doc.fields[p.position];
    while (f.IsBusiness() && f.owner == p.index && f.level >= 1) {
        p.ReceiveFromProperty(f.prices[f.level]);
        --f.level;
        m_ui.InvalidateLevelStrip(f.index);
        m_ui.RefreshPanel();
    }
}

void CSpielleitung::ComputerExpand() {
    const auto plan = PlanExpansion(m_doc);
    if (!plan)
        return;
    CSpieler& p = m_doc.Current();
    for (const auto& [field, level] : *plan) {
        CFeld& f = m_doc.fields[field];
        if (level <= f.level)
            continue;
        const long long cost = f.PriceSum(f.level + 1, level);
        if (cost > INT32_MAX || !p.PayForProperty(static_cast<int>(cost)))
            continue;
        stats.stagesBuilt += level - f.level;
        f.level = level;
        m_ui.InvalidateLevelStrip(field);
    }
    m_ui.RefreshPanel();
}

void CSpielleitung::ComputerDeposits() {
    CSpieler& p = m_doc.Current();
    // Every computer turn comes here: the cheap conditions go first, the risk is found last.
    if (p.position == feld::kPriceRise && p.fixedDeposit > 0) {
        const int risk = VisitRisk(m_doc, p.index);
        if (p.Funds() < risk)
            DepositTransaction(false, std::min(risk, p.fixedDeposit));
    }
    if (p.cash < kCashForDeposit || p.position < kFirstDepositField)
        return;

    int unowned = 0;
    for (const auto& f : m_doc.fields)
        if (f.IsBusiness() && !f.HasOwner())
            ++unowned;
    bool buildingLeft = false;
    for (int c = 1; c <= kChainCount; ++c)
        if (m_doc.OwnsWholeChain(c, p.index))
            for (int f : m_doc.ChainFields(c))
                buildingLeft = buildingLeft || m_doc.fields[f].level < kTopLevel;
    if (unowned > kUnsoldShopsForDeposit || buildingLeft)
        return;
    const long long amount = static_cast<long long>(p.cash) - 2LL * VisitRisk(m_doc, p.index);
    if (amount >= kSmallestDeposit)
        DepositTransaction(true, static_cast<int>(amount));
}

void CSpielleitung::ComputerInsuranceRound() {
    CSpieler& p = m_doc.Current();
    for (const auto& d : m_doc.disasters) {
        if (!m_doc.OwnsWholeChain(d.chain, p.index) || ChainInsured(m_doc, d.chain, d.kind))
            continue;
        const int premium = m_doc.InsurancePrice(d.chain);
        if (static_cast<long long>(premium) + VisitRisk(m_doc, p.index) >= p.Funds() ||
            !TakeOutInsurance(m_doc, p.index, d.chain, d.kind))
            continue;
        if (m_doc.Message(EMeldung::ComputerInsurance))
            m_ui.ShowNotice(p.name + " schließt folgende Versicherung ab: '" + d.name +
                                " für die Geschäftskette " + m_doc.ChainName(d.chain) + "'.",
                            m_doc.LoadText(kOffsetTakeOutInsuranceTitle), p.pictureFile);
    }
    p.insurancePause = CSpieler::kInsurancePause;
}

void CSpielleitung::ComputerWarnings() {
    CSpieler& p = m_doc.Current();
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
    ComputerInsuranceRound();
}

int CSpielleitung::ComputerCasino() {
    CSpieler& p = m_doc.Current();
    if (p.cash < 0)
        return 0;
    static constexpr double kShares[] = {0.1, 0.05, 0.08};
    const int stake = static_cast<int>(p.cash * kShares[m_doc.random.RandomRange(1, 3) - 1]);
    if (stake <= 99)
        return 0;
    const int d = m_doc.random.RandomRange(1, 12);
    const int result = d <= 3 ? 3 * stake : d <= 6 ? 2 * stake : d <= 9 ? -2 * stake : -3 * stake;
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
            policies.push_back({c, d.kind, d.chain == c, d.countdown, m_doc.InsurancePrice(c)});
            refunds += policies.back().refund;
        }
    }
    if (policies.empty() || p.Funds() + refunds < amount)
        return;
    std::sort(policies.begin(), policies.end(), [](const CPolice& a, const CPolice& b) {
        if (a.threatened != b.threatened)
            return !a.threatened;
        if (a.countdown != b.countdown)
            return a.countdown > b.countdown;
        return a.refund > b.refund;
    });
    for (const auto& policy : policies) {
        if (p.Funds() >= amount)
            break;
        EndInsurance(m_doc, p.index, policy.chain, policy.kind);
    }
    m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetComputerCancelsInsurances),
                    m_doc.LoadText(kOffsetCancelInsuranceTitle), p.pictureFile);
    m_ui.RefreshPanel();
}
