#pragma once

#include "suits.h"

#include <QRectF>

class QPainter;

namespace art {

enum class Court { Jack, Queen, King };

// The picture of a court card inside its frame: one half-figure and the same
// turned upside down, parted by a slanted line.
void DrawCourtFigure(QPainter& p, const QRectF& frame, Court court, Suit suit);

} // namespace art
