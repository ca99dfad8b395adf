/*
 * Gives the window, panel and board geometry of the large and the small layout, and turns a field
 * index or a player's home into pixel corners. FieldOrigin walks the 40 fields around four sides
 * of the board. PieceCorner builds on it to place a piece, and BoardPictureFor with
 * IsShippedBoardPicture names the board pictures of each pattern and layout.
 */
#include "core/Layout.h"

namespace {

constexpr CLayout kLarge = {
    1024,
    768,
    54,
    16,
    14,
    55,
    700,
    {5, 105, 205, 305},
    {{{700, 35}, {700, 135}, {700, 235}, {700, 335}}},
    90,
    {670, 5, 1000, 500},
    {800, 600},
    "Brett10.bmp",
};

constexpr CLayout kSmall = {
    800,
    600,
    37,
    8,
    8,
    38,
    500,
    {5, 80, 155, 230},
    {{{500, 35}, {500, 110}, {500, 185}, {500, 260}}},
    70,
    {470, 5, 800, 400},
    {580, 410},
    "Brett1.bmp",
};

} // namespace

const CLayout& Layout(bool largeLayout) {
    return largeLayout ? kLarge : kSmall;
}

int FieldSize(bool largeLayout) {
    return largeLayout ? 54 : 37;
}

CPoint FieldOrigin(int index, bool largeLayout) {
    // c(k) is the k-th step along a side. In the large layout c(0) is 578 and c(10) is 18.
    auto c = [largeLayout](int k) { return largeLayout ? 578 - 56 * k : 402 - 39 * k; };
    // Fields 0..10 run along the row at c(0). Fields 11..20, 21..30 and 31..39 take the next sides
    // in turn. For example, large field 15 gives {c(10), c(5)} = {18, 298}.
    if (index <= 10)
        return {c(index), c(0)};
    if (index <= 20)
        return {c(10), c(index - 10)};
    if (index <= 30)
        return {c(30 - index), c(10)};
    return {c(0), c(40 - index)};
}

CPoint PieceCorner(int player, int position, bool largeLayout) {
    if (IsValidField(position)) {
        const CPoint field = FieldOrigin(position, largeLayout);
        // FieldOrigin is relative to the board picture, so the board's offset in the window is
        // added.
        return {field.x + kBoardOrigin.x, field.y + kBoardOrigin.y};
    }
    // A player who is off the board, or an invalid one, is placed at that player's home, or at {0,
    // 0}.
    return IsValidPlayer(player) ? Layout(largeLayout).homes[player] : CPoint{};
}

const char* BoardPictureFor(int pattern, bool largeLayout) {
    static constexpr std::array<std::array<const char*, 2>, kBoardPatternCount> kFiles = {{
        {"Brett1.bmp", "Brett2.bmp"},
        {"Brett3.bmp", "Brett4.bmp"},
        {"Brett5.bmp", "Brett6.bmp"},
        {"Brett7.bmp", "Brett8.bmp"},
        {"Brett9.bmp", "Brett10.bmp"},
    }};
    if (pattern < 1 || pattern > kBoardPatternCount)
        return nullptr;
    // The second column holds the large layout's picture.
    return kFiles[pattern - 1][largeLayout ? 1 : 0];
}

bool IsShippedBoardPicture(std::string_view name) {
    // All ten pictures are compared; a valid pattern never yields null here.
    for (int pattern = 1; pattern <= kBoardPatternCount; ++pattern)
        for (const bool large : {false, true})
            if (name == BoardPictureFor(pattern, large))
                return true;
    return false;
}
