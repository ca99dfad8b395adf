#pragma once

#include "core/Katalog.h"

#include <optional>

// Where things are on the board, in the layout's logical pixels with the board origin added.

// Bounds included on all four sides, as the board's hit test counts them.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    bool operator==(const CRect&) const = default;
};

// The field's square on the board.
CRect FieldRect(int field, bool largeLayout);
// The strip on the inner side of an owned field; nothing for the corners.
std::optional<CRect> OwnerStripRect(int field, bool largeLayout);
// The strip on the outer side that shows the level or the trade mark; nothing for the corners.
std::optional<CRect> LevelStripRect(int field, bool largeLayout);
// The first field whose square holds the point; nothing off the fields.
std::optional<int> FieldAt(int x, int y, bool largeLayout);
