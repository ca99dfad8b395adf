#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace art {

enum class Suit { Diamonds, Hearts, Spades, Clubs };

// The suit symbol filling the rectangle, pointing up.
QPainterPath SuitPath(Suit suit, const QRectF& box);
QColor SuitColour(Suit suit);

} // namespace art
