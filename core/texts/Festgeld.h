#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Fixed deposits.
inline constexpr int kOffsetWithdrawalAboveDeposit = 97;
inline constexpr int kOffsetPayInAboveCash = 98;
inline constexpr int kOffsetDepositRaised = 99;
inline constexpr int kOffsetDepositLowered = 100;
inline constexpr int kOffsetDepositButton = 212;
inline constexpr int kOffsetDepositTitle = 247;
inline constexpr int kOffsetDepositBalance = 248;
inline constexpr int kOffsetTransaction = 249;
inline constexpr int kOffsetPayInLabel = 250;
inline constexpr int kOffsetWithdrawLabel = 251;
inline constexpr int kOffsetAfterTransaction = 401;
inline constexpr int kOffsetWithdrawalFeeLabel = 402;
inline constexpr int kOffsetNewDepositLabel = 403;
inline constexpr int kOffsetNewCashLabel = 404;
