/*
 * Painting helpers for scenes: sky, clouds, pavement, a striped awning, a shop window with three
 * goods, a door, green felt, chip stacks and a ray burst. Each one takes its rectangle or point in
 * the painter's current coordinates. The helpers that change render hints, pen, brush or clip wrap
 * their work in save and restore, so the caller's painter state is unchanged afterwards.
 */
#include "scenery.h"

#include "style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

void DrawSky(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(area, sky);
}

// r is a quarter of width, so width 40 gives r 10 and puffs with radii 10 by 8, spread from x -12
// to +14 around the centre. A translucent blue-grey copy shifted down by r * 0.25 is painted first
// as the shadow, then the white puffs over it.
void DrawSmallCloud(QPainter& painter, QPointF centre, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double r = width / 4;
    const std::array<QPointF, 4> puffs = {QPointF(-1.2 * r, 0.3 * r), QPointF(-0.3 * r, -0.3 * r),
                                          QPointF(0.7 * r, -0.1 * r), QPointF(1.4 * r, 0.35 * r)};
    painter.setBrush(QColor(170, 195, 220, 120));
    for (const QPointF& p : puffs) {
        painter.drawEllipse(centre + p + QPointF(0, r * 0.25), r, r * 0.8);
    }
    painter.setBrush(QColor(255, 255, 255, 240));
    for (const QPointF& p : puffs) {
        painter.drawEllipse(centre + p, r, r * 0.8);
    }
    painter.restore();
}

// After a darker line along the top edge, joints are drawn every 22 pixels from 9 in. Each joint
// leans 5 pixels to the left at the bottom.
void DrawPavement(QPainter& painter, const QRectF& area) {
    painter.save();
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0, QColor(202, 194, 178));
    ground.setColorAt(1, QColor(176, 167, 150));
    painter.fillRect(area, ground);
    painter.setPen(QPen(QColor(150, 141, 124), 1));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.setPen(QPen(QColor(160, 151, 134, 160), 1));
    for (double x = area.left() + 9; x < area.right(); x += 22) {
        painter.drawLine(QPointF(x, area.top() + 2), QPointF(x - 5, area.bottom()));
    }
    painter.restore();
}

// The outline runs along the top with 3-pixel bevelled corners and down the right side. It then
// returns right to left through ten half-circle scallops: each arc starts at 0 degrees and sweeps
// -180, passing below its stripe. With area width 100, w is 10 and each scallop hangs 5 pixels.
void DrawAwning(QPainter& painter, const QRectF& area, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int stripes = 10;
    const double w = area.width() / stripes, scallop = w / 2;
    QPainterPath shape;
    shape.moveTo(area.left() + 3, area.top());
    shape.lineTo(area.right() - 3, area.top());
    shape.lineTo(area.right(), area.bottom() - scallop);
    for (int i = stripes - 1; i >= 0; --i) {
        const double left = area.left() + i * w;
        shape.arcTo(QRectF(left, area.bottom() - 2 * scallop, w, 2 * scallop), 0, -180);
    }
    shape.closeSubpath();
    // Stripes and shading are clipped to the scalloped shape. Clipping is switched off before the
    // outline so the stroke is not cut in half.
    painter.setClipPath(shape);
    for (int i = 0; i < stripes; ++i) {
        // Each stripe is half a pixel wider than w, so neighbouring antialiased fills overlap and
        // no seam shows. Odd stripes are cream and even ones take colour.
        painter.fillRect(QRectF(area.left() + i * w, area.top(), w + 0.5, area.height()),
                         i % 2 ? QColor(255, 250, 240) : colour);
    }
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 0, 50));
    shade.setColorAt(0.35, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 25));
    painter.fillRect(area, shade);
    painter.setClipping(false);
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

