#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace art {

enum class ShopSign { Pharmacy, Music, Pets, Sports, Cars, Tools };

// The sign of a kind of shop, about s pixels across, centred on c.
void DrawSignIcon(QPainter& p, QPointF c, double s, ShopSign sign);

// A little shop front standing on the bottom edge of the rectangle.
void DrawShop(QPainter& p, const QRectF& front, const QColor& wall, const QColor& awning,
              ShopSign sign);

// A die seen from above, turned by the angle, with the given face up.
void DrawTiltedDie(QPainter& p, QPointF centre, double size, double degrees, int face);

} // namespace art
