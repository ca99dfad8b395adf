/*
 * Paints a die into any rectangle. DrawDie derives every radius, pen width and offset from the
 * body's width. It lays down a shadow, the ivory body and two rim lines, then draws either a
 * tinted question mark for face 0 or the pips that PipSpots places and DrawPip shades. The
 * caller's painter state is saved and restored, so the hints, pens and brushes set here do not
 * leak out.
 */
#include "die.h"

#include "style.h"

#include <QPainter>
#include <QRadialGradient>
#include <vector>

namespace art {
namespace {

const QColor kIvory(252, 249, 242);
const QColor kPip(40, 44, 60);
const QColor kAcePip(204, 36, 44);

// Pip places in units of the pip spacing around the face's centre.
std::vector<QPointF> PipSpots(int face) {
    // Face 6, and any other nonzero value, falls to the default six-pip pattern.
    switch (face) {
    case 1:
        return {{0, 0}};
    case 2:
        return {{-1, -1}, {1, 1}};
    case 3:
        return {{-1, -1}, {0, 0}, {1, 1}};
    case 4:
        return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5:
        return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    default:
        return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    }
}

void DrawPip(QPainter& p, QPointF c, double r, const QColor& colour) {
    // A pip is a small hollow: dark at its upper rim, lit towards the bottom.
    QRadialGradient g(c + QPointF(r * 0.25, r * 0.35), r * 1.2);
    // The gradient's centre is shifted down and right, so each pip is brightest low in the hollow
    // and darkest at its rim.
    g.setColorAt(0.0, Mix(colour, Qt::white, 0.25));
    g.setColorAt(0.7, colour);
    g.setColorAt(1.0, Mix(colour, Qt::black, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

} // namespace

void DrawDie(QPainter& p, const QRectF& body, int face) {
    // Only the width is read, so the body is treated as square. At a 54-pixel die, the corner
    // radius is 11.88, the pip spacing 14.04 and the pip radius 5.5 (7.99 for the single red pip).
    const double s = body.width();
    const double round = s * 0.22;
    const QPainterPath shape = RoundedRect(body, round);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawSoftShadow(p, shape, QPointF(0, s * 0.045), static_cast<int>(s * 0.06),
                   QColor(0, 0, 0, 120));
    QRadialGradient light(body.topLeft() + QPointF(s * 0.3, s * 0.22), s * 1.15);
    light.setColorAt(0.0, Qt::white);
    light.setColorAt(0.6, kIvory);
    light.setColorAt(1.0, QColor(226, 218, 202));
    p.fillPath(shape, light);
    p.setBrush(Qt::NoBrush);
    const double bevel = s * 0.037;
    p.setPen(QPen(QColor(255, 255, 255, 220), s * 0.03));
    // The inset highlight ring has its radius reduced by the inset, so its corners stay concentric
    // with the body's.
    p.drawPath(RoundedRect(body.adjusted(bevel, bevel, -bevel, -bevel), round - bevel));
    // The outer rim sits 0.6 pixels inside the body, and its pen never gets thinner than 1 pixel
    // on small dice.
    p.setPen(QPen(QColor(150, 138, 118), std::max(1.0, s * 0.022)));
    p.drawPath(RoundedRect(body.adjusted(0.6, 0.6, -0.6, -0.6), round - 0.6));

    if (face == 0) {
        QRadialGradient tint(body.center(), s * 0.55);
        tint.setColorAt(0.0, QColor(255, 226, 128, 150));
        tint.setColorAt(1.0, QColor(255, 226, 128, 0));
        p.fillPath(shape, tint);
        DrawOutlinedText(p, body.adjusted(0, s * 0.02, 0, 0), "?", SansFont(s * 0.74),
                         colour::kNavy, Qt::white, s * 0.028, QColor(0, 0, 0, 60));
    } else {
        const double spacing = s * 0.26;
        for (const QPointF& spot : PipSpots(face)) {
            // spot is in spacing units, so (-1, -1) lands one spacing up and to the left of the
            // centre.
            const QPointF c = body.center() + spot * spacing;
            if (face == 1) {
                DrawPip(p, c, s * 0.148, kAcePip);
            } else {
                DrawPip(p, c, s * 0.102, kPip);
            }
        }
    }
    p.restore();
}

} // namespace art
