#pragma once

#include "core/Katalog.h"

#include <array>
#include <string_view>

// A point in the layout's logical pixels.
struct CPoint {
    int x;
    int y;
};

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
    std::array<CPoint, kPlayerCount> homes;
    int separatorBelowRow;
    struct {
        int left, top, right, bottom;
    } panel;
    CPoint rollButton;
    const char* defaultBoardPicture;
};

inline constexpr CPoint kBoardOrigin = {5, 5};

const CLayout& Layout(bool largeLayout);

// Top-left corner of a field on the board picture, in the large (54 px) or small (37 px) layout.
CPoint FieldOrigin(int index, bool largeLayout);
int FieldSize(bool largeLayout);
// Top-left corner of a lone piece: on its field (position 0..39), else at the player's home.
// The saved game records this point.
CPoint PieceCorner(int player, int position, bool largeLayout);

inline constexpr int kBoardPatternCount = 5;
// The board picture of a board pattern (1..kBoardPatternCount) in the layout; null for any
// other pattern.
const char* BoardPictureFor(int pattern, bool largeLayout);
// Whether the name is one of the board pictures the game comes with. They carry the field
// names, so each language has its own.
bool IsShippedBoardPicture(std::string_view name);
