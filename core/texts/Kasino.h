/*
 * Names the string-table offsets for the casino's texts: the dice and card games' outcomes, the
 * stake dialog, the payout table and the notes on a computer player's win or loss. Each number is
 * an index shared by the German and English tables. The offsets cluster in runs near 107 to 129
 * and 531 to 547, with a few single texts elsewhere.
 */
#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// The casino.
inline constexpr int kOffsetBank = 107;
inline constexpr int kOffsetWon = 109;
inline constexpr int kOffsetPips = 110;
inline constexpr int kOffsetLost = 111;
inline constexpr int kOffsetPlayerBust = 112;
inline constexpr int kOffsetCasino = 113;
inline constexpr int kOffsetBankBust = 114;
inline constexpr int kOffsetCardsDraw = 115;
inline constexpr int kOffsetPlayerWinsCards = 116;
inline constexpr int kOffsetBankWinsCards = 117;
inline constexpr int kOffsetComputerCasinoWin = 118;
inline constexpr int kOffsetComputerCasinoLoss = 119;
inline constexpr int kOffsetPlayerDice = 120;
inline constexpr int kOffsetBankDice = 121;
inline constexpr int kOffsetPoints = 122;
inline constexpr int kOffsetDiceDraw = 123;
// The dice game's results by the stakes they win or lose: single, double, triple.
inline constexpr int kOffsetPlayerWinsSingle = 124;
inline constexpr int kOffsetBankWinsSingle = 125;
// The six outcome texts do not alternate sides: the player's double and triple are 126 and 127,
// and the bank's are 128 and 129. Choosing one by side and multiple therefore needs a base per
// side, so bank triple is bank double 128 plus one, not bank single 125 plus two.
inline constexpr int kOffsetPlayerWinsDouble = 126;
inline constexpr int kOffsetPlayerWinsTriple = 127;
inline constexpr int kOffsetBankWinsDouble = 128;
inline constexpr int kOffsetBankWinsTriple = 129;
inline constexpr int kOffsetRunningAway = 152;
inline constexpr int kOffsetStakeAboveMoney = 192;
inline constexpr int kOffsetStakeTitle = 213;
inline constexpr int kOffsetCasinoWelcome = 214;
inline constexpr int kOffsetStakeQuestion = 215;
inline constexpr int kOffsetHandOver = 255;
inline constexpr int kOffsetLeaveCasino = 256;
inline constexpr int kOffsetHold = 257;
inline constexpr int kOffsetThrow = 258;
inline constexpr int kOffsetStakeAtRisk = 531;
inline constexpr int kOffsetStakeFunds = 532;
inline constexpr int kOffsetPayouts = 533;
inline constexpr int kOffsetPayMorePips = 534;
inline constexpr int kOffsetPayBankBust = 535;
inline constexpr int kOffsetPaySamePips = 536;
inline constexpr int kOffsetPayFewerPips = 537;
inline constexpr int kOffsetPayPlayerBust = 538;
inline constexpr int kOffsetStakeLabel = 539;
inline constexpr int kOffsetClickACard = 540;
inline constexpr int kOffsetPayScoreLow = 541;
inline constexpr int kOffsetPayThreeSevens = 542;
inline constexpr int kOffsetPayTwoOnes = 543;
inline constexpr int kOffsetPayYouWin = 544;
inline constexpr int kOffsetPayBankWins = 545;
inline constexpr int kOffsetDiceHint = 546;
inline constexpr int kOffsetThrowsLeft = 547;
// Stands apart at 1083, next to the trade replies at 1081 and 1082 rather than the other casino
// texts.
inline constexpr int kOffsetRoundResult = 1083;
