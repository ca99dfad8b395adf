#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Buying, selling and expanding shops.
inline constexpr int kOffsetCreditTooLow = 49;
inline constexpr int kOffsetSellQuestion = 50;
inline constexpr int kOffsetOnlyEmptyShops = 51;
inline constexpr int kOffsetNotAShop = 52;
inline constexpr int kOffsetExpandOnlyOwned = 53;
inline constexpr int kOffsetExpandOnlyWholeChain = 54;
inline constexpr int kOffsetPurchaseCosts = 60;
inline constexpr int kOffsetSaleBrings = 61;
inline constexpr int kOffsetDeedTitle = 279;
inline constexpr int kOffsetBuy = 287;
inline constexpr int kOffsetDoNotBuy = 288;
inline constexpr int kOffsetPartlyExpandedChain = 365;
// Notices and questions filled in with %1, %2, %3 (FillIn).
inline constexpr int kOffsetPriceRiseNotice = 366;           // %1 the player
inline constexpr int kOffsetComputerTakesOutInsurance = 367; // player, disaster, chain
inline constexpr int kOffsetComputerCancelsInsurance = 368;  // player, disaster, chain
inline constexpr int kOffsetWarningsQuestion = 369;          // %1 the price
inline constexpr int kOffsetDepositFeeQuestion = 370;        // %1 the fee
inline constexpr int kOffsetIBuy = 201;
inline constexpr int kOffsetYourFinances = 202;
inline constexpr int kOffsetCashShort = 203;
inline constexpr int kOffsetCreditShort = 204;
inline constexpr int kOffsetISell = 205;
inline constexpr int kOffsetExpansionTitle = 206;
