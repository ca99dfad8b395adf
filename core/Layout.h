#pragma once

#include "core/Katalog.h"

#include <array>
#include <string_view>

// Where the board, the panel and the pieces sit in the large and the small layout.
struct CLayout {
    int windowWidth;
    int windowHeight;
    int fieldSize;
    int ownerStrip;
    int levelStrip;
    int pieceSize;
    int panelX;
    std::array<int, kPlayerCount> panelRowY;
    std::array<CPunkt, kPlayerCount> homes;
    int separatorBelowRow;
    struct {
        int left, top, right, bottom;
    } panel;
    CPunkt rollButton;
    const char* defaultBoardPicture;
};

inline constexpr CPunkt kBoardOrigin = {5, 5};
// A piece on a field stands this far right of and below the field's top-left corner.
inline constexpr int kPieceInset = 5;

const CLayout& Layout(bool largeLayout);

inline constexpr int kBoardPatternCount = 5;
// The board picture of a board pattern (1..kBoardPatternCount) in the layout; null for any
// other pattern.
const char* BoardPictureFor(int pattern, bool largeLayout);
// Whether the name is one of the board pictures the game comes with. They carry the field
// names, so each language has its own.
bool IsShippedBoardPicture(std::string_view name);
