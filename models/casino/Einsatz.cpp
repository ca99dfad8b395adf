/*
 * Holds the helpers shared by the casino games and the logic of the stake dialog. The kasino
 * functions clamp and format net results held in 64 bits. CEinsatz::Check parses the stake within
 * kMinStake..kMaxStake and, when stakeLimitedToCash is set, compares it with the current player's
 * funds. MostPerRoundText previews the stake times kMostStakes.
 */
#include "models/casino/Einsatz.h"

#include "core/texts/Kasino.h"
#include "models/Zahleingabe.h"

#include <algorithm>
#include <climits>

namespace kasino {

int BookableNet(long long net) {
    // Clamps to ±INT_MAX rather than INT_MIN so the result can be negated; e.g. a net of
    // -3000000000 books as -2147483647.
    return static_cast<int>(std::clamp<long long>(net, -INT_MAX, INT_MAX));
}

std::string NetResultText(const CKontorixDoc& doc, long long net) {
    if (net >= 0)
        return doc.LoadText(kOffsetWon) + " " + doc.FormatMoney(net);
    // The sign goes into the label, so the amount is printed positive.
    return doc.LoadText(kOffsetLost) + " " + doc.FormatMoney(-net);
}

std::string StakesText(const CKontorixDoc& doc, int stakes, int stake) {
    // Computed in 64 bits so the product of two ints cannot overflow.
    const long long amount = static_cast<long long>(stakes) * stake;
    if (amount > 0)
        return "+" + doc.FormatMoney(amount);
    if (amount < 0)
        return "-" + doc.FormatMoney(-amount);
    return doc.FormatMoney(0);
}

} // namespace kasino

CEinsatz::CEinsatz(CKontorixDoc& doc) : m_doc(doc), m_help(doc, kHelpContext) {}

CEinsatzPruefung CEinsatz::Check(std::string_view entered) const {
    CEinsatzPruefung result;
    const CZahleingabe number = ReadNumberEntry(entered, kMinStake, kMaxStake, m_doc.languageBase);
    if (!number.value) {
        // The parser's outOfRange flag tells a number outside 100..99999 apart from text that is
        // no number.
        result.fault =
            number.outOfRange ? EEinsatzFehler::OutOfRange : EEinsatzFehler::NotAnInteger;
        result.message = number.message;
        return result;
    }
    // Cash and credit limit are added in 64 bits: a rich player must not wrap around.
    const CSpieler& p = m_doc.Current();
    const long long funds = m_doc.Funds(p.index);
    // Funds are compared only when the document's rule asks for it; e.g. funds of 500 refuse a
    // stake of 600.
    if (m_doc.stakeLimitedToCash && funds < *number.value) {
        result.fault = EEinsatzFehler::MoreThanFunds;
        result.messageOffset = kOffsetStakeAboveMoney;
        result.message = m_doc.LoadText(kOffsetStakeAboveMoney);
        return result;
    }
    result.stake = *number.value;
    return result;
}

std::string CEinsatz::MostPerRoundText(std::string_view entered) const {
    const CZahleingabe number = ReadNumberEntry(entered, kMinStake, kMaxStake, m_doc.languageBase);
    if (!number.value)
        return {};
    // In 64 bits; e.g. a stake of 99999 shows 299997.
    return m_doc.FormatMoney(static_cast<long long>(kasino::kMostStakes) * *number.value);
}

std::string CEinsatz::FundsText() const {
    return m_doc.FormatMoney(m_doc.Funds(m_doc.current));
}
