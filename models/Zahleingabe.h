#pragma once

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

CZahleingabe ReadNumberEntry(std::string_view text, int min, int max);

// "Geben Sie bitte eine ganze Zahl zwischen 1 und 2147483647 ein."
std::string NumberRangeMessage(int min, int max);
// "Geben Sie bitte eine ganze Zahl ein."
std::string NumberMessage();
