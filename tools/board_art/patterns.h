#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// The five board patterns, numbered as the colours page offers them.
enum BoardPattern {
    kGrauerGries = 1,
    kGestanzt = 2,
    kHieroglyphen = 3,
    kHimmlich = 4,
    kRecycling = 5,
};

inline constexpr int kPatternCount = 5;

struct PatternTheme {
    QColor slot;  // the even fill under the owner and level strips
    QColor frame; // the board's edge
};

// The pattern as a texture of the given size; scale sets the size of its features (1 for the
// large board). The same arguments always give the same pixels.
QImage PatternTexture(int pattern, QSize size, double scale);
PatternTheme ThemeOf(int pattern);
