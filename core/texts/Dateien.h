#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Files.
inline constexpr int kSaveMessage = 55;
inline constexpr int kLoadMessage = 56;
inline constexpr int kFirstStartMessage = 64;
inline constexpr int kOffsetWelcomeTitle = 1000; // the title of the first start's notice
inline constexpr int kConfigWriteMessage = 65;
inline constexpr int kHighScoreMissingMessage = 140;
inline constexpr int kHighScoreWriteMessage = 141;
inline constexpr int kHighScoreDeleteMessage = 165;
inline constexpr int kHighScoreDeleteQuestion = 166;
inline constexpr int kOffsetSaveBeforeQuit = 960;

// The autosave and continuing the last game at the next start.
inline constexpr int kOffsetContinueQuestion = 1450;
inline constexpr int kOffsetContinuePlayer = 1451;
inline constexpr int kOffsetContinuePlayerOut = 1452;
inline constexpr int kOffsetAutosaveDamaged = 1453;
inline constexpr int kOffsetAutosaveDamagedAside = 1454;
inline constexpr int kOffsetAutosaveTrouble = 1455;
