/*
 * Handles a piece landing on a shop and the money moves tied to shops: buying, visit fees,
 * building stages, fixed-deposit transactions and trades between players. Each money move opens a
 * booking before the change and fills in its details with Book afterwards, so the log entry
 * carries what was really moved. The current player's seat is asked for every decision (whether to
 * buy, how to cover a fee), and RaiseFunds runs before a fee is paid so a short player can free
 * money first. When Receive returns false for a payment, DeclareWinner makes the receiver the
 * winner.
 */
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
#include <iterator>
#include <optional>

void CSpielleitung::LandOnShop(int field) {
    // Out-of-range and non-shop fields are ignored, so a caller may pass any landing field.
    if (!IsValidField(field) || !m_doc.fields[field].IsBusiness())
        return;
    CFeld& f = m_doc.fields[field];
    CSpieler& p = m_doc.Current();
    // For an unowned shop the seat decides; the price is prices[0], the level-0 price, and a
    // player who cannot pay it gets a message instead of the shop.
    if (!f.HasOwner()) {
        if (Seat(p.index).BuysShop(field)) {
            if (!m_doc.CanPay(p.index, f.prices[0]))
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
    // An owner who sits out collects no fee unless incomeOnVacation is set.
    if (!m_doc.incomeOnVacation && o.roundsToSitOut != 0)
        return;
    Seat(p.index).AnnounceVisit(field);

    // due keeps the fee the shop's level calls for; fee can be changed by the seat's CoverFee and,
    // after a failed payment, cut down to what the player had.
    const int due = f.VisitFee(f.level);
    int fee = due;
    // Runs before the payment so a computer seat can free money (deposit, insurances, stages)
    // first.
    RaiseFunds(fee);
    Seat(p.index).CoverFee(fee);
    bool partly = false;
    std::optional<CBooking> visit(std::in_place, m_doc.log, m_doc.players, EEreignis::Visit,
                                  p.index);
    if (!m_doc.Pay(p.index, fee)) {
        // A player deep in debt after a trade can raise nothing, not less than nothing.
        const int raised = static_cast<int>(std::clamp(m_doc.Funds(p.index), 0LL, 1LL * INT32_MAX));
        m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetCannotPayInFull) + " " +
                            m_doc.FormatMoney(raised),
                        m_doc.LoadText(kOffsetBroke), p.miesPictureFile);
        // Nothing was paid; the bankruptcy books itself, the owner's share comes after it.
        visit.reset();
        // True means the bankruptcy ended the game, so the owner gets nothing.
        if (GoBankrupt())
            return;
        visit.emplace(m_doc.log, m_doc.players, EEreignis::Visit, p.index);
        fee = raised;
        partly = true;
    }
    // The owner receives fee, which after a failed payment is only raised.
    const bool received = o.Receive(fee);
    visit->Book([&](CEreignis& e) {
        e.other = o.index;
        e.field = field;
        // amount is the fee that was due and extra the fee actually moved; flag marks a partial
        // payment.
        e.amount = due;
        e.extra = fee;
        e.flag = partly;
    });
    if (received)
        m_ui.RefreshPanel();
    else
        DeclareWinner(o.index);
}

void CSpielleitung::BuyShop(int field) {
    // Does nothing for invalid, non-shop or already owned fields, so a repeated call cannot buy
    // the same shop twice.
    if (!IsValidField(field) || !m_doc.fields[field].IsBusiness() || m_doc.fields[field].HasOwner())
        return;
    CFeld& f = m_doc.fields[field];
    CSpieler& p = m_doc.Current();
    CBooking purchase = m_doc.Booking(EEreignis::Purchase, p.index);
    // When PayForProperty refuses, the function returns before Book is called and ownership stays
    // unchanged.
    if (!m_doc.PayForProperty(p.index, f.prices[0]))
        return;
    f.owner = p.index;
    purchase.Book([&](CEreignis& e) {
        e.field = field;
        e.amount = f.prices[0];
    });
    ++stats.shopsBought;
    m_ui.InvalidateOwnerStrip(field);
    m_ui.RefreshPanel();
    // The seat hears of the purchase only after ownership and the panel are updated.
    Seat(p.index).ShopBought(field);
}

void CSpielleitung::BuildStages(const std::vector<std::pair<int, int>>& plan) {
    for (const auto& [field, level] : plan) {
        // Entries for fields the current player does not own are skipped, as are those ExpandShop
        // refuses; the other entries are still built.
        if (!IsValidField(field) || m_doc.fields[field].owner != m_doc.current)
            continue;
        const int before = m_doc.fields[field].level;
        if (!ExpandShop(m_doc, field, level))
            continue;
        // Counts the levels gained: going from level 1 to level 3 adds 2.
        stats.stagesBuilt += level - before;
        m_ui.InvalidateLevelStrip(field);
    }
    m_ui.RefreshPanel();
}

