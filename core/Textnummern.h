/*
 * Gives every game text a name: each constant is an offset that, added to kGerman or kEnglish,
 * makes the text number LoadText looks up, so one name serves both languages. Runs of related
 * texts sit at consecutive offsets and are reached through small constexpr functions that add an
 * index to the run's first offset. The groups follow the game's areas rather than numeric order,
 * so neighbouring names can be far apart and a gap in one group may be filled by a name from
 * another. Every offset here is below 2000, so kGerman plus an offset never reaches kEnglish.
 */
#pragma once

// The offsets of the game's texts in res/strings_de.inc (the English table uses the same
// offsets), named after what the text says. A run of texts that belong together, such as the
// chain names, is reached through its function.

// Names on the board.
inline constexpr int kOffsetFirstFieldName = 1; // field 0, the start field
// The field names before it take 1 to 40 for fields 0 to 39, so FieldNameOffset only gives a field
// name for those fields; field 40 would land here.
inline constexpr int kOffsetNobody = 41;
inline constexpr int kOffsetCurrency = 42;
// Level names take 43 to 48 for levels 0 to 5; level 6 would reach kOffsetCreditTooLow at 49.
inline constexpr int kOffsetFirstLevelName = 43; // level 0, the empty shop
// Disaster kinds 0 to 9 map to 142..151; 152 is already kOffsetRunningAway in the casino group.
inline constexpr int kOffsetFirstDisasterName = 142;
// Chain numbers start at 1, so chain 1 is 167 itself; chains up to 11 stay below
// kOffsetFiveRoundsOff at 178.
inline constexpr int kOffsetFirstChainName = 167; // chain 1

// No bound is checked here or in the other run helpers: the caller must pass a number whose offset
// lies in the run, for example field 5 gives 6.
constexpr int FieldNameOffset(int field) {
    return kOffsetFirstFieldName + field;
}
constexpr int LevelNameOffset(int level) {
    return kOffsetFirstLevelName + level;
}
// Kinds count from 0: kind 0 gives 142 and kind 3 gives 145.
constexpr int DisasterNameOffset(int kind) {
    return kOffsetFirstDisasterName + kind;
}
// The minus one turns the one-based chain number into an index into the run: chain 3 gives 167 + 3
// - 1 = 169. Chain 0 would give 166, which is kHighScoreDeleteQuestion.
constexpr int ChainNameOffset(int chain) {
    return kOffsetFirstChainName + chain - 1;
}

// Buying, selling and expanding shops.
inline constexpr int kOffsetCreditTooLow = 49;
inline constexpr int kOffsetSellQuestion = 50;
inline constexpr int kOffsetOnlyEmptyShops = 51;
inline constexpr int kOffsetNotAShop = 52;
inline constexpr int kOffsetExpandOnlyOwned = 53;
inline constexpr int kOffsetExpandOnlyWholeChain = 54;
inline constexpr int kOffsetPurchaseCosts = 60;
inline constexpr int kOffsetSaleBrings = 61;
// The deed title at 279 and the buy buttons at 287 and 288 lie in and just after the window
// group's run from 272 to 286, far from the other buying texts.
inline constexpr int kOffsetDeedTitle = 279;
inline constexpr int kOffsetBuy = 287;
inline constexpr int kOffsetDoNotBuy = 288;
inline constexpr int kOffsetPartlyExpandedChain = 365;
// Notices and questions filled in with %1, %2, %3 (FillIn).
inline constexpr int kOffsetPriceRiseNotice = 366;           // %1 the player
inline constexpr int kOffsetComputerTakesOutInsurance = 367; // player, disaster, chain
inline constexpr int kOffsetComputerCancelsInsurance = 368;  // player, disaster, chain
// FillIn takes string views, so the price and the fee must already be text when they are filled
// in; FormatMoney gives the language's own money form.
inline constexpr int kOffsetWarningsQuestion = 369;          // %1 the price
inline constexpr int kOffsetDepositFeeQuestion = 370;        // %1 the fee
// 201 to 206 continue the buying group out of sequence; 200 just before them is kOffsetShopGroup
// of the setup group.
inline constexpr int kOffsetIBuy = 201;
inline constexpr int kOffsetYourFinances = 202;
inline constexpr int kOffsetCashShort = 203;
inline constexpr int kOffsetCreditShort = 204;
inline constexpr int kOffsetISell = 205;
inline constexpr int kOffsetExpansionTitle = 206;

