/*
 * Names the string-table offsets for the window's texts: board labels, the side panel, dialog
 * titles and labels, and the short notices shown in between. Each constant is an index shared by
 * the German and English tables, so changing a number moves the text in both languages at once.
 * The offsets are not in numeric order and come from several ranges, since every area's header
 * draws on the same single numbering.
 */
#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// The window: board, panel, dialogs and the interim notices.
inline constexpr int kOffsetRoll = 0;
inline constexpr int kOffsetVisitTitle = 207;
inline constexpr int kOffsetVisits = 208;
inline constexpr int kOffsetHasToPay = 209;
inline constexpr int kOffsetCanBeRaised = 210;
// Sits at 400, outside the 207 to 210 run of the visit texts around it; before changing it, check
// that no other header already uses the new number.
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
inline constexpr int kOffsetFirstPlayerHeading = 318; // "Spieler 1"
inline constexpr int kOffsetDepositLabel = 322;
inline constexpr int kOffsetWealthLabel = 323;
inline constexpr int kOffsetInsurancesLabel = 324;
inline constexpr int kOffsetLanguage = 331;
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
inline constexpr int kOffsetOk = 430;
inline constexpr int kOffsetInfo = 431;
// The board's tooltip texts and the two player-type labels run without a gap from 1084 to 1092.
inline constexpr int kOffsetTipOwner = 1084;
inline constexpr int kOffsetTipStage = 1085;
inline constexpr int kOffsetTipVisitFee = 1086;
inline constexpr int kOffsetTipInsured = 1087;
inline constexpr int kOffsetTipNotInsured = 1088;
inline constexpr int kOffsetStageLegend = 1089;
inline constexpr int kOffsetTipMarked = 1090;
inline constexpr int kOffsetComputerPlayer = 1091;
inline constexpr int kOffsetPersonPlayer = 1092;

// Adds the zero-based player index to the first heading, so player 0 gets 318 and player 3 gets
// 321; player 4 would land on 322, the deposit label's offset.
constexpr int PlayerHeadingOffset(int player) {
    return kOffsetFirstPlayerHeading + player;
}
