#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

// Shared look of every picture: fonts, colours and the small drawing steps they all use.

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(const QColor& colour, int alpha);

inline const QColor kInk(0x2B, 0x26, 0x22);
inline const QColor kCream(0xFF, 0xFB, 0xF2);
inline const QColor kGold(0xE8, 0xB9, 0x3A);
inline const QColor kBoardGreen(0x1F, 0x6B, 0x2E);

QFont LabelFont(double pixelSize, bool condensed = true);
QFont TitleFont(double pixelSize);
QFont EmojiFont(int pixelSize);

// Centres an emoji in the box at the given glyph size.
void DrawEmoji(QPainter& painter, const QRectF& box, const QString& emoji, int pixelSize);
// Letter spacings FitFont tries, from none to the tightest, in pixels.
inline constexpr double kTightestLetters = -0.6;

// The font from the given size down to minPixelSize, with tighter letters (down to
// tightestLetters) tried before a smaller size, at which every line fits the box; none when even
// the smallest does not.
std::optional<QFont> FitFont(const QStringList& lines, const QSizeF& box, QFont font,
                             double minPixelSize, double tightestLetters = kTightestLetters);
// The font at minPixelSize with the tightest letters FitFont tries.
QFont SmallestFont(QFont font, double minPixelSize);
// Centred lines ('\n') at the largest size from the font's down to minPixelSize that fits the box,
// letters no tighter than tightestLetters.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                    double minPixelSize, double tightestLetters, const QColor& colour);
// Text with a soft outline, for titles drawn over busy backgrounds.
void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, double outlineWidth);
// A rounded card with a soft drop shadow below it.
void DrawCard(QPainter& painter, const QRectF& box, double radius, const QColor& fill,
              const QColor& border, double shadow);