// Files.
inline constexpr int kSaveMessage = 55;
inline constexpr int kLoadMessage = 56;
inline constexpr int kFirstStartMessage = 64;
inline constexpr int kConfigWriteMessage = 65;
inline constexpr int kHighScoreMissingMessage = 140;
inline constexpr int kHighScoreWriteMessage = 141;
inline constexpr int kHighScoreDeleteMessage = 165;
inline constexpr int kHighScoreDeleteQuestion = 166;

// Sound and music.
inline constexpr int kOffsetMusicFailed = 132;

// Setup mode: a position composed by hand.
inline constexpr int kOffsetShopGroup = 200; // "Geschäft", also in the expansion dialog
inline constexpr int kOffsetSetupTitle = 239;
inline constexpr int kOffsetLevelGroup = 241;
// Four consecutive texts, 242 to 245, one for each level 2 to 5: level n is kOffsetStagesUpToGoods
// + n - 2, and 246 follows.
inline constexpr int kOffsetStagesUpToGoods = 242; // levels 2..5 by every stage they hold
inline constexpr int kOffsetPricesAndYields = 246;
inline constexpr int kOffsetPricesTitle = 290;
inline constexpr int kOffsetYield = 291;
// 500 stands apart from the rest of the setup texts, above the deposit labels at 401 to 404.
inline constexpr int kOffsetPricesInTaler = 500;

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
// Each notice and its title are neighbours: bankrupt 136 and 137, winner 138 and 139.
inline constexpr int kOffsetBankrupt = 136;
inline constexpr int kOffsetBankruptTitle = 137;
inline constexpr int kOffsetWinner = 138;
inline constexpr int kOffsetWinnerTitle = 139;
inline constexpr int kOffsetCannotPayInFull = 153;
inline constexpr int kOffsetBroke = 154;
inline constexpr int kOffsetRichestPlayer = 193;
inline constexpr int kOffsetNoRichestPlayer = 194;

// Special fields: questions, mail, the price rise, the ignorance pot.
inline constexpr int kOffsetQuestionFileMissing = 75;
// The four outcomes are ordered by right or wrong first and the player's yes or no second, so the
// offset is 76 + 2 for wrong + 1 for no: wrong after no is 76 + 2 + 1 = 79.
inline constexpr int kOffsetRightAfterYes = 76;
inline constexpr int kOffsetRightAfterNo = 77;
inline constexpr int kOffsetWrongAfterYes = 78;
inline constexpr int kOffsetWrongAfterNo = 79;
inline constexpr int kOffsetComputerAnsweredRight = 95;
inline constexpr int kOffsetComputerAnsweredWrong = 96;
inline constexpr int kOffsetPotCracked = 103;
inline constexpr int kOffsetPotCrackedTitle = 104;
inline constexpr int kOffsetPriceRise = 105;
// The mail texts are 131 and 133 to 135; 132 between them is kOffsetMusicFailed.
inline constexpr int kOffsetMailFor = 131;
inline constexpr int kOffsetMailMoney = 133;
inline constexpr int kOffsetMailBill = 134;
inline constexpr int kOffsetMailGoTo = 135;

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
// Mark and unmark are neighbours, so kOffsetMark + 1 is kOffsetUnmark.
inline constexpr int kOffsetMark = 90;
inline constexpr int kOffsetUnmark = 91;
inline constexpr int kOffsetTradeRefused = 92;
inline constexpr int kOffsetAcceptProposal = 93;
inline constexpr int kOffsetPropose = 94;
inline constexpr int kOffsetNoTradeOnVacation = 195;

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
// 401 to 404 follow kOffsetVisitIn at 400, which belongs to the window group.
inline constexpr int kOffsetAfterTransaction = 401;
inline constexpr int kOffsetWithdrawalFeeLabel = 402;
inline constexpr int kOffsetNewDepositLabel = 403;
inline constexpr int kOffsetNewCashLabel = 404;

