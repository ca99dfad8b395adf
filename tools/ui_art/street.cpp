/*
 * Draws the pieces of the shop street: shop fronts, the small signs that mark each kind of shop,
 * and dice turned at an angle. DrawShop builds a front in layers from the top down (roof, sign
 * board, striped awning, then window and door), placing each from the bottom of the one before,
 * and calls DrawSignIcon for its board. Every function here saves the painter's state first and
 * restores it at the end, so its pen, brush and transform changes never reach the caller.
 */
#include "street.h"

#include "die.h"
#include "style.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace art {

void DrawSignIcon(QPainter& p, QPointF c, double s, ShopSign sign) {
    p.save();
    p.translate(c);
    // Icons are designed in a frame about 12 units across centred on the origin, so scaling by s /
    // 12 makes them s pixels wide; pen widths scale with them, so a 1.3 pen becomes 1.95 at s =
    // 18.
    p.scale(s / 12.0, s / 12.0);
    p.setPen(Qt::NoPen);
    switch (sign) {
    case ShopSign::Pharmacy:
        p.setBrush(QColor(30, 160, 70));
        p.drawRoundedRect(QRectF(-2, -6, 4, 12), 0.8, 0.8);
        p.drawRoundedRect(QRectF(-6, -2, 12, 4), 0.8, 0.8);
        break;
    case ShopSign::Music:
        p.setBrush(colour::kInk);
        p.drawEllipse(QPointF(-3, 4), 2.6, 2.0);
        p.drawEllipse(QPointF(4, 2.5), 2.6, 2.0);
        p.setPen(QPen(colour::kInk, 1.3));
        p.drawLine(QPointF(-0.6, 4), QPointF(-0.6, -5));
        p.drawLine(QPointF(6.4, 2.5), QPointF(6.4, -6.5));
        p.setPen(QPen(colour::kInk, 2.2));
        p.drawLine(QPointF(-0.6, -4.4), QPointF(6.4, -5.9));
        break;
    case ShopSign::Pets:
        p.setBrush(QColor(150, 90, 40));
        p.drawEllipse(QPointF(0, 2.5), 4, 3.3);
        // Four toes sit on an arc above the pad: at 20 degrees a toe lands at x = 6.4 * sin 20° ≈
        // 2.2 and y = -1.8 - 4.2 * cos 20° ≈ -5.7.
        for (double a : {-60.0, -20.0, 20.0, 60.0}) {
            const double r = a * std::numbers::pi / 180.0;
            p.drawEllipse(QPointF(6.4 * std::sin(r), -1.8 - 4.2 * std::cos(r)), 1.6, 1.9);
        }
        break;
    case ShopSign::Sports: {
        // A tennis ball with its seam.
        p.setPen(QPen(QColor(120, 140, 20), 0.8));
        p.setBrush(QColor(214, 232, 60));
        p.drawEllipse(QPointF(0, 0), 5.8, 5.8);
        p.setPen(QPen(Qt::white, 1.1));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, so each seam is a 120 degree arc; the left
        // one is centred on 0 degrees and the right one on 180, so both bow in towards the ball's
        // middle from opposite sides.
        p.drawArc(QRectF(-9.5, -5, 8, 10), -60 * 16, 120 * 16);
        p.drawArc(QRectF(1.5, -5, 8, 10), 120 * 16, 120 * 16);
        break;
    }
    case ShopSign::Cars:
        p.setBrush(QColor(204, 40, 40));
        p.drawRoundedRect(QRectF(-7, -1, 14, 5), 1.5, 1.5);
        p.drawRoundedRect(QRectF(-4, -4.5, 8, 5), 1.8, 1.8);
        p.setBrush(colour::kInk);
        p.drawEllipse(QPointF(-4, 4), 1.8, 1.8);
        p.drawEllipse(QPointF(4, 4), 1.8, 1.8);
        break;
    case ShopSign::Tools:
        p.setBrush(QColor(140, 90, 50));
        p.drawRoundedRect(QRectF(-1, -3, 2.2, 10), 0.8, 0.8);
        p.setBrush(QColor(110, 118, 130));
        p.drawRoundedRect(QRectF(-6, -6, 12, 4), 1, 1);
        break;
    }
    p.restore();
}

