/*
 * Looks up the game's texts by offset for German or English, with English built as German plus
 * English overrides. On top of that sit helpers for writing money, rounding, choosing the language
 * from a locale name, filling %1..%9 marks into notices, and checking that a string is UTF-8.
 */
#include "core/Texte.h"

#include "core/texts/Brett.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>
#include <unordered_map>

namespace {

struct CTextEintrag {
    int offset;
    const char* text;
};

constexpr CTextEintrag kGermanTexts[] = {
#include "res/strings_de.inc"
};

constexpr CTextEintrag kEnglishTexts[] = {
#include "res/strings_en.inc"
};

using CTextTable = std::unordered_map<int, std::string>;

// Later entries overwrite earlier ones, so an override wins, and so does the last of any
// duplicates.
CTextTable BuildTable(std::span<const CTextEintrag> base, std::span<const CTextEintrag> overrides) {
    CTextTable table;
    for (const auto& e : base)
        table[e.offset] = e.text;
    for (const auto& e : overrides)
        table[e.offset] = e.text;
    return table;
}

const CTextTable& Table(int languageBase) {
    // Each table is built once, on first use.
    static const CTextTable german = BuildTable(kGermanTexts, {});
    static const CTextTable english = BuildTable(kGermanTexts, kEnglishTexts);
    // Any language base other than kGerman gets the English table.
    return languageBase == kGerman ? german : english;
}

} // namespace

const std::string& LoadText(int languageBase, int offset) {
    // A missing offset returns this static empty string, so the returned reference never dangles.
    static const std::string empty;
    const auto& table = Table(languageBase);
    auto it = table.find(offset);
    return it == table.end() ? empty : it->second;
}

std::string FormatMoney(int languageBase, long long amount) {
    const std::string& currency = LoadText(languageBase, kOffsetCurrency);
    if (languageBase == kGerman)
        return std::to_string(amount) + " " + currency;
    return currency + std::to_string(amount);
}

int RoundHalfUp(double x) {
    // Halves go up toward plus infinity. 2.5 gives 3, and -2.5 has floor -3 and a difference of
    // 0.5, so it gives -2.
    const double floor = std::floor(x);
    return static_cast<int>(x - floor >= 0.5 ? floor + 1 : floor);
}

int LanguageBaseFromLocale(const std::string& localeName) {
    std::string lower = localeName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A name starting with "deu" is German.
    if (lower.rfind("deu", 0) == 0)
        return kGerman;
    // A name starting with "de" is German only if it ends there or a non-letter follows. "de_DE"
    // is German, while "dev" is English.
    const bool german = lower.rfind("de", 0) == 0 &&
                        (lower.size() == 2 || !std::isalpha(static_cast<unsigned char>(lower[2])));
    return german ? kGerman : kEnglish;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    // Copied in runs between the marks: notices are filled in on many turns.
    size_t i = 0;
    while (i < text.size()) {
        // When no mark is left, find gives npos, and min turns that into the end, so the rest is
        // copied.
        const size_t percent = std::min(text.find('%', i), text.size());
        out.append(text.substr(i, percent - i));
        if (percent == text.size())
            break;
        const bool mark =
            percent + 1 < text.size() && text[percent + 1] >= '1' && text[percent + 1] <= '9';
        // A % without a digit 1..9 after it, as in "50%", is kept as it stands.
        if (!mark) {
            out += '%';
            i = percent + 1;
            continue;
        }
        // %1 takes the first value. A mark with no value to match is dropped.
        const size_t n = static_cast<size_t>(text[percent + 1] - '1');
        if (n < values.size())
            out += *(values.begin() + n);
        i = percent + 2;
    }
    return out;
}

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        if (c < 0x80)
            extra = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // A sequence cut short by the end fails. For example, a lone C3 byte gives i + 1 >= 1.
        if (extra > 0 && i + extra >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}
