// The players' pieces: a friendly token per player in the player's colour, each with its own
// outline (round, square, crest, diamond) and number so that the four are told apart without
// colour. The unhappy variant is shown while a player is on vacation or bankrupt.
#include "art_writer.h"
#include "core/Farben.h"
#include "drawings.h"
#include "style.h"
#include "token.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Corners are evenly spaced, starting at startDegrees. Because y grows downward, -90 puts the
// first corner straight above the centre, so four corners give top, right, bottom and left: a
// diamond.
QPolygonF RegularPolygon(QPointF c, double radius, int corners, double startDegrees) {
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const double a = (startDegrees + 360.0 * i / corners) * std::numbers::pi / 180.0;
        poly << c + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return poly;
}

// Players 0..2 each get their own outline. Player 3, and any other value, gets the diamond.
QPainterPath TokenShape(int player, const QRectF& r) {
    const QPointF c = r.center();
    const double half = r.width() / 2;
    switch (player) {
    case 0:
        return Circle(c, half * 0.96);
    case 1:
        return RoundedRect(r.adjusted(half * 0.06, half * 0.06, -half * 0.06, -half * 0.06),
                           half * 0.34);
    case 2: {
        // A crest: flat at the top, pointed at the bottom.
        const QRectF b = r.adjusted(half * 0.04, 0, -half * 0.04, 0);
        // The crest's sides run straight down to 52% of the height, then meet at the bottom
        // centre.
        return RoundedPolygon(
            QPolygonF{b.topLeft(), b.topRight(), QPointF(b.right(), b.top() + b.height() * 0.52),
                      QPointF(c.x(), b.bottom()), QPointF(b.left(), b.top() + b.height() * 0.52)},
            half * 0.3);
    }
    default:
        // The corner points lie 1.14 half-widths from the centre, beyond the box's edge.
        return RoundedPolygon(RegularPolygon(c, half * 1.14, 4, -90), half * 0.3);
    }
}

// u is the face's unit. Every offset and size below is a multiple of it, so the face scales with
// the token.
void DrawFace(QPainter& p, QPointF c, double u, bool unhappy) {
    const QColor ink = colour::kInk;
    // Eyes: dark ovals with a spark of light.
    for (double side : {-1.0, 1.0}) {
        const QPointF eye = c + QPointF(side * 0.3 * u, -0.12 * u);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(eye, 0.1 * u, 0.14 * u);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(0.035 * u, -0.05 * u), 0.04 * u, 0.04 * u);
        if (unhappy) {
            p.setPen(QPen(ink, std::max(1.0, 0.06 * u), Qt::SolidLine, Qt::RoundCap));
            // The inner end sits higher (0.26u) than the outer end (0.18u), so each brow slants up
            // toward the middle.
            const QPointF inner = eye + QPointF(-side * 0.1 * u, -0.26 * u);
            const QPointF outer = eye + QPointF(side * 0.14 * u, -0.18 * u);
            p.drawLine(inner, outer);
        } else {
            // The happy face gets a translucent pink cheek below and outside each eye. The pen is
            // still NoPen from drawing the eye.
            p.setBrush(QColor(255, 120, 120, 110));
            p.drawEllipse(eye + QPointF(side * 0.1 * u, 0.27 * u), 0.11 * u, 0.07 * u);
        }
    }
    QPainterPath mouth;
    const double w = 0.24 * u;
    // The happy mouth sits at 0.2u with its control point below, making a smile. The unhappy mouth
    // sits lower, at 0.36u, with its control point above, making a frown.
    const double y = c.y() + (unhappy ? 0.36 : 0.2) * u;
    mouth.moveTo(c.x() - w, y);
    mouth.quadTo(QPointF(c.x(), y + (unhappy ? -0.2 : 0.26) * u), QPointF(c.x() + w, y));
    p.setPen(QPen(ink, std::max(1.2, 0.08 * u), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    if (unhappy) {
        QPainterPath tear;
        const QPointF top = c + QPointF(0.36 * u, 0.04 * u);
        tear.moveTo(top);
        tear.cubicTo(top + QPointF(0.1 * u, 0.14 * u), top + QPointF(0.1 * u, 0.24 * u),
                     top + QPointF(0, 0.24 * u));
        tear.cubicTo(top + QPointF(-0.1 * u, 0.24 * u), top + QPointF(-0.1 * u, 0.14 * u), top);
        p.setPen(QPen(QColor(30, 90, 170), std::max(0.8, 0.03 * u)));
        p.setBrush(QColor(120, 190, 255));
        p.drawPath(tear);
    }
}

void DrawBadge(QPainter& p, QPointF c, double r, int player) {
    p.setPen(QPen(colour::kInk, std::max(1.0, r * 0.14)));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(colour::kInk);
    p.setFont(SansFont(r * 1.55));
    p.drawText(QRectF(c.x() - r, c.y() - r + r * 0.05, 2 * r, 2 * r), Qt::AlignCenter,
               QString::number(player + 1));
}

QImage Piece(int player, int size, bool unhappy, const QColor& colour = QColor()) {
    QImage img = NewCanvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // For size 55, m is 3.3 and the box is 48.4 square at (3.3, 1.98). The top margin is only
    // 0.6m, leaving more room below for the shadow.
    const double m = size * 0.06;
    // The badge radius is 8.2 on the 55-pixel pieces and 6.2 on the 38-pixel ones.
    DrawToken(p, QRectF(m, m * 0.6, size - 2 * m, size - 2 * m), player, unhappy,
              size >= 50 ? 8.2 : 6.2, colour);
    return img;
}

} // namespace

