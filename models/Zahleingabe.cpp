/*
 * Reads a typed whole number against a range and builds, in the game's language, the messages for
 * wrong number and text entries. ReadNumberEntry returns either the value or the message to show.
 */
#include "models/Zahleingabe.h"

#include "core/Texte.h"
#include "core/texts/Einstellungen.h"

#include <cctype>
#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
    // The cast to unsigned char keeps isspace defined for bytes above 127.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string NumberRangeMessage(int min, int max, int languageBase) {
    return FillIn(LoadText(languageBase, kOffsetEnterNumberBetween),
                  {std::to_string(min), std::to_string(max)});
}

std::string NumberMessage(int languageBase) {
    return LoadText(languageBase, kOffsetEnterNumber);
}

std::string TextLengthMessage(int maxLength, int languageBase) {
    return FillIn(LoadText(languageBase, kOffsetEnterAtMostCharacters),
                  {std::to_string(maxLength)});
}

CZahleingabe ReadNumberEntry(std::string_view text, int min, int max, int languageBase) {
    text = Trim(text);
    bool negative = false;
    // At most one sign is taken. The next character must be a digit, which also rejects a second
    // sign that from_chars would otherwise accept.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return {std::nullopt, NumberMessage(languageBase)};
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Anything after the digits, as in "12a", makes the entry not a number. from_chars still
    // consumes every digit of a value too large for it, so such an entry passes this test and gets
    // the range message instead.
    if (end != text.data() + text.size())
        return {std::nullopt, NumberMessage(languageBase)};
    // Digits too many for any range are simply out of range.
    if (error == std::errc::result_out_of_range)
        return {std::nullopt, NumberRangeMessage(min, max, languageBase), true};
    // Negating cannot overflow, since the magnitude is at most the long long maximum. Example: "
    // -12 " with min 0 and max 100 trims to "-12", reads 12, and fails because -12 < 0.
    const long long value = negative ? -magnitude : magnitude;
    if (value < min || value > max)
        return {std::nullopt, NumberRangeMessage(min, max, languageBase), true};
    // The cast is exact because the value lies within [min, max], which are ints.
    return {static_cast<int>(value), {}};
}
