/*
 * Builds the negotiation dialog's texts and checks, and takes a player's trade from the marked
 * shops to its booking. CVerhandeln scans the board once, in its constructor: the marked shops
 * that have an owner give either a refusal or a deal between the current player and one other
 * owner. Propose checks the typed amounts with CheckTradeAmounts and stores them. Conclude needs a
 * stored proposal; it then has the engine answer for a computer partner and book an accepted deal.
 * Each amount is weighed against what its side can raise, and that depends on the base prices of
 * the shops changing hands.
 */
#include "models/Verhandeln.h"

#include "ai/Rechner.h"
#include "core/texts/Handel.h"
#include "engine/Spielleitung.h"
#include "models/Zahleingabe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// Adds up the level-0 price of each listed shop and skips invalid fields, so an empty list gives
// 0.
long long BasePrices(const CKontorixDoc& doc, const std::vector<int>& shops) {
    long long sum = 0;
    for (int shop : shops)
        if (IsValidField(shop))
            sum += doc.fields[shop].prices[0];
    return sum;
}

// Every shop is security for credit, so what a player can raise changes with the shops.
long long RaisableBeforeAndAfter(const CKontorixDoc& doc, int player, long long shopsOut,
                                 long long shopsIn) {
    const CSpieler& p = doc.players[player];
    const long long now = doc.Funds(p.index);
    // The smaller of the funds now and after the swap, so the amount must be payable at both
    // moments. Funds 10000 with 3000 in shops out and 1000 in give min(10000, 8000) = 8000; with
    // 1000 out and 3000 in, the limit stays 10000.
    return std::min(now, now - shopsOut + shopsIn);
}

} // namespace

CVerhandlungsanzeige NegotiationDisplay(EVerhandlungsart art) {
    switch (art) {
    case EVerhandlungsart::ComputerProposal:
        return {kOffsetAcceptProposal, true, false, EKlang::Hmm};
    case EVerhandlungsart::OwnProposal:
        return {kOffsetPropose, true, true, EKlang::Hmm};
    case EVerhandlungsart::Information:
        return {0, false, false, EKlang::Info};
    }
    // A value outside the enumeration gets the default display.
    return {};
}

std::string OfferHeading(const CKontorixDoc& doc, const CHandel& deal) {
    return doc.players[deal.proposer].name + " " + doc.LoadText(kOffsetProposerOffers);
}

std::string RequestHeading(const CKontorixDoc& doc, const CHandel& deal) {
    return doc.LoadText(kOffsetInReturnFrom) + " " + doc.players[deal.partner].name;
}

std::string ShopLine(const CKontorixDoc& doc, int field) {
    if (!IsValidField(field))
        return {};
    const CFeld& shop = doc.fields[field];
    return doc.FieldName(shop.index) + "\t" + doc.FormatMoney(shop.prices[0]);
}

std::string ProposalAnswerText(const CKontorixDoc& doc, const CHandel& deal, bool accepted) {
    return FillIn(doc.LoadText(accepted ? kOffsetProposalAccepted : kOffsetProposalDeclined),
                  {doc.players[deal.partner].name});
}

CMeldung CheckTradeAmounts(const CKontorixDoc& doc, const CHandel& deal, long long proposerCash,
                           long long partnerCash) {
    // This bound keeps the later casts to int in Propose exact. The message is the number field's
    // own range complaint, 0 to INT32_MAX.
    if (proposerCash < 0 || partnerCash < 0 || proposerCash > INT32_MAX || partnerCash > INT32_MAX)
        return FixedMessage(NumberRangeMessage(0, INT32_MAX, doc.languageBase));
    // Without two valid players there is nothing to weigh the amounts against, so no complaint is
    // given.
    if (!IsValidPlayer(deal.proposer) || !IsValidPlayer(deal.partner))
        return {};
    const long long offered = BasePrices(doc, deal.offered);
    const long long requested = BasePrices(doc, deal.requested);
    // The proposer gives up the offered shops and gains the requested ones; the partner is the
    // other way round.
    if (proposerCash > RaisableBeforeAndAfter(doc, deal.proposer, offered, requested))
        return TableMessage(doc, kOffsetOfferAboveMoney);
    if (partnerCash > RaisableBeforeAndAfter(doc, deal.partner, requested, offered))
        return TableMessage(doc, kOffsetPartnerCannotPay);
    return {};
}