void DrawToken(QPainter& p, const QRectF& box, int player, bool unhappy, double badgeRadius,
               const QColor& colour) {
    const double size = box.width();
    const QPainterPath shape = TokenShape(player, box);
    // The default-constructed colour is invalid, so Piece calls without a colour fall back to
    // PlayerColour(player).
    QColor body = colour.isValid() ? colour : PlayerColour(player);
    if (unhappy) {
        body = Mix(body, QColor(120, 124, 140), 0.35);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // For a 48.4-wide token, the shadow drops about 2.4 pixels with a blur of 2.
    DrawSoftShadow(p, shape, QPointF(0, size / 30.0 + 0.8), static_cast<int>(size / 20),
                   QColor(0, 0, 0, 140));
    FillSoft(p, shape, body, 0.45);
    // A soft gloss on the upper half, clipped to the token.
    p.save();
    // The inner save/restore drops the clip again before the outline is drawn.
    p.setClipPath(shape);
    QLinearGradient gloss(box.topLeft(), box.center());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.45), gloss);
    p.restore();
    p.setPen(QPen(Mix(body, Qt::black, 0.45), std::max(1.0, size / 34.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);

    // u is 0.42 of the width, about 20.3 on a 55-pixel piece.
    const double u = box.width() * 0.42;
    // When a badge is drawn, the face moves up and left, away from the badge in the bottom-right.
    // The crest overrides this with a plain 0.2u lift, with or without a badge.
    QPointF offset = badgeRadius > 0 ? QPointF(-0.08 * u, -0.06 * u) : QPointF();
    if (player == 2) {
        offset = QPointF(0, -0.2 * u);
    }
    // On the diamond (player 3) the face shrinks to 0.82 of its size.
    DrawFace(p, box.center() + offset, u * (player == 3 ? 0.82 : 1.0), unhappy);
    if (badgeRadius > 0) {
        // The badge centre is inset 0.75r from the box's corner, so the circle overhangs by 0.25r.
        // On a 55-pixel piece its edges reach 53.75 and 52.43, which stay inside the canvas.
        DrawBadge(p, QPointF(box.right() - badgeRadius * 0.75, box.bottom() - badgeRadius * 0.75),
                  badgeRadius, player);
    }
    p.restore();
}

// Each player gets eight bitmaps: large and small, happy and unhappy, first in the game colours
// and then in the colour-blind-safe ones.
void DrawPieces(ArtWriter& out) {
    for (int player = 0; player < 4; ++player) {
        out.SaveBitmap(182 + player, Piece(player, 55, false));
        out.SaveBitmap(186 + player, Piece(player, 38, false));
        out.SaveBitmap(190 + player, Piece(player, 55, true));
        out.SaveBitmap(194 + player, Piece(player, 38, true));
        // The same pieces in the colour-blind-safe colours, numbered 68 higher.
        const CFarbe safe = ::PlayerColour(EPalette::ColourBlindSafe, player);
        const QColor body(safe.r, safe.g, safe.b);
        out.SaveBitmap(250 + player, Piece(player, 55, false, body));
        out.SaveBitmap(254 + player, Piece(player, 38, false, body));
        out.SaveBitmap(258 + player, Piece(player, 55, true, body));
        out.SaveBitmap(262 + player, Piece(player, 38, true, body));
    }
}

} // namespace art
