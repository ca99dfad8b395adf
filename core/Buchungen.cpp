#include "core/Buchungen.h"

#include "core/KontorixDoc.h"

#include <algorithm>

int WithdrawalFee(const CKontorixDoc& doc, int withdrawal) {
    if (withdrawal <= 0 || doc.Current().position == feld::kPriceRise)
        return 0;
    const int fee = 3 * RoundHalfUp(withdrawal * static_cast<double>(doc.depositInterest) * 0.01);
    return std::min(fee, withdrawal);
}
