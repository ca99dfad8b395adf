#pragma once

struct CFarbe {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const CFarbe&) const = default;
};

// The game's own colours, or colours that stay apart for players who see colours differently
// (protanopia, deuteranopia, tritanopia); the safe ones also add a letter or pattern wherever
// colour alone tells players or chains apart.
enum class EPalette { Game, ColourBlindSafe };

// Player 0..3's colour: pieces, owner strips and the panel's text.
CFarbe PlayerColour(EPalette palette, int player);
// Chain 1..11's colour on the board.
CFarbe ChainColour(EPalette palette, int chain);

// The panel behind the players' names in high contrast: a dark plate that every player's
// colour, lightened where needed, stands out from.
inline constexpr CFarbe kHighContrastPanel{0, 0, 0};
// The contrast that text needs to be read easily (the WCAG's level AA for normal text).
inline constexpr double kReadableContrast = 4.5;

// The colour the panel writes a player's name and amounts in.
CFarbe PanelTextColour(EPalette palette, bool highContrast, int player);
// Black or white, whichever stands out more from the colour: for letters and patterns drawn
// on a player's or a chain's colour.
CFarbe InkOn(CFarbe colour);
