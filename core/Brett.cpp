/*
 * Computes board rectangles from each field's origin and size in the chosen layout, shifted by
 * kBoardOrigin. These are the field's square, an owner strip and a level strip on opposite sides
 * of it, and a point's hit test against the squares. The side is chosen by field number: below 10,
 * 10 to 19, 20 to 29, and the rest. Multiples of ten are corners and get no strips.
 */
#include "core/Brett.h"

#include "core/Layout.h"

namespace {

struct CStreifenMasse {
    int x;
    int y;
    int size;
};

CStreifenMasse Measures(int field, bool largeLayout) {
    const CPoint origin = FieldOrigin(field, largeLayout);
    return {origin.x, origin.y, FieldSize(largeLayout)};
}

CRect Shifted(CRect r) {
    return {r.left + kBoardOrigin.x, r.top + kBoardOrigin.y, r.right + kBoardOrigin.x,
            r.bottom + kBoardOrigin.y};
}

// Fields at multiples of ten are the board's corners.
bool IsCorner(int field) {
    return field % 10 == 0;
}

} // namespace

CRect FieldRect(int field, bool largeLayout) {
    if (!IsValidField(field))
        return {};
    const auto [x, y, size] = Measures(field, largeLayout);
    return Shifted({x, y, x + size, y + size});
}

// The strips next to a corner are shortened so that they meet the strips of the other side.
std::optional<CRect> OwnerStripRect(int field, bool largeLayout) {
    if (!IsValidField(field) || IsCorner(field))
        return std::nullopt;
    const auto [x, y, L] = Measures(field, largeLayout);
    const int T = Layout(largeLayout).ownerStrip;
    // Each strip lies 2 pixels off the square, with inclusive bounds spanning its length plus one.
    if (field < 10)
        return Shifted({x, y - T - 2, x + L + 1, y - 1});
    if (field < 20) {
        // Fields 19 and 11, and below 31 and 39, are shortened by T + 2 at the end that touches a
        // corner, where the neighbouring side's strip runs.
        const int top = field == 19 ? y + T + 2 : y;
        const int bottom = field == 11 ? y + L - T - 1 : y + L + 1;
        return Shifted({x + L + 2, top, x + L + T + 3, bottom});
    }
    if (field < 30)
        return Shifted({x, y + L + 2, x + L + 1, y + L + T + 3});
    const int top = field == 31 ? y + T + 2 : y;
    const int bottom = field == 39 ? y + L - T - 1 : y + L + 1;
    return Shifted({x - T - 2, top, x - 1, bottom});
}

std::optional<CRect> LevelStripRect(int field, bool largeLayout) {
    if (!IsValidField(field) || IsCorner(field))
        return std::nullopt;
    const auto [x, y, L] = Measures(field, largeLayout);
    const int U = Layout(largeLayout).levelStrip;
    if (field < 10)
        return Shifted({x, y + L + 2, x + L + 1, y + L + U + 3});
    if (field < 20)
        return Shifted({x - U - 2, y, x - 1, y + L + 1});
    if (field < 30)
        return Shifted({x, y - U - 2, x + L + 1, y - 1});
    return Shifted({x + L + 2, y, x + L + U + 3, y + L + 1});
}

// Squares are tried in field order with inclusive bounds, so on an edge shared by two squares the
// lower field number wins.
std::optional<int> FieldAt(int x, int y, bool largeLayout) {
    for (int field = 0; field < kFieldCount; ++field)
        if (FieldRect(field, largeLayout).Contains(x, y))
            return field;
    return std::nullopt;
}
