#pragma once

#include <QPoint>
#include <QRect>

// Board geometry of one layout in board-picture pixels: the picture is drawn at the board
// origin, so these are the view's coordinates without that offset.
struct BoardLayout {
    int first; // corner of the first row and column
    int step;  // distance between neighbouring fields
    int field; // field size L; a field window covers L + 1 pixels
    int ownerStrip;
    int levelStrip;

    int Coordinate(int k) const { return first + step * k; }
    // The level strips on the outer side end one pixel short of the picture's edge,
    // mirroring the margin left of the top and left strips.
    int PictureSize() const { return 2 * first + 10 * step + field + 1; }
};

inline constexpr BoardLayout kLargeBoard{18, 56, 54, 16, 14};
inline constexpr BoardLayout kSmallBoard{12, 39, 37, 8, 8};

inline constexpr int kFieldCount = 40;

bool IsCornerField(int index);
QPoint FieldCorner(const BoardLayout& layout, int index);
// The square a field window covers.
QRect FieldSquare(const BoardLayout& layout, int index);
// The rectangles the view fills with the owner's and the level's colour; empty for corners.
QRect OwnerStrip(const BoardLayout& layout, int index);
QRect LevelStrip(const BoardLayout& layout, int index);
// The free middle of the board inside the ring of owner strips.
QRect BoardMiddle(const BoardLayout& layout);
