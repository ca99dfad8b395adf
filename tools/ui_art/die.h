#pragma once

#include <QRectF>

class QPainter;

namespace art {

// An ivory die with soft shading and shadow filling the square; face 1..6 shows pips, face 0 a
// question mark (the die of the dice casino before its first throw).
void DrawDie(QPainter& p, const QRectF& body, int face);

} // namespace art
