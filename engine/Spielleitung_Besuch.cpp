#include "ai/Rechner.h"
#include "core/Buchungen.h"
#include "core/Geld.h"
#include "core/Texte.h"
#include "core/texts/Festgeld.h"
#include "core/texts/Kauf.h"
#include "core/texts/Spielzug.h"
#include "engine/Spielleitung.h"

#include <algorithm>
#include <cstdint>

void CSpielleitung::LandOnShop(int field) {
    if (!IsValidField(field) || !m_doc.fields[field].IsBusiness())
        return;
    CFeld& f = m_doc.fields[field];
    CSpieler& p = m_doc.Current();
    if (!f.HasOwner()) {
        if (Seat(p.index).BuysShop(field)) {
            if (m_doc.Funds(p.index) < f.prices[0])
                m_ui.ShowMessage(m_doc.LoadText(kOffsetCreditTooLow));
            else
                BuyShop(field);
            m_ui.RefreshPanel();
        }
        return;
    }
    if (f.owner == p.index)
        return;
    CSpieler& o = m_doc.players[f.owner];
    if (!m_doc.incomeOnVacation && o.roundsToSitOut != 0)
        return;
    Seat(p.index).AnnounceVisit(field);

    int fee = f.VisitFee(f.level);
    RaiseFunds(fee);
    Seat(p.index).CoverFee(fee);
    if (!m_doc.Pay(p.index, fee)) {
        // A player deep in debt after a trade can raise nothing, not less than nothing.
        const int raised = static_cast<int>(std::clamp(m_doc.Funds(p.index), 0LL, 1LL * INT32_MAX));
        m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetCannotPayInFull) + " " +
                            m_doc.FormatMoney(raised),
                        m_doc.LoadText(kOffsetBroke), p.miesPictureFile);
        if (GoBankrupt())
            return;
        fee = raised;
    }
    if (o.Receive(fee))
        m_ui.RefreshPanel();
    else
        DeclareWinner(o.index);
}

void CSpielleitung::BuyShop(int field) {
    if (!IsValidField(field) || !m_doc.fields[field].IsBusiness() || m_doc.fields[field].HasOwner())
        return;
    CFeld& f = m_doc.fields[field];
    CSpieler& p = m_doc.Current();
    if (!m_doc.PayForProperty(p.index, f.prices[0]))
        return;
    f.owner = p.index;
    ++stats.shopsBought;
    m_ui.InvalidateOwnerStrip(field);
    m_ui.RefreshPanel();
    Seat(p.index).ShopBought(field);
}

void CSpielleitung::BuildStages(const std::vector<std::pair<int, int>>& plan) {
    CSpieler& p = m_doc.Current();
    for (const auto& [field, level] : plan) {
        CFeld& f = m_doc.fields[field];
        if (level <= f.level)
            continue;
        const long long cost = f.PriceSum(f.level + 1, level);
        if (cost > INT32_MAX || !m_doc.PayForProperty(p.index, static_cast<int>(cost)))
            continue;
        stats.stagesBuilt += level - f.level;
        f.level = level;
        m_ui.InvalidateLevelStrip(field);
    }
    m_ui.RefreshPanel();
}

void CSpielleitung::DepositTransaction(bool deposit, int amount) {
    const CSpieler& p = m_doc.Current();
    if (amount <= 0)
        return;
    if (m_doc.Message(EMeldung::ComputerDeposit))
        m_ui.ShowNotice(p.name + " " +
                            m_doc.LoadText(deposit ? kOffsetDepositRaised : kOffsetDepositLowered) +
                            " " + m_doc.FormatMoney(amount),
                        m_doc.LoadText(kOffsetForInformation), p.pictureFile);
    BookDeposit(m_doc, deposit ? amount : 0, deposit ? 0 : amount);
    m_ui.RefreshPanel();
}

void CSpielleitung::Transfer(int shop, int from, int to) {
    CFeld& f = m_doc.fields[shop];
    CSpieler& giver = m_doc.players[from];
    CSpieler& taker = m_doc.players[to];
    const int price = f.prices[0];
    if (m_doc.OwnsWholeChain(f.chain, from))
        EndChainInsurances(f.chain, from);
    f.owner = to;
    taker.wealth = SaturatedAdd(taker.wealth, price);
    if (giver.wealth >= price)
        giver.wealth -= price;
    m_ui.InvalidateOwnerStrip(shop);
}

// A chain that leaves one owner's hands takes its insurances with it: the owner gets the
// premiums back, and whoever completes the chain later does not inherit them.
void CSpielleitung::EndChainInsurances(int chain, int owner) {
    for (int kind = 0; kind < kDisasterCount; ++kind)
        EndInsurance(m_doc, owner, chain, kind);
}

// Shops change hands first, then the cash; a payment the payer cannot make is not received.
bool CSpielleitung::BookDeal(const CHandel& deal) {
    if (!IsValidPlayer(deal.proposer) || !IsValidPlayer(deal.partner))
        return true;
    ++stats.tradesMade;
    for (int shop : deal.offered)
        if (IsValidField(shop) && m_doc.fields[shop].owner == deal.proposer)
            Transfer(shop, deal.proposer, deal.partner);
    for (int shop : deal.requested)
        if (IsValidField(shop) && m_doc.fields[shop].owner == deal.partner)
            Transfer(shop, deal.partner, deal.proposer);
    CSpieler& proposer = m_doc.players[deal.proposer];
    CSpieler& partner = m_doc.players[deal.partner];
    if (deal.partnerCash > 0 && m_doc.Pay(partner.index, deal.partnerCash) &&
        !proposer.Receive(deal.partnerCash)) {
        DeclareWinner(proposer.index);
        return false;
    }
    if (deal.proposerCash > 0 && m_doc.Pay(proposer.index, deal.proposerCash) &&
        !partner.Receive(deal.proposerCash)) {
        DeclareWinner(partner.index);
        return false;
    }
    m_ui.RefreshPanel();
    return true;
}
