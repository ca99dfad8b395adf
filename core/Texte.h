#pragma once

#include <string>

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