CVerhandeln::CVerhandeln(const CKontorixDoc& doc) : m_doc(doc) {
    Scan();
}

void CVerhandeln::Scan() {
    const int self = m_doc.current;
    std::array<std::vector<int>, kPlayerCount> marked;
    bool expanded = false;
    bool othersMarked = false;
    for (const auto& f : m_doc.fields) {
        // Marks on shops without an owner are ignored.
        if (!f.marked || !IsValidPlayer(f.owner))
            continue;
        marked[f.owner].push_back(f.index);
        expanded = expanded || f.level > 0;
        othersMarked = othersMarked || f.owner != self;
    }
    const auto withShops =
        std::count_if(marked.begin(), marked.end(), [](const auto& l) { return !l.empty(); });
    int partner = kNobody;
    // The lowest-numbered other owner with marked shops becomes the partner.
    for (int i = 0; i < kPlayerCount && partner == kNobody; ++i)
        if (i != self && !marked[i].empty())
            partner = i;

    // The checks run in this order and the first that fails wins. The vacation check can read
    // players[partner] only because the check before it ensured that another owner has marked
    // shops.
    int refusal = 0;
    if (withShops == 0)
        refusal = kOffsetMarkShopsFirst;
    else if (withShops > 2)
        refusal = kOffsetMoreThanTwoPlayers;
    else if (expanded)
        refusal = kOffsetOnlyUnexpandedShops;
    else if (!othersMarked)
        refusal = kOffsetOnlyOwnShopsMarked;
    else if ((m_doc.players[self].SitsOut() || m_doc.players[partner].SitsOut()) &&
             !m_doc.negotiationOnVacation)
        refusal = kOffsetNoTradeOnVacation;
    else if (marked[self].empty() && withShops == 2)
        refusal = kOffsetTradeOnlyOnTurn;
    // A refused scan leaves m_deal as default-constructed, so the later methods test m_refusal
    // before they read the deal.
    if (refusal != 0) {
        m_refusal = TableMessage(m_doc, refusal);
        return;
    }
    // The current player offers his own marked shops and asks for the partner's. With only the
    // partner's shops marked, he offers none. Both cash amounts stay 0 until Propose.
    m_deal = CHandel{self, partner, marked[self], marked[partner], 0, 0};
}

CMeldung CVerhandeln::Propose(long long proposerCash, long long partnerCash) {
    if (m_refusal)
        return m_refusal;
    CMeldung problem = CheckTradeAmounts(m_doc, m_deal, proposerCash, partnerCash);
    if (problem)
        return problem;
    // Only a passed check stores the amounts and sets m_proposed.
    m_deal.proposerCash = static_cast<int>(proposerCash);
    m_deal.partnerCash = static_cast<int>(partnerCash);
    m_proposed = true;
    return {};
}

bool CVerhandeln::PartnerIsComputer() const {
    // m_refusal is tested first, because a refused scan set no partner to look up.
    return !m_refusal && m_doc.players[m_deal.partner].computer;
}

std::string CVerhandeln::PartnerQuestion() const {
    return m_doc.players[m_deal.partner].name + ", " + m_doc.LoadText(kOffsetAgreeQuestion);
}

CVerhandeln::CAbschluss CVerhandeln::Conclude(CSpielleitung& engine, bool personAccepts) const {
    if (m_refusal || !m_proposed)
        return {};
    const bool computer = PartnerIsComputer();
    // A person's answer carries no reason; a computer's answer replaces it.
    CAntwort answer{personAccepts, {}};
    if (computer)
        answer = engine.ComputerAnswersProposal(m_deal);
    const std::string reason = ReasonText(m_doc, answer.reason);
    if (!answer.accepted)
        return {false, false, computer ? TableMessage(m_doc, kOffsetTradeRefused) : CMeldung{},
                reason};
    // BookDeal reports whether the game goes on after the payments.
    const bool gameGoesOn = engine.BookDeal(m_deal);
    // A game that ended with the deal has its own notices; the new one has no partner.
    CMeldung told;
    if (computer && gameGoesOn)
        told = {kOffsetProposalAccepted, ProposalAnswerText(m_doc, m_deal, true)};
    return {true, !gameGoesOn, told, reason};
}
