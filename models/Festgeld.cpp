/*
 * Checks, previews and books the current player's payments into the fixed deposit and withdrawals
 * from it. Preview and Book both go through Check, so the same range, deposit and cash rules
 * decide what is shown and what is booked. BookDeposit then moves the money.
 */
#include "models/Festgeld.h"

#include "core/Texte.h"
#include "core/texts/Festgeld.h"
#include "core/texts/Kauf.h"
#include "core/texts/Versicherung.h"
#include "models/Zahleingabe.h"

#include <cstdint>

namespace {

bool InRange(long long amount) {
    // Amounts must fit a non-negative int, so the later casts to int keep their value.
    return amount >= 0 && amount <= INT32_MAX;
}

} // namespace

CMeldung DepositMenuRefusal(const CKontorixDoc& doc) {
    return doc.depositsOn ? CMeldung{} : TableMessage(doc, kOffsetFunctionSwitchedOff);
}

std::string CFestgeld::BalanceText() const {
    return m_doc.FormatMoney(m_doc.Current().fixedDeposit);
}

CZahleingabe CFestgeld::ReadAmount(std::string_view text) const {
    return ReadNumberEntry(text, 0, INT32_MAX, m_doc.languageBase);
}

CFestgeldvorschau CFestgeld::Preview(std::string_view payInText,
                                     std::string_view withdrawalText) const {
    const CZahleingabe payIn = ReadAmount(payInText);
    const CZahleingabe withdrawal = ReadAmount(withdrawalText);
    // An unreadable or refused entry in either field gives an empty preview.
    if (!payIn.value || !withdrawal.value || Check(*payIn.value, *withdrawal.value).refusal)
        return {};
    const CSpieler& p = m_doc.Current();
    const int fee = WithdrawalFee(m_doc, *withdrawal.value);
    return {m_doc.FormatMoney(fee),
            m_doc.FormatMoney(1LL * p.fixedDeposit + *payIn.value - *withdrawal.value),
            m_doc.FormatMoney(1LL * p.cash - *payIn.value + *withdrawal.value - fee)};
}

CFestgeldpruefung CFestgeld::Check(long long payIn, long long withdrawal) const {
    if (!InRange(payIn) || !InRange(withdrawal))
        return {FixedMessage(NumberRangeMessage(0, INT32_MAX, m_doc.languageBase)), 0, {}};
    const CSpieler& p = m_doc.Current();
    // The withdrawal is measured against the deposit as it stands, before any payment-in.
    if (withdrawal > p.fixedDeposit)
        return {TableMessage(m_doc, kOffsetWithdrawalAboveDeposit), 0, {}};
    // A pay-in of 0 passes even when cash is negative.
    if (payIn > 0 && payIn > p.cash)
        return {TableMessage(m_doc, kOffsetPayInAboveCash), 0, {}};
    CFestgeldpruefung result;
    // No fee is charged while the player stands on the price-rise field, and none without a
    // withdrawal.
    if (withdrawal > 0 && p.position != feld::kPriceRise) {
        result.fee = WithdrawalFee(m_doc, static_cast<int>(withdrawal));
        result.feeQuestion =
            FillIn(m_doc.LoadText(kOffsetDepositFeeQuestion), {m_doc.FormatMoney(result.fee)});
    }
    return result;
}

bool CFestgeld::Book(long long payIn, long long withdrawal) {
    if (Check(payIn, withdrawal).refusal)
        return false;
    // Check has already confined both amounts to 0..INT32_MAX, so the int casts keep their values.
    return BookDeposit(m_doc, static_cast<int>(payIn), static_cast<int>(withdrawal));
}
