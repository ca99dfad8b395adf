/*
 * Draws the court figures of playing cards (king, queen and jack), mirrored top and bottom.
 * DrawCourtFigure sets up each half: it rotates the second half by 180° about the frame's centre,
 * clips each half to its side of a slanted divider and maps a grid onto the frame, then calls that
 * figure's drawing routine. Each figure is painted back to front, from hair behind, through the
 * robe and head, to beard, fringe, cap and crown on top. Robe and cap colours come from the suit.
 */
#include "card_faces.h"

#include "style.h"

#include <QPainter>
#include <array>

namespace art {
namespace {

// Indexes by the suit's underlying value, and at() throws for any value outside 0..3.
QColor RobeColour(Suit suit) {
    static const std::array<QColor, 4> robes{QColor(226, 134, 28), QColor(198, 40, 40),
                                             QColor(40, 76, 146), QColor(38, 122, 56)};
    return robes.at(static_cast<size_t>(suit));
}

const QColor kTrim(246, 196, 60);
// Half the divider's rise in frame pixels: the divider sits 5 px below the middle on the left and
// 5 px above it on the right.
constexpr double kSlant = 5;

enum class Collar { Ermine, Necklace, Buttons };

// w and h are in grid units, with h at the divider. The robe reaches 8 units below the divider, so
// the clip rather than the path forms its bottom edge.
void DrawRobe(QPainter& p, double w, double h, Suit suit, Collar collar) {
    const double cx = w / 2;
    const QColor robeColour = RobeColour(suit);
    QPainterPath robe;
    robe.moveTo(5, h + 8);
    robe.lineTo(5, h - 7);
    robe.cubicTo(5, h - 11, 8, h - 13, 12, h - 13);
    robe.lineTo(w - 12, h - 13);
    robe.cubicTo(w - 8, h - 13, w - 5, h - 11, w - 5, h - 7);
    robe.lineTo(w - 5, h + 8);
    robe.closeSubpath();
    FillSoft(p, robe, robeColour, 0.3);
    // Darker sleeves at the sides and a light panel down the front give the bust its shape.
    QPainterPath sleeves;
    sleeves.addRect(QRectF(0, h - 14, 11, 24));
    sleeves.addRect(QRectF(w - 11, h - 14, 11, 24));
    // Intersecting with the side strips makes the sleeves follow the robe's curved shoulders
    // instead of standing out as rectangles.
    p.fillPath(robe.intersected(sleeves), Mix(robeColour, Qt::black, 0.22));
    // Only the necklace robe gets a gold panel; the other robes get a lightened robe colour.
    const QColor panel = collar == Collar::Necklace ? kTrim : Mix(robeColour, Qt::white, 0.55);
    p.fillPath(robe.intersected(RoundedRect(QRectF(cx - 3.5, h - 14, 7, 24), 1)), panel);
    p.setPen(QPen(Mix(robeColour, Qt::black, 0.4), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(robe);
    const QRectF neck(cx - 7, h - 15, 14, 5);
    switch (collar) {
    case Collar::Ermine:
        p.setPen(QPen(QColor(170, 170, 178), 0.6));
        p.setBrush(QColor(250, 250, 252));
        p.drawRoundedRect(neck, 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::kInk);
        for (double x : {-4.0, 0.0, 4.0}) {
            p.drawEllipse(QPointF(cx + x, neck.center().y()), 0.6, 0.8);
        }
        p.setPen(QPen(colour::kGoldDark, 0.6));
        p.setBrush(colour::kGold);
        p.drawEllipse(QPointF(cx, h - 5.5), 2.2, 2.2);
        break;
    case Collar::Necklace: {
        QPainterPath chain;
        chain.moveTo(cx - 6, h - 13);
        chain.quadTo(cx, h - 6, cx + 6, h - 13);
        p.setPen(QPen(kTrim, 1.2));
        p.drawPath(chain);
        p.setPen(QPen(colour::kGoldDark, 0.5));
        p.setBrush(QColor(60, 160, 220));
        p.drawEllipse(QPointF(cx, h - 8.8), 1.6, 1.9);
        break;
    }
    case Collar::Buttons:
        p.setPen(QPen(QColor(200, 200, 210), 0.6));
        p.setBrush(Qt::white);
        p.drawEllipse(neck.adjusted(1, 0.5, -1, 0));
        p.setPen(QPen(colour::kGoldDark, 0.5));
        p.setBrush(kTrim);
        for (double y : {h - 8.0, h - 3.5}) {
            p.drawEllipse(QPointF(cx, y), 1.2, 1.2);
        }
        break;
    }
}

// Draws a face 8% taller than wide, with eyes just above the centre, translucent cheeks and a
// curved smile.
void DrawHead(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(190, 140, 110), 0.7));
    p.setBrush(colour::kSkin);
    p.drawEllipse(c, r, r * 1.08);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kInk);
    p.drawEllipse(c + QPointF(-2.3, -0.6), 0.9, 1.0);
    p.drawEllipse(c + QPointF(2.3, -0.6), 0.9, 1.0);
    p.setBrush(QColor(240, 140, 140, 140));
    p.drawEllipse(c + QPointF(-3.3, 2.0), 1.3, 0.8);
    p.drawEllipse(c + QPointF(3.3, 2.0), 1.3, 0.8);
    QPainterPath smile;
    smile.moveTo(c + QPointF(-1.8, 2.6));
    smile.quadTo(c + QPointF(0, 4.2), c + QPointF(1.8, 2.6));
    p.setPen(QPen(QColor(150, 60, 50), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

// Builds a zigzag from 2·points − 1 corners, where even steps reach full height as tips and odd
// steps dip to 45%. With points = 3, the tips stand at 0, ½ and 1 of the width and the dips at ¼
// and ¾. The jewels at width·i/(points−1) land on the tips. Needs at least two points.
void DrawCrown(QPainter& p, QPointF baseCentre, double width, double height, int points) {
    QPolygonF crown;
    const double left = baseCentre.x() - width / 2;
    crown << QPointF(left, baseCentre.y());
    for (int i = 0; i <= 2 * points - 2; ++i) {
        const double x = left + width * i / (2.0 * points - 2);
        const double y = baseCentre.y() - (i % 2 == 0 ? height : height * 0.45);
        crown << QPointF(x, y);
    }
    crown << QPointF(left + width, baseCentre.y());
    QLinearGradient gold(0, baseCentre.y() - height, 0, baseCentre.y());
    gold.setColorAt(0.0, colour::kGoldLight);
    gold.setColorAt(1.0, colour::kGold);
    p.setPen(QPen(colour::kGoldDark, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPolygon(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kCardRed);
    for (int i = 0; i < points; ++i) {
        const double x = left + width * i / (points - 1.0);
        p.drawEllipse(QPointF(x, baseCentre.y() - height), 1.1, 1.1);
    }
}

void DrawKing(QPainter& p, double w, double h, Suit suit) {
    const QPointF head(w / 2, h - 21);
    DrawRobe(p, w, h, suit, Collar::Ermine);
    // Sceptre on the right shoulder.
    p.setPen(QPen(colour::kGoldDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w - 7, h), QPointF(w - 7, h - 17));
    p.setPen(QPen(colour::kGoldDark, 0.6));
    p.setBrush(colour::kGold);
    p.drawEllipse(QPointF(w - 7, h - 18), 2.0, 2.0);
    // The head is drawn after the robe so it overlaps the collar; the beard then covers the chin,
    // and the crown goes on last.
    DrawHead(p, head, 6);
    // White beard around the chin.
    QPainterPath beard;
    beard.moveTo(head + QPointF(-6, 0.5));
    beard.cubicTo(head + QPointF(-6, 9), head + QPointF(-2, 10), head + QPointF(0, 10.5));
    beard.cubicTo(head + QPointF(2, 10), head + QPointF(6, 9), head + QPointF(6, 0.5));
    beard.cubicTo(head + QPointF(4, 4.5), head + QPointF(-4, 4.5), head + QPointF(-6, 0.5));
    p.setPen(QPen(QColor(170, 170, 178), 0.7));
    p.setBrush(QColor(244, 244, 248));
    p.drawPath(beard);
    DrawCrown(p, head + QPointF(0, -5), 13, 7, 3);
}

void DrawQueen(QPainter& p, double w, double h, Suit suit) {
    const QPointF head(w / 2, h - 21);
    // Long hair falls behind the shoulders.
    QPainterPath hair;
    // The hair is drawn before the robe and head, which cover most of it, so only its edges stay
    // visible.
    hair.addRoundedRect(QRectF(head.x() - 8.5, head.y() - 7, 17, 18), 7, 7);
    p.setPen(QPen(QColor(90, 50, 24), 0.7));
    p.setBrush(QColor(132, 76, 36));
    p.drawPath(hair);
    DrawRobe(p, w, h, suit, Collar::Necklace);
    // A rose in her hand.
    p.setPen(QPen(QColor(40, 120, 50), 1.0));
    p.drawLine(QPointF(7, h - 1), QPointF(8, h - 10));
    p.setPen(QPen(QColor(150, 20, 60), 0.6));
    p.setBrush(QColor(236, 70, 110));
    p.drawEllipse(QPointF(8, h - 11), 2.3, 2.3);
    DrawHead(p, head, 6);
    // The fringe is drawn over the top of the head, so hair shows between the forehead and the
    // crown.
    QPainterPath fringe;
    fringe.moveTo(head + QPointF(-6.3, -1));
    fringe.cubicTo(head + QPointF(-6, -7), head + QPointF(6, -7), head + QPointF(6.3, -1));
    fringe.cubicTo(head + QPointF(3, -4.5), head + QPointF(-3, -4.5), head + QPointF(-6.3, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(132, 76, 36));
    p.drawPath(fringe);
    DrawCrown(p, head + QPointF(0, -5.2), 10, 4.5, 5);
}

void DrawJack(QPainter& p, double w, double h, Suit suit) {
    const QPointF head(w / 2, h - 21);
    DrawRobe(p, w, h, suit, Collar::Buttons);
    DrawHead(p, head, 6);
    // Short hair at the sides, a beret with a feather.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 140, 48));
    p.drawEllipse(head + QPointF(-5.6, 0.5), 1.6, 3.2);
    p.drawEllipse(head + QPointF(5.6, 0.5), 1.6, 3.2);
    QPainterPath feather;
    feather.moveTo(head + QPointF(2, -6));
    feather.cubicTo(head + QPointF(6, -11), head + QPointF(11, -12), head + QPointF(13, -9));
    feather.cubicTo(head + QPointF(10, -9), head + QPointF(6, -7), head + QPointF(3, -4.5));
    p.setPen(QPen(QColor(170, 170, 180), 0.6));
    p.setBrush(Qt::white);
    p.drawPath(feather);
    // The cap is drawn after the feather so that it hides the feather's base.
    QPainterPath cap;
    cap.addEllipse(QRectF(head.x() - 8, head.y() - 10, 15, 7));
    FillSoft(p, cap, RobeColour(suit), 0.3);
    p.setPen(QPen(Mix(RobeColour(suit), Qt::black, 0.4), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cap);
    p.setPen(QPen(kTrim, 1.2));
    p.drawLine(head + QPointF(-6.5, -4.2), head + QPointF(5.5, -4.2));
}

} // namespace

void DrawCourtFigure(QPainter& p, const QRectF& frame, Court court, Suit suit) {
    const double w = frame.width();
    // h is half the frame height, and each half is drawn in frame-local space down to the divider.
    const double h = frame.height() / 2;
    for (int half = 0; half < 2; ++half) {
        // save and restore give each half a fresh start from the caller's transform and clip.
        p.save();
        // Rotating by 180° about the centre reuses the top half's drawing for the bottom. The
        // slanted divider maps onto itself under this rotation, so the two halves meet without a
        // gap or an overlap.
        if (half == 1) {
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        p.translate(frame.topLeft());
        // The halves meet on a slanted line through the middle, as on classic court cards.
        QPainterPath clip;
        clip.addPolygon(QPolygonF{QPointF(0, 0), QPointF(w, 0), QPointF(w, h - kSlant),
                                  QPointF(0, h + kSlant)});
        p.setClipPath(clip);
        // The figure is drawn on a 40-unit grid and grown from the middle of the divider.
        p.translate(w / 2, h);
        // 34 grid units span the frame's width, so the 40-unit grid is about 18% wider than the
        // frame and the clip trims its sides.
        p.scale(w / 34.0, w / 34.0);
        // Moves grid point (20, gridHeight) onto the divider's midpoint. For a 68×100 frame the
        // scale is 2 and gridHeight is 25, so the head at grid y 4 lands at (4 − 25)·2 + 50 = 8 px
        // from the top.
        p.translate(-20, -h * 34.0 / w);
        const double gridWidth = 40;
        const double gridHeight = h * 34.0 / w;
        switch (court) {
        case Court::King:
            DrawKing(p, gridWidth, gridHeight, suit);
            break;
        case Court::Queen:
            DrawQueen(p, gridWidth, gridHeight, suit);
            break;
        case Court::Jack:
            DrawJack(p, gridWidth, gridHeight, suit);
            break;
        }
        p.restore();
    }
    // Drawn after both halves and outside their clips, so this line covers the seam along the same
    // slant as the clip.
    p.setPen(QPen(QColor(196, 160, 96), 1.0));
    p.drawLine(QPointF(frame.left(), frame.center().y() + kSlant),
               QPointF(frame.right(), frame.center().y() - kSlant));
}

} // namespace art
