#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Insurance, disasters and warnings.
inline constexpr int kOffsetNoWholeChain = 180;
inline constexpr int kOffsetChooseInsuranceToTakeOut = 181;
inline constexpr int kOffsetChooseInsuranceToCancel = 182;
inline constexpr int kOffsetInsuranceUnaffordable = 183;
inline constexpr int kOffsetComputerCancelsInsurances = 185;
inline constexpr int kOffsetCancelInsuranceTitle = 186;
inline constexpr int kOffsetTakeOutInsuranceTitle = 187;
inline constexpr int kOffsetFunctionSwitchedOff = 188;
inline constexpr int kOffsetNoDisastersExpected = 189;
inline constexpr int kOffsetWarningsUnaffordable = 190;
inline constexpr int kOffsetComputerBuysWarnings = 191;
inline constexpr int kOffsetFiveRoundsOff = 178;
inline constexpr int kOffsetExpansionRemoved = 179;
inline constexpr int kOffsetPaidByInsurance = 184;
inline constexpr int kOffsetInsuranceButton = 211;
inline constexpr int kOffsetWhatToDo = 277;
inline constexpr int kOffsetInsuranceTitle = 348;
inline constexpr int kOffsetInsurancesFor = 349;
inline constexpr int kOffsetAlreadyTakenOut = 350;
inline constexpr int kOffsetNotYetTakenOut = 351;
inline constexpr int kOffsetCancelInsurance = 352;
inline constexpr int kOffsetTakeOutInsurance = 353;
inline constexpr int kOffsetInsuranceCosts = 354;
inline constexpr int kOffsetCashLabel = 326;
