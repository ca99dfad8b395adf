#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Setup mode: a position composed by hand.
inline constexpr int kOffsetShopGroup = 200; // "Geschäft", also in the expansion dialog
inline constexpr int kOffsetSetupTitle = 239;
inline constexpr int kOffsetLevelGroup = 241;
inline constexpr int kOffsetStagesUpToGoods = 242; // levels 2..5 by every stage they hold
inline constexpr int kOffsetPricesAndYields = 246;
inline constexpr int kOffsetPricesTitle = 290;
inline constexpr int kOffsetYield = 291;
inline constexpr int kOffsetPricesInTaler = 500;
