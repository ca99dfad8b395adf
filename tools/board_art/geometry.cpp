/*
 * Turns a board layout and a field index into the pixel rectangles the board picture is built
 * from: each field's corner point, the square it covers, the owner strip on its inner side, the
 * level strip on its outer side, and the free middle of the board. FieldCorner is the base of
 * every other function here. Index 0 is the bottom-right corner, and indices run leftwards along
 * the bottom, up the left side, rightwards along the top and down the right side, so 0, 10, 20 and
 * 30 are the corners.
 */
#include "geometry.h"

namespace {

// The view's rectangles are given as left, top, right, bottom with right and bottom excluded.
QRect FromEdges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

bool IsCornerField(int index) {
    return index % 10 == 0;
}

QPoint FieldCorner(const BoardLayout& layout, int index) {
    // Example on kLargeBoard: index 3 lies in the bottom row at x = c(7) = 18 + 56 * 7 = 410 and y
    // = c(10) = 578.
    const auto c = [&layout](int k) { return layout.Coordinate(k); };
    if (index <= 10) {
        return {c(10 - index), c(10)};
    }
    if (index <= 20) {
        return {c(0), c(20 - index)};
    }
    if (index <= 30) {
        return {c(index - 20), c(0)};
    }
    return {c(10), c(index - 30)};
}

QRect FieldSquare(const BoardLayout& layout, int index) {
    return QRect(FieldCorner(layout, index), QSize(layout.field + 1, layout.field + 1));
}

QRect OwnerStrip(const BoardLayout& layout, int index) {
    const QPoint p = FieldCorner(layout, index);
    const int x = p.x(), y = p.y(), l = layout.field, t = layout.ownerStrip;
    if (IsCornerField(index)) {
        // Corner fields get an empty rectangle, so callers can fill it without a special case.
        return {};
    }
    if (index < 10) {
        return FromEdges(x, y - t - 2, x + l + 1, y - 1);
    }
    if (index < 20) {
        // The fields next to a corner are trimmed so their strip stops short of the neighbouring
        // row's strips. On kLargeBoard, index 11 has its corner at (18, 522), so its strip ends
        // before 522 + 54 - 16 - 1 = 559. The bottom row's strips start at 578 - 16 - 2 = 560,
        // which leaves row 559 free between them.
        const int top = index == 19 ? y + t + 2 : y;
        const int bottom = index == 11 ? y + l - t - 1 : y + l + 1;
        return FromEdges(x + l + 2, top, x + l + t + 3, bottom);
    }
    if (index < 30) {
        return FromEdges(x, y + l + 2, x + l + 1, y + l + t + 3);
    }
    const int top = index == 31 ? y + t + 2 : y;
    const int bottom = index == 39 ? y + l - t - 1 : y + l + 1;
    return FromEdges(x - t - 2, top, x - 1, bottom);
}

QRect LevelStrip(const BoardLayout& layout, int index) {
    const QPoint p = FieldCorner(layout, index);
    const int x = p.x(), y = p.y(), l = layout.field, u = layout.levelStrip;
    if (IsCornerField(index)) {
        return {};
    }
    if (index < 10) {
        return FromEdges(x, y + l + 2, x + l + 1, y + l + u + 3);
    }
    if (index < 20) {
        return FromEdges(x - u - 2, y, x - 1, y + l + 1);
    }
    if (index < 30) {
        return FromEdges(x, y - u - 2, x + l + 1, y - 1);
    }
    return FromEdges(x + l + 2, y, x + l + u + 3, y + l + 1);
}

QRect BoardMiddle(const BoardLayout& layout) {
    // On kLargeBoard, inner = 18 + 54 + 16 + 4 = 92, which is one pixel past the top row's owner
    // strips that end before 91. Outer = 578 - 16 - 3 = 559, one pixel short of the bottom strips
    // at 560.
    const int inner = layout.Coordinate(0) + layout.field + layout.ownerStrip + 4;
    const int outer = layout.Coordinate(10) - layout.ownerStrip - 3;
    return FromEdges(inner, inner, outer, outer);
}
