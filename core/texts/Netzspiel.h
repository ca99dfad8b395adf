#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// The network game. Why a message or a join is refused: this offset plus the reason's number.
inline constexpr int kOffsetRefusalFirst = 1600;
