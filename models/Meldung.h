#pragma once

#include "core/KontorixDoc.h"

#include <string>

// What a dialog's rule tells the player: a text of the game's table by its offset, or a fixed
// text that is in no table (offset 0). Empty when there is nothing to tell.
struct CMeldung {
    int offset = 0;
    std::string text;

    explicit operator bool() const { return offset != 0 || !text.empty(); }
};

inline CMeldung TableMessage(const CKontorixDoc& doc, int offset) {
    return {offset, doc.LoadText(offset)};
}

inline CMeldung FixedMessage(std::string text) {
    return {0, std::move(text)};
}

// The outcome of an action a dialog asks for: whether the game changed, and what to tell.
struct CErgebnis {
    bool done = false;
    CMeldung message;
};
