#pragma once

// Texts for playing by keyboard alone and with a screen reader: the names and descriptions
// the accessibility interfaces give, and the card game's key.

inline constexpr int kOffsetBoardName = 1500;
inline constexpr int kOffsetBoardKeys = 1501;
inline constexpr int kOffsetPiecesHere = 1502;
inline constexpr int kOffsetDiceShow = 1503;
inline constexpr int kOffsetPanelRow = 1504;
inline constexpr int kOffsetToPlay = 1505;
inline constexpr int kOffsetPanelBankrupt = 1506;
inline constexpr int kOffsetNotPlaying = 1507;
inline constexpr int kOffsetAnnouncements = 1508;
inline constexpr int kOffsetLogPlayerFilter = 1509;
inline constexpr int kOffsetLogKindFilter = 1510;
inline constexpr int kOffsetTurnACard = 1511;
inline constexpr int kOffsetCardTable = 1512;
inline constexpr int kOffsetRollKey = 1515;
inline constexpr int kOffsetClearSearch = 1516;
inline constexpr int kOffsetDieShows = 1517;
