#pragma once

// Taking back decisions: the prompts of the Edit menu's two commands.
inline constexpr int kOffsetUndoPrompt = 1400;
inline constexpr int kOffsetRedoPrompt = 1401;
// The decisions, in the order of EDecision.
inline constexpr int kOffsetUndoTrade = 1402;
inline constexpr int kOffsetUndoDeposit = 1403;
inline constexpr int kOffsetUndoInsurance = 1404;
inline constexpr int kOffsetUndoWarnings = 1405;
inline constexpr int kOffsetUndoBuild = 1406;
inline constexpr int kOffsetUndoSellStages = 1407;
inline constexpr int kOffsetUndoSellShop = 1408;
inline constexpr int kOffsetUndoMark = 1409;
inline constexpr int kOffsetUndoSetup = 1410;
// Why a command is not available.
inline constexpr int kOffsetUndoBusy = 1411;
inline constexpr int kOffsetUndoNotHere = 1412;
inline constexpr int kOffsetUndoNothing = 1413;
inline constexpr int kOffsetUndoStopsAtRoll = 1414;
inline constexpr int kOffsetUndoStopsAtComputer = 1415;
inline constexpr int kOffsetUndoStopsAtChance = 1416;
inline constexpr int kOffsetUndoGameChanged = 1417;
inline constexpr int kOffsetRedoNothing = 1418;
inline constexpr int kOffsetRedoGameChanged = 1419;
