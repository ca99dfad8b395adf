#include "core/Buchungen.h"

#include "core/Geld.h"
#include "core/KontorixDoc.h"

#include <algorithm>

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
    // Nothing to pay in is no payment, so a player in debt can still take money out.
    if (payIn > 0) {
        if (static_cast<long long>(p.fixedDeposit) + payIn > kMaxMoney ||
            !p.PayForProperty(payIn, credit))
            return false;
        p.fixedDeposit += payIn;
    }
    if (withdrawal > 0) {
        p.fixedDeposit -= withdrawal;
        if (!p.ReceiveFromProperty(withdrawal - WithdrawalFee(doc, withdrawal)))
            return false;
    }
    doc.Current() = p;
    return true;
}

bool ChainInsured(const CKontorixDoc& doc, int chain, int kind) {
    const int last = doc.LastFieldOfChain(chain);
    return last >= 0 && IsValidDisaster(kind) && doc.fields[last].insured[kind];
}

namespace {

void SetInsured(CKontorixDoc& doc, int chain, int kind, bool insured) {
    for (int f : doc.ChainFields(chain))
        doc.fields[f].insured[kind] = insured;
}

} // namespace

bool TakeOutInsurance(CKontorixDoc& doc, int player, int chain, int kind) {
    if (!IsValidPlayer(player) || !IsValidChain(chain) || !IsValidDisaster(kind) ||
        ChainInsured(doc, chain, kind) || !doc.PayForProperty(player, doc.InsurancePrice(chain)))
        return false;
    SetInsured(doc, chain, kind, true);
    return true;
}

bool EndInsurance(CKontorixDoc& doc, int player, int chain, int kind) {
    if (!IsValidPlayer(player) || !ChainInsured(doc, chain, kind) ||
        !doc.players[player].ReceiveFromProperty(doc.InsurancePrice(chain)))
        return false;
    SetInsured(doc, chain, kind, false);
    return true;
}
