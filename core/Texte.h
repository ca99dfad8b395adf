#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The game's texts by offset. Both tables use the same offsets; the English table
// holds the German text wherever it has no text of its own.

inline constexpr int kGerman = 1000;
inline constexpr int kEnglish = 3000;

// The text number languageBase + offset; empty for an offset neither table knows.
const std::string& LoadText(int languageBase, int offset);

// "1500 Taler" in German, "W$1500" in English.
std::string FormatMoney(int languageBase, long long amount);

// The next integer above when the fraction is at least one half, else the floor.
int RoundHalfUp(double x);

// German system locales ("de", "de_DE.UTF-8", "DEU") give the German base, all others English.
int LanguageBaseFromLocale(const std::string& localeName);

// The text with %1, %2, ... %9 replaced by the values, in one pass: a mark inside a value (a
// player may be called "%2") stays as it is. A mark without a value is left out.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

// Whether the bytes are UTF-8: whole sequences of one to four bytes.
bool IsValidUtf8(std::string_view s);
