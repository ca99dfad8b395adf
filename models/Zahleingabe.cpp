#include "models/Zahleingabe.h"

#include "core/Textnummern.h"

#include <cctype>
#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Filled(std::string text, std::string_view mark, const std::string& value) {
    if (const auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

} // namespace

std::string NumberRangeMessage(int min, int max, int languageBase) {
    return Filled(
        Filled(LoadText(languageBase, kOffsetEnterNumberBetween), "%1", std::to_string(min)), "%2",
        std::to_string(max));
}

std::string NumberMessage(int languageBase) {
    return LoadText(languageBase, kOffsetEnterNumber);
}

std::string TextLengthMessage(int maxLength, int languageBase) {
    return Filled(LoadText(languageBase, kOffsetEnterAtMostCharacters), "%1",
                  std::to_string(maxLength));
}

CZahleingabe ReadNumberEntry(std::string_view text, int min, int max, int languageBase) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return {std::nullopt, NumberMessage(languageBase)};
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (end != text.data() + text.size())
        return {std::nullopt, NumberMessage(languageBase)};
    // Digits too many for any range are simply out of range.
    if (error == std::errc::result_out_of_range)
        return {std::nullopt, NumberRangeMessage(min, max, languageBase), true};
    const long long value = negative ? -magnitude : magnitude;
    if (value < min || value > max)
        return {std::nullopt, NumberRangeMessage(min, max, languageBase), true};
    return {static_cast<int>(value), {}};
}