void CSpielleitung::DepositTransaction(bool deposit, int amount) {
    const CSpieler& p = m_doc.Current();
    // Zero and negative amounts do nothing, not even the notice.
    if (amount <= 0)
        return;
    if (m_doc.Message(EMeldung::ComputerDeposit))
        m_ui.ShowNotice(p.name + " " +
                            m_doc.LoadText(deposit ? kOffsetDepositRaised : kOffsetDepositLowered) +
                            " " + m_doc.FormatMoney(amount),
                        m_doc.LoadText(kOffsetForInformation), p.pictureFile);
    // The amount goes into the first slot for a deposit and the second for a withdrawal, the other
    // slot being 0.
    BookDeposit(m_doc, deposit ? amount : 0, deposit ? 0 : amount);
    m_ui.RefreshPanel();
}

void CSpielleitung::Transfer(int shop, int from, int to) {
    CFeld& f = m_doc.fields[shop];
    CSpieler& giver = m_doc.players[from];
    CSpieler& taker = m_doc.players[to];
    const int price = f.prices[0];
    f.owner = to;
    // The taker's wealth grows by the shop's base price, saturating instead of overflowing; the
    // giver's shrinks only when it holds at least that price.
    taker.wealth = SaturatedAdd(taker.wealth, price);
    if (giver.wealth >= price)
        giver.wealth -= price;
    m_ui.InvalidateOwnerStrip(shop);
}

// A chain that leaves one owner's hands takes its insurances with it: the owner gets the
// premiums back, and whoever completes the chain later does not inherit them.
void CSpielleitung::EndBrokenChainInsurances(int shop, int owner) {
    const int chain = m_doc.fields[shop].chain;
    // Must run while the owner still holds the shop; after Transfer the chain is no longer whole
    // and nothing would end.
    if (!m_doc.OwnsWholeChain(chain, owner))
        return;
    for (int kind = 0; kind < kDisasterCount; ++kind)
        EndInsurance(m_doc, owner, chain, kind);
}

// Shops change hands first, then the cash; a payment the payer cannot make is not received.
bool CSpielleitung::BookDeal(const CHandel& deal) {
    // With an invalid side nothing is booked or counted, and true is returned as if the game went
    // on.
    if (!IsValidPlayer(deal.proposer) || !IsValidPlayer(deal.partner))
        return true;
    ++stats.tradesMade;
    // A shop moves only when it is valid and still owned by the side that gives it; a listed shop
    // owned by someone else is skipped both in the log lists and in the transfer.
    auto moves = [&](int shop, int from) {
        return IsValidField(shop) && m_doc.fields[shop].owner == from;
    };
    // The insurances of chains that break up end first, each booked by itself.
    for (int shop : deal.offered)
        if (moves(shop, deal.proposer))
            EndBrokenChainInsurances(shop, deal.proposer);
    for (int shop : deal.requested)
        if (moves(shop, deal.partner))
            EndBrokenChainInsurances(shop, deal.partner);
    CBooking trade = m_doc.Booking(EEreignis::Trade, deal.proposer);
    std::vector<int> given;
    std::vector<int> taken;
    // The lists of shops given and taken are gathered only when the log is on.
    if (trade.On()) {
        std::copy_if(deal.offered.begin(), deal.offered.end(), std::back_inserter(given),
                     [&](int shop) { return moves(shop, deal.proposer); });
        std::copy_if(deal.requested.begin(), deal.requested.end(), std::back_inserter(taken),
                     [&](int shop) { return moves(shop, deal.partner); });
    }
    int proposerPaid = 0;
    int partnerPaid = 0;
    for (int shop : deal.offered)
        if (moves(shop, deal.proposer))
            Transfer(shop, deal.proposer, deal.partner);
    for (int shop : deal.requested)
        if (moves(shop, deal.partner))
            Transfer(shop, deal.partner, deal.proposer);
    CSpieler& proposer = m_doc.players[deal.proposer];
    CSpieler& partner = m_doc.players[deal.partner];
    int winner = kNobody;
    // The partner's cash is paid first; the proposer's is paid only when that did not make a
    // winner. A payment Pay refuses is skipped: nothing moves and nothing is booked for it.
    if (deal.partnerCash > 0 && m_doc.Pay(partner.index, deal.partnerCash)) {
        partnerPaid = deal.partnerCash;
        if (!proposer.Receive(deal.partnerCash))
            winner = proposer.index;
    }
    if (winner == kNobody && deal.proposerCash > 0 &&
        m_doc.Pay(proposer.index, deal.proposerCash)) {
        proposerPaid = deal.proposerCash;
        if (!partner.Receive(deal.proposerCash))
            winner = partner.index;
    }
    trade.Book([&](CEreignis& e) {
        e.other = deal.partner;
        e.given = std::move(given);
        e.taken = std::move(taken);
        e.amount = proposerPaid;
        e.extra = partnerPaid;
    });
    if (winner != kNobody) {
        DeclareWinner(winner);
        return false;
    }
    m_ui.RefreshPanel();
    return true;
}
