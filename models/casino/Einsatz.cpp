#include "models/casino/Einsatz.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A whole number with blanks around it and an optional sign; very long numbers saturate,
// since they are out of range anyway.
std::optional<long long> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit))
        return std::nullopt;
    constexpr long long kSaturated = 1'000'000'000'000;
    long long value = 0;
    for (char c : text)
        value = std::min(kSaturated, value * 10 + (c - '0'));
    return negative ? -value : value;
}

} // namespace

namespace kasino {

int BookableNet(long long net) {
    return static_cast<int>(std::clamp<long long>(net, -INT_MAX, INT_MAX));
}

std::string NetResultText(const CKontorixDoc& doc, long long net) {
    if (net >= 0)
        return doc.LoadText(109) + " " + doc.FormatMoney(net);
    return doc.LoadText(111) + " " + doc.FormatMoney(-net);
}

} // namespace kasino

CEinsatz::CEinsatz(CKontorixDoc& doc) : m_doc(doc) {
    m_doc.helpContext = kHelpContext;
}

CEinsatz::~CEinsatz() {
    m_doc.helpContext = 0;
}

CEinsatzPruefung CEinsatz::Check(std::string_view entered) const {
    CEinsatzPruefung result;
    const auto value = ParseWholeNumber(entered);
    if (!value) {
        result.fault = EEinsatzFehler::NotAnInteger;
        result.message = "Geben Sie bitte eine ganze Zahl ein.";
        return result;
    }
    if (*value < kMinStake || *value > kMaxStake) {
        result.fault = EEinsatzFehler::OutOfRange;
        result.message = "Geben Sie bitte eine ganze Zahl zwischen " + std::to_string(kMinStake) +
                         " und " + std::to_string(kMaxStake) + " ein.";
        return result;
    }
    // Cash and credit limit are added in 64 bits: a rich player must not wrap around.
    const CSpieler& p = m_doc.Current();
    const long long funds = p.Funds();
    if (m_doc.stakeLimitedToCash && funds < *value) {
        result.fault = EEinsatzFehler::MoreThanFunds;
        result.messageOffset = kMoreThanFundsText;
        result.message = m_doc.LoadText(kMoreThanFundsText);
        return result;
    }
    result.stake = static_cast<int>(*value);
    return result;
}
