#pragma once

#include "core/Texte.h"

#include <optional>
#include <string>
#include <string_view>

// A whole number typed into a dialog's number field, checked the way the dialogs have always
// checked them: blanks around it and a sign are allowed, nothing else.
struct CZahleingabe {
    std::optional<int> value;
    std::string message;     // the field's complaint when value is empty
    bool outOfRange = false; // a whole number, but outside min..max
};

// The complaint is in the language of languageBase.
CZahleingabe ReadNumberEntry(std::string_view text, int min, int max, int languageBase);

// "Geben Sie bitte eine ganze Zahl zwischen 1 und 2147483647 ein."
std::string NumberRangeMessage(int min, int max, int languageBase);
// "Geben Sie bitte eine ganze Zahl ein."
std::string NumberMessage(int languageBase = kGerman);
// "Geben Sie bitte nicht mehr als 255 Zeichen ein."
std::string TextLengthMessage(int maxLength, int languageBase = kGerman);
