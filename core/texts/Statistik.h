/*
 * Named offsets into the string tables for the statistics window: its tab names, axis labels,
 * dice-test verdicts, export dialogs and CSV headings, each turned into text by a lookup by
 * offset.
 */
#pragma once

// The statistics window, its charts and its exports.
inline constexpr int kOffsetStatsTitle = 1300;
// The four tabs take the consecutive offsets 1301 to 1304.
inline constexpr int kOffsetStatsWealthTab = 1301;
inline constexpr int kOffsetStatsMoneyTab = 1302;
inline constexpr int kOffsetStatsDiceTab = 1303;
inline constexpr int kOffsetStatsLandingsTab = 1304;
inline constexpr int kOffsetStatsRound = 1305;
inline constexpr int kOffsetStatsWealth = 1306;
inline constexpr int kOffsetStatsMoneyAxis = 1307;
inline constexpr int kOffsetStatsDiceSum = 1308;
inline constexpr int kOffsetStatsRolls = 1309;
inline constexpr int kOffsetStatsRolled = 1310;
inline constexpr int kOffsetStatsExpected = 1311;
// The dice test's three verdicts: too few rolls to judge, nothing unusual, or something unusual.
inline constexpr int kOffsetStatsTooFewRolls = 1312;
inline constexpr int kOffsetStatsNothingUnusual = 1313;
inline constexpr int kOffsetStatsUnusual = 1314;
inline constexpr int kOffsetStatsLandingsCaption = 1315;
inline constexpr int kOffsetStatsSavePicture = 1316;
inline constexpr int kOffsetStatsSaveCsv = 1317;
inline constexpr int kOffsetStatsPictureFilter = 1318;
inline constexpr int kOffsetStatsCsvFilter = 1319;
inline constexpr int kOffsetStatsWriteFailed = 1320;
inline constexpr int kOffsetStatsNoRolls = 1321;
inline constexpr int kOffsetStatsButton = 1322;
inline constexpr int kOffsetStatsMoneyCaption = 1323;
inline constexpr int kOffsetStatsLandingsTip = 1324;
inline constexpr int kOffsetStatsMostLandings = 1325;
// The sources of money, in the order of EGeldquelle.
inline constexpr int kOffsetStatsSourceFirst = 1330;
// The CSV file's headings.
inline constexpr int kOffsetStatsPlayer = 1341;
inline constexpr int kOffsetStatsSource = 1342;
inline constexpr int kOffsetStatsIncome = 1343;
inline constexpr int kOffsetStatsSpending = 1344;
// No constant here takes 1345; Field and Landings continue at 1346 and 1347.
inline constexpr int kOffsetStatsField = 1346;
inline constexpr int kOffsetStatsLandings = 1347;
// Headings for the dice test's statistic and its p-value in the export.
inline constexpr int kOffsetStatsChiSquare = 1348;
inline constexpr int kOffsetStatsPValue = 1349;
