/*
 * Builds the four card suit outlines in a unit square and scales the chosen one onto a rectangle.
 * The spade is a heart turned upside down and squeezed into the top 80% with a stem added; the
 * club is three circles, a middle circle filling the gap between them, and the same stem. Combined
 * shapes are united and simplified into a single outline, so they fill and stroke without inner
 * seams. SuitColour gives the red card colour for diamonds and hearts and the black one for the
 * other two.
 */
#include "suits.h"

#include "style.h"

#include <QTransform>

namespace art {
namespace {

// The shapes are laid out in a unit square and mapped onto the target rectangle.
QPainterPath UnitHeart() {
    QPainterPath p;
    p.moveTo(0.5, 0.24);
    p.cubicTo(0.5, 0.1, 0.39, 0.0, 0.26, 0.0);
    p.cubicTo(0.1, 0.0, 0.0, 0.13, 0.0, 0.3);
    p.cubicTo(0.0, 0.56, 0.28, 0.74, 0.5, 1.0);
    p.cubicTo(0.72, 0.74, 1.0, 0.56, 1.0, 0.3);
    p.cubicTo(1.0, 0.13, 0.9, 0.0, 0.74, 0.0);
    p.cubicTo(0.61, 0.0, 0.5, 0.1, 0.5, 0.24);
    p.closeSubpath();
    return p;
}

QPainterPath UnitDiamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.66, 0.3, 0.9, 0.5);
    p.quadTo(0.66, 0.7, 0.5, 1.0);
    p.quadTo(0.34, 0.7, 0.1, 0.5);
    p.quadTo(0.34, 0.3, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath UnitStem() {
    QPainterPath p;
    p.moveTo(0.47, 0.55);
    p.quadTo(0.47, 0.88, 0.26, 1.0);
    p.lineTo(0.74, 1.0);
    p.quadTo(0.53, 0.88, 0.53, 0.55);
    p.closeSubpath();
    return p;
}

QPainterPath UnitSpade() {
    QTransform flip;
    // The map is y' = 0.8 - 0.8 y, so the heart's point at y 1 moves to the top and its lobes to y
    // 0.8, where they overlap the stem that starts at 0.55.
    flip.translate(0.0, 0.8);
    flip.scale(1.0, -0.8);
    QPainterPath blade = flip.map(UnitHeart());
    return blade.united(UnitStem()).simplified();
}

QPainterPath UnitClub() {
    QPainterPath p;
    p.addEllipse(QPointF(0.5, 0.24), 0.235, 0.235);
    p.addEllipse(QPointF(0.235, 0.58), 0.235, 0.235);
    p.addEllipse(QPointF(0.765, 0.58), 0.235, 0.235);
    // Winding fill keeps the overlaps between the circles filled, which the default odd-even rule
    // would leave empty.
    p.setFillRule(Qt::WindingFill);
    QPainterPath middle;
    middle.addEllipse(QPointF(0.5, 0.5), 0.16, 0.16);
    return p.united(middle).united(UnitStem()).simplified();
}

} // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box) {
    QPainterPath unit;
    switch (suit) {
    case Suit::Diamonds:
        unit = UnitDiamond();
        break;
    case Suit::Hearts:
        unit = UnitHeart();
        break;
    case Suit::Spades:
        unit = UnitSpade();
        break;
    case Suit::Clubs:
        unit = UnitClub();
        break;
    }
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    // The transform sends a unit point (x, y) to (left + x * width, top + y * height).
    return t.map(unit);
}

QColor SuitColour(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts ? colour::kCardRed : colour::kCardBlack;
}

} // namespace art