void DrawShopWindow(QPainter& painter, const QRectF& area, const QColor& frame,
                    const std::array<QString, 3>& goods) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame);
    painter.drawRoundedRect(area, 2, 2);
    const QRectF glass = area.adjusted(3, 3, -3, -3);
    QLinearGradient pane(glass.topLeft(), glass.bottomRight());
    pane.setColorAt(0, QColor(214, 238, 250));
    pane.setColorAt(1, QColor(160, 204, 230));
    painter.fillRect(glass, pane);
    // The shelf sits 22 percent of the glass height up from the bottom. Glass of 90 by 60 gives
    // three slots 30 wide and goods 25 pixels in size (int of 30 * 0.84), each standing just above
    // the shelf.
    const double shelf = glass.bottom() - glass.height() * 0.22;
    painter.fillRect(QRectF(glass.left(), shelf, glass.width(), 3), QColor(150, 110, 70));
    const double slot = glass.width() / 3;
    const int size = static_cast<int>(std::min(slot, glass.height()) * 0.84);
    for (int i = 0; i < 3; ++i) {
        const QRectF place(glass.left() + i * slot, shelf - size - 3, slot, size + 2);
        DrawEmoji(painter, place, goods[i], size);
    }
    // A translucent slanted band drawn over the goods as a reflection on the glass.
    QPainterPath shine;
    shine.moveTo(glass.left() + glass.width() * 0.55, glass.top());
    shine.lineTo(glass.left() + glass.width() * 0.72, glass.top());
    shine.lineTo(glass.left() + glass.width() * 0.4, glass.bottom());
    shine.lineTo(glass.left() + glass.width() * 0.23, glass.bottom());
    painter.setBrush(QColor(255, 255, 255, 55));
    painter.drawPath(shine);
    painter.restore();
}

void DrawDoor(QPainter& painter, const QRectF& area, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(area, 2, 2);
    // The glass pane fills the top 45 percent of the door, inset 4 pixels. The gold knob sits 5
    // pixels from the right edge, a tenth of the height below the centre.
    const QRectF pane(area.left() + 4, area.top() + 4, area.width() - 8, area.height() * 0.45);
    painter.setBrush(QColor(190, 225, 245));
    painter.drawRoundedRect(pane, 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawEllipse(QPointF(area.right() - 5, area.center().y() + area.height() * 0.1), 2, 2);
    painter.restore();
}

void DrawFelt(QPainter& painter, const QRectF& area) {
    // The gradient radius is 0.7 of the width, so the dark edge colour is reached only near the
    // corners of a square area.
    QRadialGradient felt(area.center(), area.width() * 0.7);
    felt.setColorAt(0, QColor(40, 150, 80));
    felt.setColorAt(1, QColor(14, 82, 44));
    painter.fillRect(area, felt);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 200, 110, 120), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(6, 6, -6, -6), 10, 10);
    painter.restore();
}

// Chips stack upwards 3.5 pixels apart from base. Each one is a darker ellipse 1.8 lower for its
// edge, the top face, and a dashed white ring. A count of 0 or less draws nothing.
void DrawChips(QPainter& painter, QPointF base, const QColor& colour, int count) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double rx = 11, ry = 4.5, step = 3.5;
    for (int i = 0; i < count; ++i) {
        const QPointF c = base - QPointF(0, i * step);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour.darker(140));
        painter.drawEllipse(c + QPointF(0, 1.8), rx, ry);
        painter.setBrush(colour);
        painter.drawEllipse(c, rx, ry);
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, rx - 2.5, ry - 1.2);
    }
    painter.restore();
}

// Fills the area with a, then paints every other wedge in b. Wedge i covers angles i/rays to
// (i+1)/rays of a full turn, so 12 rays give six 30-degree wedges. reach is width plus height,
// which carries each wedge past the area's edges from any centre inside it. A white glow over the
// centre comes last.
void DrawBurst(QPainter& painter, const QRectF& area, QPointF centre, const QColor& a,
               const QColor& b, int rays) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, a);
    painter.setPen(Qt::NoPen);
    painter.setBrush(b);
    const double reach = area.width() + area.height();
    for (int i = 0; i < rays; i += 2) {
        const double from = 2 * M_PI * i / rays, to = 2 * M_PI * (i + 1) / rays;
        QPainterPath ray(centre);
        ray.lineTo(centre + QPointF(std::cos(from), std::sin(from)) * reach);
        ray.lineTo(centre + QPointF(std::cos(to), std::sin(to)) * reach);
        ray.closeSubpath();
        painter.drawPath(ray);
    }
    QRadialGradient glow(centre, area.width() * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(area, glow);
    painter.restore();
}
