#pragma once

#include <string>
#include <utility>

// What reading or writing one of the game's files came to. A failure carries the offset of
// the game's text that tells the player about it (0 when the game has no words for it) and,
// for standard error, the reason in plain English: which line, which value, which limit.
struct CDateiErgebnis {
    bool ok = true;
    int message = 0;
    std::string reason;

    static CDateiErgebnis Done() { return {}; }
    static CDateiErgebnis Failed(int messageOffset, std::string why = {}) {
        return {false, messageOffset, std::move(why)};
    }
    explicit operator bool() const { return ok; }
};
