#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace art {

// A player's token in the box: the player's colour and outline, a face, and the player's number
// in a badge when badgeRadius is above 0. The unhappy token is greyer and sad.
// The body takes the given colour instead of the player's drawing shade when it is valid.
void DrawToken(QPainter& p, const QRectF& box, int player, bool unhappy, double badgeRadius,
               const QColor& colour = QColor());

} // namespace art
