#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Special fields: questions, mail, the price rise, the ignorance pot.
inline constexpr int kOffsetQuestionFileMissing = 75;
inline constexpr int kOffsetRightAfterYes = 76;
inline constexpr int kOffsetRightAfterNo = 77;
inline constexpr int kOffsetWrongAfterYes = 78;
inline constexpr int kOffsetWrongAfterNo = 79;
inline constexpr int kOffsetComputerAnsweredRight = 95;
inline constexpr int kOffsetComputerAnsweredWrong = 96;
inline constexpr int kOffsetPotCracked = 103;
inline constexpr int kOffsetPotCrackedTitle = 104;
inline constexpr int kOffsetPriceRise = 105;
inline constexpr int kOffsetMailFor = 131;
inline constexpr int kOffsetMailMoney = 133;
inline constexpr int kOffsetMailBill = 134;
inline constexpr int kOffsetMailGoTo = 135;