// Insurance, disasters and warnings.
inline constexpr int kOffsetNoWholeChain = 180;
inline constexpr int kOffsetChooseInsuranceToTakeOut = 181;
inline constexpr int kOffsetChooseInsuranceToCancel = 182;
inline constexpr int kOffsetInsuranceUnaffordable = 183;
// 184 is not in this run because kOffsetPaidByInsurance takes it a few lines down.
inline constexpr int kOffsetComputerCancelsInsurances = 185;
inline constexpr int kOffsetCancelInsuranceTitle = 186;
inline constexpr int kOffsetTakeOutInsuranceTitle = 187;
inline constexpr int kOffsetFunctionSwitchedOff = 188;
inline constexpr int kOffsetNoDisastersExpected = 189;
inline constexpr int kOffsetWarningsUnaffordable = 190;
inline constexpr int kOffsetComputerBuysWarnings = 191;
// 178 and 179 come right after 177, the slot of chain 11.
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
// kOffsetCashLabel at 326 sits between kOffsetPlayersTitle at 325 and kOffsetQuestionFileLabel at
// 327 of the settings group.
inline constexpr int kOffsetCashLabel = 326;
// The last three insurance-group texts, 430 to 432, lie above every other offset below 500.
inline constexpr int kOffsetOk = 430;
inline constexpr int kOffsetInfo = 431;
inline constexpr int kOffsetHighScoreEmpty = 432; // an empty row of the list, as shown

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
// 531 to 547 form one unbroken run of casino labels and payout lines.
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

// Number fields' complaints, the settings sheet and the player setup. The complaints carry
// %1 and %2 for the bounds or the length.
inline constexpr int kOffsetEnterNumberBetween = 570;
inline constexpr int kOffsetEnterNumber = 571;
inline constexpr int kOffsetEnterAtMostCharacters = 572;
inline constexpr int kOffsetSoundVolume = 573;
inline constexpr int kOffsetMusicVolume = 574;
inline constexpr int kOffsetSoundPage = 575;
inline constexpr int kOffsetStrength = 576;
// The three strength names take 577, 578 and 579, so a strength's index in EStaerke order added to
// 577 gives its name; 580 is kOffsetName.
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
// The settings window's title and page texts lie far below the rest of the group: 68, 69, 71, 72,
// 106 and 196.
inline constexpr int kOffsetSettingsTitle = 68;
inline constexpr int kOffsetGeneralPage = 69;
inline constexpr int kOffsetHelpButton = 71;
inline constexpr int kOffsetRulesPage = 72;
inline constexpr int kOffsetColoursPage = 106;
inline constexpr int kOffsetCasinoPage = 196;
inline constexpr int kOffsetGeneralSettings = 216;
// The four game switches take 217 to 220; 221 is kOffsetMessageFont.
inline constexpr int kOffsetNegotiatesEagerly = 217; // then the other three game switches
inline constexpr int kOffsetMessageFont = 221;
inline constexpr int kOffsetChange = 222;
inline constexpr int kOffsetShowMessageWhen = 223;
// Switch n, counted from 0, is 224 + n; the run ends at 228, before kOffsetBackgroundColours at
// 229.
inline constexpr int kOffsetFirstMessageSwitch = 224; // five, in the page's order
inline constexpr int kOffsetBackgroundColours = 229;
inline constexpr int kOffsetBoardColourLabel = 230;
inline constexpr int kOffsetCardGameColourLabel = 231;
inline constexpr int kOffsetDiceGameColourLabel = 232;
inline constexpr int kOffsetBoardPattern = 233;
// Pattern p from 1 to 5 is 234 + p - 1, so pattern 5 is 238 and 239 is kOffsetSetupTitle.
inline constexpr int kOffsetFirstPatternName = 234; // patterns 1..5
inline constexpr int kOffsetCardValues = 259;
// Eight values from seven to ace take 261 to 268; 260 has no name here and 269 is
// kOffsetCasinoRules.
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
// Three switches at 308 to 310; 306 and 307 have no name in this file.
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

