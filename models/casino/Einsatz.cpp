#include "models/casino/Einsatz.h"

#include "models/Zahleingabe.h"

#include <algorithm>
#include <climits>

namespace kasino {

int BookableNet(long long net) {
    return static_cast<int>(std::clamp<long long>(net, -INT_MAX, INT_MAX));
}

std::string NetResultText(const CKontorixDoc& doc, long long net) {
    if (net >= 0)
        return doc.LoadText(kOffsetWon) + " " + doc.FormatMoney(net);
    return doc.LoadText(kOffsetLost) + " " + doc.FormatMoney(-net);
}

} // namespace kasino

CEinsatz::CEinsatz(CKontorixDoc& doc) : m_doc(doc), m_help(doc, kHelpContext) {}

CEinsatzPruefung CEinsatz::Check(std::string_view entered) const {
    CEinsatzPruefung result;
    const CZahleingabe number = ReadNumberEntry(entered, kMinStake, kMaxStake);
    if (!number.value) {
        result.fault =
            number.outOfRange ? EEinsatzFehler::OutOfRange : EEinsatzFehler::NotAnInteger;
        result.message = number.message;
        return result;
    }
    // Cash and credit limit are added in 64 bits: a rich player must not wrap around.
    const CSpieler& p = m_doc.Current();
    const long long funds = p.Funds();
    if (m_doc.stakeLimitedToCash && funds < *number.value) {
        result.fault = EEinsatzFehler::MoreThanFunds;
        result.messageOffset = kOffsetStakeAboveMoney;
        result.message = m_doc.LoadText(kOffsetStakeAboveMoney);
        return result;
    }
    result.stake = *number.value;
    return result;
}
