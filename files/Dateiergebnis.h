#pragma once

// What reading or writing one of the game's files came to. A failure carries the offset of
// the game's text that tells the player about it; 0 when the game has no words for it.
struct CDateiErgebnis {
    bool ok = true;
    int message = 0;

    static CDateiErgebnis Done() { return {}; }
    static CDateiErgebnis Failed(int messageOffset) { return {false, messageOffset}; }
    explicit operator bool() const { return ok; }
};
