#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Trading.
inline constexpr int kOffsetMarkShopsFirst = 80;
inline constexpr int kOffsetMoreThanTwoPlayers = 81;
inline constexpr int kOffsetOnlyUnexpandedShops = 82;
inline constexpr int kOffsetProposerOffers = 83;
inline constexpr int kOffsetInReturnFrom = 84;
inline constexpr int kOffsetAgreeQuestion = 85;
inline constexpr int kOffsetOfferAboveMoney = 86;
inline constexpr int kOffsetPartnerCannotPay = 87;
inline constexpr int kOffsetOnlyOwnShopsMarked = 88;
inline constexpr int kOffsetTradeOnlyOnTurn = 89;
inline constexpr int kOffsetMark = 90;
inline constexpr int kOffsetUnmark = 91;
inline constexpr int kOffsetTradeRefused = 92;
inline constexpr int kOffsetAcceptProposal = 93;
inline constexpr int kOffsetPropose = 94;
inline constexpr int kOffsetNoTradeOnVacation = 195;
inline constexpr int kOffsetProposalAccepted = 1081;
inline constexpr int kOffsetProposalDeclined = 1082;
