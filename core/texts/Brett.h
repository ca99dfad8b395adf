#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Names on the board.
inline constexpr int kOffsetFirstFieldName = 1; // field 0, the start field
inline constexpr int kOffsetNobody = 41;
inline constexpr int kOffsetCurrency = 42;
inline constexpr int kOffsetFirstLevelName = 43; // level 0, the empty shop
inline constexpr int kOffsetFirstDisasterName = 142;
inline constexpr int kOffsetFirstChainName = 167; // chain 1

constexpr int FieldNameOffset(int field) {
    return kOffsetFirstFieldName + field;
}
constexpr int LevelNameOffset(int level) {
    return kOffsetFirstLevelName + level;
}
constexpr int DisasterNameOffset(int kind) {
    return kOffsetFirstDisasterName + kind;
}
constexpr int ChainNameOffset(int chain) {
    return kOffsetFirstChainName + chain - 1;
}