// The window: board, panel, dialogs and the interim notices.
inline constexpr int kOffsetRoll = 0;
inline constexpr int kOffsetLanguageChanged = 197;
inline constexpr int kOffsetVisitTitle = 207;
inline constexpr int kOffsetVisits = 208;
inline constexpr int kOffsetHasToPay = 209;
inline constexpr int kOffsetCanBeRaised = 210;
// kOffsetVisitIn at 400 is separated from the other visit texts at 207 to 210.
inline constexpr int kOffsetVisitIn = 400;
inline constexpr int kOffsetOwner = 240;
inline constexpr int kOffsetQuestionTitle = 252;
inline constexpr int kOffsetAnswerYes = 253;
inline constexpr int kOffsetAnswerNo = 254;
inline constexpr int kOffsetDisasterTitle = 272;
inline constexpr int kOffsetDisasterHappened = 273;
inline constexpr int kOffsetPlayerHit = 274;
inline constexpr int kOffsetChainHit = 275;
inline constexpr int kOffsetDisasterDescription = 276;
inline constexpr int kOffsetAmountToPay = 278;
inline constexpr int kOffsetShopInformation = 280;
inline constexpr int kOffsetFeeNow = 281;
inline constexpr int kOffsetSell = 282;
inline constexpr int kOffsetExpand = 283;
inline constexpr int kOffsetPrices = 284;
inline constexpr int kOffsetPrice = 285;
inline constexpr int kOffsetProceeds = 286;
inline constexpr int kOffsetHighScoresTitle = 292;
inline constexpr int kOffsetHighScoresHeading = 293;
inline constexpr int kOffsetDate = 294;
inline constexpr int kOffsetWealth = 295;
inline constexpr int kOffsetDeleteList = 296;
inline constexpr int kOffsetPlayerInfoTitle = 317;
// Player p, counted from 0, has heading 318 + p; players 0 to 3 take 318 to 321, and 322 is
// kOffsetDepositLabel.
inline constexpr int kOffsetFirstPlayerHeading = 318; // "Spieler 1"
inline constexpr int kOffsetDepositLabel = 322;
inline constexpr int kOffsetWealthLabel = 323;
inline constexpr int kOffsetInsurancesLabel = 324;
inline constexpr int kOffsetLanguage = 331;
// The two language names are neighbours, 332 and 333, right after kOffsetLanguage.
inline constexpr int kOffsetGerman = 332;
inline constexpr int kOffsetEnglish = 333;
inline constexpr int kOffsetNegotiationTitle = 334;
inline constexpr int kOffsetAlsoCash = 335;
inline constexpr int kOffsetPotTitle = 346;
inline constexpr int kOffsetPotHolds = 347;
inline constexpr int kOffsetNewspaperTitle = 355;
inline constexpr int kOffsetImportantNews = 356;
inline constexpr int kOffsetRumours = 357;
inline constexpr int kOffsetInterestTitle = 358;
inline constexpr int kOffsetTransfers = 359;
inline constexpr int kOffsetRecipient = 360;
inline constexpr int kOffsetStartBonusLabel = 361;
inline constexpr int kOffsetDepositInterestLabel = 362;
inline constexpr int kOffsetCash = 363;
inline constexpr int kOffsetCreditLimit = 364;

// The help window. %1 is the words looked for, an address or a page.
inline constexpr int kOffsetHelpFailed = 600;
inline constexpr int kOffsetHelpTitle = 601;
inline constexpr int kOffsetHelpContents = 602;
inline constexpr int kOffsetHelpBack = 603;
inline constexpr int kOffsetHelpForward = 604;
inline constexpr int kOffsetHelpSearchField = 605;
inline constexpr int kOffsetHelpFound = 606;
inline constexpr int kOffsetHelpNothingFound = 607;
inline constexpr int kOffsetHelpOpenInBrowser = 608;
inline constexpr int kOffsetHelpRefused = 609;
inline constexpr int kOffsetHelpPageMissing = 610;
inline constexpr int kOffsetHelpBrowserFailed = 611;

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

// Player 2 gives 320; as with the other helpers, the caller keeps the player inside the run.
constexpr int PlayerHeadingOffset(int player) {
    return kOffsetFirstPlayerHeading + player;
}
