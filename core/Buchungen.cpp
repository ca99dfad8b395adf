/*
 * Books money moves on the document: fixed deposits, insurance per chain and disaster kind,
 * building and selling stages, and disaster warnings. Each operation checks its inputs first, then
 * pays or refunds. It changes the fields and fills in its event only after the payment succeeded.
 * BookDeposit instead works on a copy of the current player and writes it back at the end.
 */
#include "core/Buchungen.h"

#include "core/Geld.h"
#include "core/KontorixDoc.h"

#include <algorithm>

// Three times the rounded interest on the amount, never more than the amount; free on the
// price-rise field. Example: 1000 at 4 per cent gives 3 × 40 = 120.
int WithdrawalFee(const CKontorixDoc& doc, int withdrawal) {
    if (withdrawal <= 0 || doc.Current().position == feld::kPriceRise)
        return 0;
    const int fee = 3 * RoundHalfUp(withdrawal * static_cast<double>(doc.depositInterest) * 0.01);
    return std::min(fee, withdrawal);
}

bool BookDeposit(CKontorixDoc& doc, int payIn, int withdrawal) {
    // Booked on a copy first, so that a refused step leaves the player as he was.
    CSpieler p = doc.Current();
    const int credit = doc.CreditLimit(doc.current);
    if (payIn < 0 || withdrawal < 0 || withdrawal > p.fixedDeposit)
        return false;
    const int cashBefore = p.cash;
    // Nothing to pay in is no payment, so a player in debt can still take money out.
    if (payIn > 0) {
        // Summed in 64 bits so the deposit cannot pass kMaxMoney.
        if (static_cast<long long>(p.fixedDeposit) + payIn > kMaxMoney ||
            !p.PayForProperty(payIn, credit))
            return false;
        p.fixedDeposit += payIn;
    }
    const int cashBetween = p.cash;
    // The fee depends on the player's position, which the copy leaves unchanged.
    const int fee = WithdrawalFee(doc, withdrawal);
    if (withdrawal > 0) {
        p.fixedDeposit -= withdrawal;
        if (!p.ReceiveFromProperty(withdrawal - fee))
            return false;
    }
    // Only now is the copy written back; every earlier return leaves the document as it was.
    doc.Current() = p;
    if (doc.log.On()) {
        auto book = [&](EEreignis kind, int amount, int extra, int change) {
            CEreignis e{.kind = kind, .player = p.index, .amount = amount, .extra = extra};
            // The event records the cash change: for a payment-in what left cash, for a withdrawal
            // what came in after the fee.
            e.cash[p.index] = change;
            doc.log.Add(std::move(e));
        };
        if (payIn > 0)
            book(EEreignis::Deposit, payIn, 0, cashBetween - cashBefore);
        if (withdrawal > 0)
            book(EEreignis::Withdrawal, withdrawal, fee, p.cash - cashBetween);
    }
    return true;
}

bool ChainInsured(const CKontorixDoc& doc, int chain, int kind) {
    const int last = doc.LastFieldOfChain(chain);
    // A chain without a last field, or a kind out of range, is never insured.
    return last >= 0 && IsValidDisaster(kind) && doc.fields[last].insured[kind];
}

namespace {

void SetInsured(CKontorixDoc& doc, int chain, int kind, bool insured) {
    // Every field of the chain carries the flag, though ChainInsured reads only the last.
    for (int f : doc.ChainFields(chain))
        doc.fields[f].insured[kind] = insured;
}

} // namespace

bool TakeOutInsurance(CKontorixDoc& doc, int player, int chain, int kind) {
    if (!IsValidPlayer(player) || !IsValidChain(chain) || !IsValidDisaster(kind) ||
        ChainInsured(doc, chain, kind))
        return false;
    CBooking booking = doc.Booking(EEreignis::InsuranceTaken, player);
    const int premium = doc.InsurancePrice(chain);
    if (!doc.PayForProperty(player, premium))
        return false;
    SetInsured(doc, chain, kind, true);
    booking.Book([&](CEreignis& e) {
        e.chain = chain;
        e.disaster = kind;
        e.amount = premium;
    });
    return true;
}

bool EndInsurance(CKontorixDoc& doc, int player, int chain, int kind) {
    if (!IsValidPlayer(player) || !ChainInsured(doc, chain, kind))
        return false;
    CBooking booking = doc.Booking(EEreignis::InsuranceEnded, player);
    const int refund = doc.InsurancePrice(chain);
    if (!doc.players[player].ReceiveFromProperty(refund))
        return false;
    SetInsured(doc, chain, kind, false);
    booking.Book([&](CEreignis& e) {
        e.chain = chain;
        e.disaster = kind;
        e.amount = refund;
    });
    return true;
}

bool ExpandShop(CKontorixDoc& doc, int field, int level) {
    if (!IsValidField(field) || !doc.fields[field].HasOwner() || level > kTopLevel)
        return false;
    CFeld& f = doc.fields[field];
    if (level <= f.level)
        return false;
    // Example: from level 1 to level 3 the cost is the prices of stages 2 and 3.
    const long long cost = f.PriceSum(f.level + 1, level);
    CBooking booking = doc.Booking(EEreignis::Expansion, f.owner);
    if (cost > kMaxMoney || !doc.PayForProperty(f.owner, static_cast<int>(cost)))
        return false;
    const int from = f.level;
    f.level = level;
    booking.Book([&](CEreignis& e) {
        e.field = field;
        e.from = from;
        e.to = level;
        e.amount = static_cast<int>(cost);
    });
    return true;
}

bool SellTopStage(CKontorixDoc& doc, int field) {
    if (!IsValidField(field) || !doc.fields[field].HasOwner() || doc.fields[field].level < 1)
        return false;
    CFeld& f = doc.fields[field];
    CBooking booking = doc.Booking(EEreignis::StageSold, f.owner);
    // The refund is the price of the stage now on top, prices[level].
    const int price = f.prices[f.level];
    if (!doc.players[f.owner].ReceiveFromProperty(price))
        return false;
    --f.level;
    booking.Book([&](CEreignis& e) {
        e.field = field;
        // The level is already lowered, so the old level is one above it.
        e.from = f.level + 1;
        e.to = f.level;
        e.amount = price;
    });
    return true;
}

bool PayForWarnings(CKontorixDoc& doc, int player) {
    if (!IsValidPlayer(player))
        return false;
    CBooking booking = doc.Booking(EEreignis::Warnings, player);
    if (!doc.Pay(player, doc.warningsPrice))
        return false;
    // The event is booked only after the warnings were paid.
    booking.Book([&](CEreignis& e) { e.amount = doc.warningsPrice; });
    return true;
}
