#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Why a computer player decides as it does. %1 and %2 are amounts of money (%#2 the second
// as a plain number), %S a shop, %K a chain, %P and %Q percentages.
inline constexpr int kOffsetReasonBuys = 700;
inline constexpr int kOffsetReasonChainBlocked = 701;
inline constexpr int kOffsetReasonKeepsReserve = 702;
inline constexpr int kOffsetReasonBuysOnImpulse = 703;
inline constexpr int kOffsetReasonBuysShop = 704;
inline constexpr int kOffsetReasonSkipsShop = 705;
inline constexpr int kOffsetReasonBuilds = 706;
inline constexpr int kOffsetReasonDoesNotBuild = 707;
inline constexpr int kOffsetReasonSellsStages = 708;
inline constexpr int kOffsetReasonKeepsStages = 709;
inline constexpr int kOffsetReasonRaisesFunds = 710;
inline constexpr int kOffsetReasonAcceptsWorth = 711;
inline constexpr int kOffsetReasonDeclinesWorth = 712;
inline constexpr int kOffsetReasonKeepsWholeChain = 713;
inline constexpr int kOffsetReasonCompletesChain = 714;
inline constexpr int kOffsetReasonAccepts = 715;
inline constexpr int kOffsetReasonDeclines = 716;
inline constexpr int kOffsetReasonProposes = 717;
inline constexpr int kOffsetReasonProposesNothing = 718;
inline constexpr int kOffsetReasonDeposits = 719;
inline constexpr int kOffsetReasonNoDeposit = 720;
inline constexpr int kOffsetReasonWithdraws = 721;
inline constexpr int kOffsetReasonInsures = 722;
inline constexpr int kOffsetReasonNoInsurance = 723;
inline constexpr int kOffsetReasonStakes = 724;
inline constexpr int kOffsetReasonNoStake = 725;
inline constexpr int kOffsetReasonLookAhead = 726;
inline constexpr int kOffsetReasonAcceptsFaceValue = 727;
inline constexpr int kOffsetHint = 728;
inline constexpr int kOffsetHintJustRoll = 729;
// The hint's advice, addressed to the player, and how clearly it pays.
inline constexpr int kOffsetHintBuild = 880;
inline constexpr int kOffsetHintSellStages = 881;
inline constexpr int kOffsetHintDeposit = 882;
inline constexpr int kOffsetHintInsure = 883;
inline constexpr int kOffsetHintTrade = 884;
inline constexpr int kOffsetHintClearlyBetter = 885;
inline constexpr int kOffsetHintSlightlyBetter = 886;