void DrawShop(QPainter& p, const QRectF& front, const QColor& wall, const QColor& awning,
              ShopSign sign) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The body is inset 2 on each side and starts 6 below the top, so the 7 pixel roof slab
    // overhangs it sideways and overlaps it by 1.
    const QRectF body = front.adjusted(2, 6, -2, 0);
    DrawSoftShadow(p, RoundedRect(body, 2), QPointF(2, 1), 3, QColor(0, 0, 0, 70));
    FillSoft(p, RoundedRect(body, 2), wall, 0.25);
    p.setPen(QPen(Mix(wall, Qt::black, 0.35), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedRect(body, 2));
    // Roof slab and sign board.
    const QRectF roof(front.left(), front.top(), front.width(), 7);
    FillSoft(p, RoundedRect(roof, 2), Mix(wall, Qt::black, 0.35), 0.3);
    // Measured from the front's top, the roof runs from 0 to 7, the board from 10 to 26 and the
    // awning from 30; for a shop with top 136 and height 78 the awning starts at 166.
    const QRectF board(body.left() + 6, roof.bottom() + 3, body.width() - 12, 16);
    p.setPen(QPen(Mix(wall, Qt::black, 0.4), 1));
    p.setBrush(colour::kCream);
    p.drawRoundedRect(board, 3, 3);
    DrawSignIcon(p, board.center(), 13, sign);
    // Striped awning with a scalloped edge.
    const double awningTop = board.bottom() + 4;
    // OR-ing with 1 makes the count odd, so the first and last stripes both take the awning
    // colour; a 74 wide body gives 74 / 9 = 8, which becomes 9.
    const int stripes = static_cast<int>(body.width() / 9) | 1;
    // The stripes cover the body plus 2 on each side, so that body gets 78 / 9 ≈ 8.67 pixels per
    // stripe.
    const double stripe = (body.width() + 4) / stripes;
    QPainterPath scallops;
    for (int i = 0; i < stripes; ++i) {
        const QRectF band(body.left() - 2 + i * stripe, awningTop, stripe, 11);
        QPainterPath piece;
        piece.moveTo(band.topLeft());
        piece.lineTo(band.topRight());
        piece.lineTo(band.right(), band.bottom());
        // The band's bottom edge is replaced by a half circle one stripe wide, swept clockwise
        // from its right end through its lowest point to its left end, so each stripe hangs a
        // scallop below the band.
        piece.arcTo(QRectF(band.left(), band.bottom() - stripe / 2, stripe, stripe), 0, -180);
        piece.closeSubpath();
        FillSoft(p, piece, i % 2 == 0 ? awning : colour::kCream, 0.2);
        scallops.addPath(piece);
    }
    p.setPen(QPen(Mix(awning, Qt::black, 0.35), 0.8));
    p.setBrush(Qt::NoBrush);
    // Stroking the simplified union outlines the awning once, without the seams between the
    // stripes.
    p.drawPath(scallops.simplified());
    // Shop window with a glint, and the door.
    const double glassTop = awningTop + 11 + stripe / 2 + 3;
    const QRectF door(body.right() - 16, glassTop, 11, body.bottom() - glassTop);
    // The window fills the width between the body's left edge and the door, with 5 pixel margins,
    // and stops 8 above the bottom but is never shorter than 8; the shop above gets 214 - 184.3 -
    // 8 ≈ 21.7.
    const QRectF glass(body.left() + 5, glassTop, door.left() - body.left() - 10,
                       std::max(8.0, body.bottom() - glassTop - 8));
    QLinearGradient sky(glass.topLeft(), glass.bottomRight());
    sky.setColorAt(0.0, QColor(200, 232, 250));
    sky.setColorAt(1.0, QColor(120, 178, 220));
    p.setPen(QPen(Mix(wall, Qt::black, 0.45), 1.2));
    p.setBrush(sky);
    p.drawRect(glass);
    p.save();
    // The glint is clipped to the glass inside a nested save, so the clip is gone before the door
    // is drawn.
    p.setClipRect(glass);
    p.setPen(QPen(QColor(255, 255, 255, 150), 3));
    p.drawLine(glass.topLeft() + QPointF(glass.width() * 0.3, 0),
               glass.topLeft() + QPointF(glass.width() * 0.05, glass.height()));
    p.restore();
    p.setPen(QPen(Mix(wall, Qt::black, 0.45), 1.2));
    p.setBrush(Mix(awning, Qt::black, 0.2));
    p.drawRect(door);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kGold);
    p.drawEllipse(QPointF(door.right() - 3, door.center().y()), 1.2, 1.2);
    p.restore();
}

void DrawTiltedDie(QPainter& p, QPointF centre, double size, double degrees, int face) {
    p.save();
    p.translate(centre);
    // Translating before rotating turns the die about its own centre, which the rectangle below
    // places at the origin.
    p.rotate(degrees);
    DrawDie(p, QRectF(-size / 2, -size / 2, size, size), face);
    p.restore();
}

} // namespace art
