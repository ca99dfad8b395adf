#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Number fields' complaints, the settings sheet and the player setup. The complaints carry
// %1 and %2 for the bounds or the length.
inline constexpr int kOffsetEnterNumberBetween = 570;
inline constexpr int kOffsetEnterNumber = 571;
inline constexpr int kOffsetEnterAtMostCharacters = 572;
inline constexpr int kOffsetSoundVolume = 573;
inline constexpr int kOffsetMusicVolume = 574;
inline constexpr int kOffsetSoundPage = 575;
inline constexpr int kOffsetStrength = 576;
inline constexpr int kOffsetFirstStrength = 577; // easy, medium, strong in EStaerke order
inline constexpr int kOffsetName = 580;
inline constexpr int kOffsetPlaySound = 581;
inline constexpr int kOffsetPercent = 582;
inline constexpr int kOffsetTripleDoublesRounds = 583;
inline constexpr int kOffsetShopsBeforeBuilding = 584;
inline constexpr int kOffsetBankRollsTwice = 585;
inline constexpr int kOffsetWaveFileFilter = 586;
inline constexpr int kOffsetMidiFileFilter = 587;
inline constexpr int kOffsetQuestionFileFilter = 588;
inline constexpr int kOffsetSettingsTitle = 68;
inline constexpr int kOffsetGeneralPage = 69;
inline constexpr int kOffsetHelpButton = 71;
inline constexpr int kOffsetRulesPage = 72;
inline constexpr int kOffsetColoursPage = 106;
inline constexpr int kOffsetCasinoPage = 196;
inline constexpr int kOffsetGeneralSettings = 216;
inline constexpr int kOffsetNegotiatesEagerly = 217; // then the other three game switches
inline constexpr int kOffsetMessageFont = 221;
inline constexpr int kOffsetChange = 222;
inline constexpr int kOffsetShowMessageWhen = 223;
inline constexpr int kOffsetFirstMessageSwitch = 224; // five, in the page's order
inline constexpr int kOffsetBackgroundColours = 229;
inline constexpr int kOffsetBoardColourLabel = 230;
inline constexpr int kOffsetCardGameColourLabel = 231;
inline constexpr int kOffsetDiceGameColourLabel = 232;
inline constexpr int kOffsetBoardPattern = 233;
inline constexpr int kOffsetFirstPatternName = 234; // patterns 1..5
inline constexpr int kOffsetReadability = 1560;
inline constexpr int kOffsetColourBlindSafe = 1561;
inline constexpr int kOffsetHighContrastPanel = 1562;
inline constexpr int kOffsetCardValues = 259;
inline constexpr int kOffsetFirstCardValueLabel = 261; // seven .. ace
inline constexpr int kOffsetCasinoRules = 269;
inline constexpr int kOffsetStakeLimitedToCash = 270;
inline constexpr int kOffsetDefaultStake = 271;
inline constexpr int kOffsetValueSettings = 297;
inline constexpr int kOffsetKnowledgeBonusLabel = 298;
inline constexpr int kOffsetInterestRateLabel = 299;
inline constexpr int kOffsetInsurancePriceLabel = 300;
inline constexpr int kOffsetTimesSalePrice = 301;
inline constexpr int kOffsetWarningsPriceLabel = 302;
inline constexpr int kOffsetLargestDisasterLabel = 303;
inline constexpr int kOffsetWealthCapLabel = 304;
inline constexpr int kOffsetRuleSwitches = 305;
inline constexpr int kOffsetFirstFunctionSwitch = 308; // deposits, insurance, disasters
inline constexpr int kOffsetFieldSound = 311;
inline constexpr int kOffsetSoundOn = 312;
inline constexpr int kOffsetSoundOnlyWhenBuying = 313;
inline constexpr int kOffsetSoundPlayFully = 314;
inline constexpr int kOffsetMusicGroup = 315;
inline constexpr int kOffsetMusicOn = 316;
inline constexpr int kOffsetPlayersTitle = 325;
inline constexpr int kOffsetQuestionFileLabel = 327;
inline constexpr int kOffsetChoose = 328;
inline constexpr int kOffsetComputerControlled = 329;
inline constexpr int kOffsetPlaysAlong = 330;

// The first start's question about the people at this computer; %1 is the number.
inline constexpr int kOffsetHowManyPeople = 1100;
inline constexpr int kOffsetOnePerson = 1101;
inline constexpr int kOffsetSeveralPeople = 1102;
inline constexpr int kOffsetOtherSeatsComputers = 1103;
