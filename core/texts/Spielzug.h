#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// The turn and the game.
inline constexpr int kOffsetSetupModeOn = 58;
inline constexpr int kOffsetAbortQuestion = 59;
inline constexpr int kOffsetTripleDoubles = 62;
inline constexpr int kOffsetMessageFor = 63;
inline constexpr int kOffsetNoRollInSetupMode = 66;
inline constexpr int kOffsetWaitForTurn = 67;
inline constexpr int kOffsetCancel = 70;
inline constexpr int kOffsetNewGame = 73;
inline constexpr int kOffsetVacation = 74;
inline constexpr int kOffsetForInformation = 101;
inline constexpr int kOffsetSetupModeOff = 102;
inline constexpr int kOffsetBankrupt = 136;
inline constexpr int kOffsetBankruptTitle = 137;
inline constexpr int kOffsetWinner = 138;
inline constexpr int kOffsetWinnerTitle = 139;
inline constexpr int kOffsetCannotPayInFull = 153;
inline constexpr int kOffsetBroke = 154;
inline constexpr int kOffsetRichestPlayer = 193;
inline constexpr int kOffsetNoRichestPlayer = 194;
inline constexpr int kOffsetRollAgain = 1080;
