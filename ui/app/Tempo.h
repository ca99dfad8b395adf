#pragma once

// How fast the game's animations and pauses run: the dice, the steps of a piece and the pauses
// between computer turns. Never the start picture or a sound played to its end.
enum class ETempo { Normal = 0, Fast = 1, Instant = 2 };

// The wait the game asked for, at this speed.
constexpr int ScaledWait(int ms, ETempo tempo) {
    switch (tempo) {
    case ETempo::Normal:
        return ms;
    case ETempo::Fast:
        return ms / 4;
    case ETempo::Instant:
        return 0;
    }
    return ms;
}
