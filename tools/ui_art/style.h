#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

class QPainter;

namespace art {

// One palette for every picture: warm business colours on the board's green.
namespace colour {
inline const QColor kBoardGreen{0, 128, 0};
inline const QColor kGold{232, 185, 58};
inline const QColor kGoldLight{255, 226, 128};
inline const QColor kGoldDark{170, 110, 14};
inline const QColor kCream{255, 251, 242};
inline const QColor kInk{43, 38, 34};
inline const QColor kCardRed{206, 34, 44};
inline const QColor kCardBlack{34, 36, 48};
inline const QColor kNavy{28, 62, 118};
inline const QColor kSkin{248, 212, 180};
} // namespace colour

// Players 1..4 are cyan, red, green and yellow; these are the drawing shades of them.
QColor PlayerColour(int player);

// Linear blend: t = 0 gives a, t = 1 gives b (alpha included).
QColor Mix(const QColor& a, const QColor& b, double t);

// Canvases of width x height logical pixels, with the pixel ratio's pixels in each: drawing on
// them is the same at every ratio, only sharper at 2.
QImage NewCanvas(int width, int height);
QImage NewOpaqueCanvas(int width, int height, const QColor& fill);
void SetPixelRatio(int ratio);

// Only DejaVu Sans and DejaVu Serif are used, so every build draws the same glyphs.
QFont SansFont(double pixelSize, bool bold = true);
QFont SerifFont(double pixelSize, bool bold = true);
bool FontsAvailable();

QPainterPath RoundedRect(const QRectF& r, double radius);
QPainterPath RoundedPolygon(const QPolygonF& corners, double radius);
QPainterPath Circle(QPointF centre, double radius);

// A blurred, offset, translucent copy of the shape under it (offset and blur in device pixels).
void DrawSoftShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int blur,
                    const QColor& colour);

// Flat colour lit softly from above: lighter at the top, a touch darker at the bottom.
void FillSoft(QPainter& p, const QPainterPath& shape, const QColor& base, double light = 0.35);

// A gold coin seen from the front, with an optional letter stamped in.
void DrawCoin(QPainter& p, QPointF centre, double radius, const QString& letter = {});

// A coin seen from the side, for stacks; the top of the stack is drawn last.
void DrawCoinStack(QPainter& p, QPointF bottomCentre, double radius, int coins);

// Text centred in a rectangle with a crisp outline and optional shadow.
void DrawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                      const QBrush& fill, const QColor& outline, double outlineWidth,
                      const QColor& shadow = Qt::transparent);

} // namespace art
