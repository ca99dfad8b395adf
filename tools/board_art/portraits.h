#pragma once

#include <QImage>

enum class Mood { kHappy, kMiserable };

inline constexpr int kCharacterCount = 4;
inline constexpr int kLargePortrait = 96;
inline constexpr int kSmallPortrait = 64;

// Portrait of player character 0..3 (Vezuv, Frank, Tina, Linda), dressed in the player's
// colour, drawn at size x size pixels.
QImage DrawPortrait(int character, Mood mood, int size);
