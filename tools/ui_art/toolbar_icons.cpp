// Tool-bar icons, 16 x 15 and twice that, named by command id. The German and the English tool
// bar have their own command ids for the same actions; both get the same picture.
#include "art_writer.h"
#include "drawings.h"
#include "style.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// The icon grid in drawing units; Render multiplies both by the scale, so scale 2 gives a 32 x 30
// image.
constexpr int kWidth = 16;
constexpr int kHeight = 15;

// Icons are laid out on the 16 x 15 grid; px is one device pixel in those units, so outlines
// stay one pixel wide and sharp at both sizes.
using IconDrawing = void (*)(QPainter& p, double px);

// Default outline colour of Outlined, also used for the base line and the shadow of the rising
// line in Statistics.
const QColor kOutline(52, 56, 70);

// Paints the whole shape in the line colour first, then the fill over an inner copy, so the
// outline is whatever the inner shape leaves uncovered; a drawing that calls it twice paints the
// second shape over the first.
void Outlined(QPainter& p, const QPainterPath& shape, const QColor& fill, double px,
              const QColor& line = kOutline) {
    p.fillPath(shape, line);
    // The fill is the shape shrunk by one device pixel, which leaves a crisp outline around it.
    QPainterPathStroker stroker;
    // The stroke is centred on the edge, so half of its 2 * px width lies inside: one device pixel
    // is cut off. At scale 2, px is 0.5, the stroke is 1 unit wide and the inner shape is half a
    // unit smaller on each side.
    stroker.setWidth(2 * px);
    // Miter joins keep the stroke square at corners, so the inner shape keeps sharp corners where
    // the outer one has them.
    stroker.setJoinStyle(Qt::MiterJoin);
    const QPainterPath inner = shape.subtracted(stroker.createStroke(shape));
    FillSoft(p, inner, fill, 0.3);
}

// A radius of 0 or below gives a plain rectangle; a positive r rounds every corner by r on both
// axes.
QPainterPath Rect(double x, double y, double w, double h, double r = 0) {
    QPainterPath path;
    if (r > 0) {
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
    } else {
        path.addRect(QRectF(x, y, w, h));
    }
    return path;
}

// Makes 2 * points vertices, alternating outer and inner radius. It starts at -pi/2, which is
// straight up because y grows downward, and steps pi / points. With points = 4 the step is 45
// degrees: the tips point up, right, down and left, with the inner corners between them.
QPainterPath Star(QPointF c, double outer, double inner, int points) {
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        star << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    return path;
}

// A cream square framed in dark green with a green inset 3 units in. A strip of player 1's colour
// sits at the top left and one of player 0's at the bottom right.
void Board(QPainter& p, double px, double x, double y, double size) {
    Outlined(p, Rect(x, y, size, size, 1.5), colour::kCream, px, QColor(40, 90, 40));
    p.fillPath(Rect(x + 3, y + 3, size - 6, size - 6), colour::kBoardGreen);
    // Owner strips on two fields, like on the real board.
    p.fillRect(QRectF(x + 1, y + 1, 3, 1.5), PlayerColour(1));
    p.fillRect(QRectF(x + size - 4, y + size - 2.5, 3, 1.5), PlayerColour(0));
}

// The five pips are 2 x 2 squares at their top-left corners. The star is drawn last, so it covers
// the die's top-right corner.
void NewGame(QPainter& p, double px) {
    // A fresh die with a sparkle: the game starts anew.
    Outlined(p, Rect(1, 3, 12, 12, 2.5), QColor(252, 249, 242), px, QColor(90, 84, 70));
    for (const QPointF& pip :
         {QPointF(3, 5), QPointF(9, 5), QPointF(6, 8), QPointF(3, 11), QPointF(9, 11)}) {
        p.fillRect(QRectF(pip, QSizeF(2, 2)), colour::kInk);
    }
    const QPainterPath spark = Star(QPointF(12.5, 3.5), 3.6, 1.3, 4);
    Outlined(p, spark, colour::kGold, px, QColor(150, 96, 8));
}

// The back with its tab is drawn first and the front flap over it. The flap's top edge runs to x
// 15.8, past the back's right side at 14, and its lower edge slants back to 13.5, so the folder
// looks open.
void Load(QPainter& p, double px) {
    const QColor line(132, 86, 10);
    QPainterPath back;
    back.moveTo(0.5, 2);
    back.lineTo(6, 2);
    back.lineTo(7.5, 3.5);
    back.lineTo(14, 3.5);
    back.lineTo(14, 13.5);
    back.lineTo(0.5, 13.5);
    back.closeSubpath();
    Outlined(p, back, QColor(226, 160, 40), px, line);
    QPainterPath front;
    front.moveTo(3, 6.5);
    front.lineTo(15.8, 6.5);
    front.lineTo(13.5, 13.5);
    front.lineTo(0.5, 13.5);
    front.closeSubpath();
    Outlined(p, front, QColor(255, 214, 96), px, line);
}

void Save(QPainter& p, double px) {
    const QPainterPath body = Rect(1, 0.5, 14, 14, 1.5);
    Outlined(p, body, QColor(52, 100, 180), px, QColor(24, 48, 96));
    p.fillPath(Rect(4, 1.5, 8, 4.5), QColor(214, 220, 230));
    p.fillPath(Rect(9, 2.5, 2, 2.5), QColor(52, 60, 80));
    Outlined(p, Rect(3, 8, 10, 6.5, 0.8), Qt::white, px, QColor(24, 48, 96));
    // The two label lines are px high, so they stay one device pixel thin at either scale.
    p.fillRect(QRectF(4.5, 10, 7, px), QColor(160, 170, 190));
    p.fillRect(QRectF(4.5, 12, 7, px), QColor(160, 170, 190));
}

// The pencil is drawn in its own coordinates: body from y -6.5 to 3, tip from 3 to 7, and an
// eraser from -8 to -6 overlapping the body. It is turned 45 degrees about (11, 6.5), over the
// board's right side. Save and restore keep the transform from reaching later drawing.
void SetupMode(QPainter& p, double px) {
    Board(p, px, 0.5, 2, 12);
    p.save();
    p.translate(11, 6.5);
    p.rotate(45);
    QPainterPath pencil;
    pencil.addRect(QRectF(-1.8, -6.5, 3.6, 9.5));
    Outlined(p, pencil, QColor(250, 170, 40), px, QColor(120, 70, 10));
    QPainterPath tip;
    tip.moveTo(-1.8, 3);
    tip.lineTo(1.8, 3);
    tip.lineTo(0, 7);
    tip.closeSubpath();
    Outlined(p, tip, QColor(246, 214, 170), px, QColor(120, 70, 10));
    p.fillPath(Rect(-1.8, -8, 3.6, 2, 0.8), QColor(230, 110, 120));
    p.restore();
}

// The shaft is 3 units thick and the head 8 units tall. Pointing right, tail 1, neck 10 and head
// 15; pointing left, the same values mirrored (15, 6, 1), so both heads are 5 units long.
QPainterPath Arrow(double y, bool right) {
    QPainterPath a;
    const double tail = right ? 1 : 15;
    const double head = right ? 15 : 1;
    const double neck = right ? 10 : 6;
    a.moveTo(tail, y - 1.5);
    a.lineTo(neck, y - 1.5);
    a.lineTo(neck, y - 4);
    a.lineTo(head, y);
    a.lineTo(neck, y + 4);
    a.lineTo(neck, y + 1.5);
    a.lineTo(tail, y + 1.5);
    a.closeSubpath();
    return a;
}

void Trade(QPainter& p, double px) {
    Outlined(p, Arrow(4.5, true), QColor(60, 180, 80), px, QColor(20, 90, 40));
    Outlined(p, Arrow(10.5, false), QColor(240, 140, 40), px, QColor(130, 60, 10));
}

void FixedDeposit(QPainter& p, double px) {
    const QColor stone(236, 232, 220);
    const QColor line(90, 84, 70);
    QPainterPath roof;
    roof.moveTo(8, 0.5);
    roof.lineTo(15.5, 5);
    roof.lineTo(0.5, 5);
    roof.closeSubpath();
    Outlined(p, roof, colour::kGold, px, QColor(140, 90, 10));
    // Three columns, lit from the left.
    for (double x : {3.0, 7.0, 11.0}) {
        // The gradient runs across each 2-unit column, white on the left to grey on the right,
        // which lights it from the left.
        QLinearGradient round(x, 0, x + 2, 0);
        round.setColorAt(0.0, Qt::white);
        round.setColorAt(1.0, QColor(150, 146, 136));
        p.fillRect(QRectF(x, 5, 2, 6), round);
    }
    Outlined(p, Rect(1, 11, 14, 4), stone, px, line);
}

void Warnings(QPainter& p, double px) {
    QPainterPath tri =
        RoundedPolygon(QPolygonF{QPointF(8, 0.2), QPointF(15.8, 14.5), QPointF(0.2, 14.5)}, 1.2);
    Outlined(p, tri, QColor(255, 204, 30), px, QColor(120, 80, 0));
    p.fillPath(Rect(7, 4.5, 2, 5.5, 0.8), colour::kInk);
    p.fillPath(Rect(7, 11, 2, 2, 0.8), colour::kInk);
}

// The four curves are mirror images about x = 8. The tick is a white stroke 2 units wide, not
// scaled by px, so it grows with the icon. The empty brush makes drawPath only stroke it.
void Insurance(QPainter& p, double px) {
    QPainterPath shield;
    shield.moveTo(8, 0.5);
    shield.cubicTo(10.5, 1.8, 12.5, 2.2, 14.5, 2.2);
    shield.cubicTo(14.5, 9, 12, 12.5, 8, 14.8);
    shield.cubicTo(4, 12.5, 1.5, 9, 1.5, 2.2);
    shield.cubicTo(3.5, 2.2, 5.5, 1.8, 8, 0.5);
    shield.closeSubpath();
    Outlined(p, shield, QColor(52, 110, 200), px, QColor(20, 50, 110));
    QPainterPath tick;
    tick.moveTo(4.6, 7.4);
    tick.lineTo(7.1, 9.9);
    tick.lineTo(11.6, 4.9);
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void Settings(QPainter& p, double px) {
    const QPointF c(8, 7.5);
    QPolygonF teeth;
    const int n = 8;
    for (int i = 0; i < 4 * n; ++i) {
        // 4n = 32 vertices, 11.25 degrees apart. In each group of four, the first two lie on
        // radius 7.4 and the next two on 5.4, giving 8 teeth. The -0.5 offset puts vertices 0 and
        // 1 at -5.625 and +5.625 degrees, so a tooth is centred pointing right.
        const double a = (i - 0.5) * 2 * std::numbers::pi / (4 * n);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 7.4 : 5.4;
        teeth << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath gear;
    gear.addPolygon(teeth);
    gear.closeSubpath();
    gear = gear.subtracted(Circle(c, 2.3));
    Outlined(p, gear, QColor(150, 160, 176), px, QColor(56, 62, 78));
}

void Person(QPainter& p, double px, QPointF head, const QColor& colour) {
    QPainterPath body;
    body.addRoundedRect(QRectF(head.x() - 4, head.y() + 3.5, 8, 8), 3.5, 3.5);
    body.addEllipse(head, 2.8, 2.8);
    // simplified() merges head and body into one outline, so Outlined draws no line where they
    // overlap.
    Outlined(p, body.simplified(), colour, px, Mix(colour, Qt::black, 0.55));
}

void Players(QPainter& p, double px) {
    p.save();
    // The front person's body runs from y 9 to 17 (5.5 + 3.5, plus 8), so the clip cuts both
    // bodies off at 14.5. The back person is drawn first so the front one covers it.
    p.setClipRect(QRectF(0, 0, kWidth, 14.5));
    Person(p, px, QPointF(10.5, 3), PlayerColour(2));
    Person(p, px, QPointF(5.5, 5.5), PlayerColour(1));
    p.restore();
}

void HighScores(QPainter& p, double px) {
    const QColor line(130, 80, 6);
    p.setPen(QPen(line, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath handles;
    handles.moveTo(3.5, 2.5);
    handles.cubicTo(0.4, 2.5, 0.6, 7, 5, 7.5);
    handles.moveTo(12.5, 2.5);
    handles.cubicTo(15.6, 2.5, 15.4, 7, 11, 7.5);
    // Each handle is stroked twice: a 2.6-wide dark line, then a 1-wide gold one on top, leaving a
    // gold handle with dark edges.
    p.drawPath(handles);
    p.setPen(QPen(colour::kGold, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handles);
    QPainterPath cup;
    cup.moveTo(3, 1);
    cup.lineTo(13, 1);
    cup.cubicTo(13, 6.5, 11, 9, 8, 9.5);
    cup.cubicTo(5, 9, 3, 6.5, 3, 1);
    cup.closeSubpath();
    cup.addRect(QRectF(7, 9, 2, 3));
    cup.addRoundedRect(QRectF(4, 11.5, 8, 3), 1, 1);
    // Bowl, stem and foot are separate subpaths; simplified() joins them into one outline.
    Outlined(p, cup.simplified(), colour::kGold, px, line);
}

void Statistics(QPainter& p, double px) {
    // Bars in three player colours on a base line, and the rising line of a net worth.
    const std::array<double, 3> heights{5, 8.5, 11.5};
    for (int i = 0; i < 3; ++i)
        Outlined(p, Rect(1.5 + i * 4.5, 14 - heights[i], 3.5, heights[i]), PlayerColour(i), px);
    p.fillRect(QRectF(0.5, 14, 15, 1), kOutline);
    QPainterPath rise;
    rise.moveTo(1, 7.5);
    rise.lineTo(6, 4.5);
    rise.lineTo(9, 6);
    rise.lineTo(15, 0.8);
    p.setPen(QPen(kOutline, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rise);
    p.setPen(QPen(colour::kGold, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rise);
}

void Help(QPainter& p, double px) {
    Outlined(p, Circle(QPointF(8, 7.5), 7.2), QColor(50, 120, 214), px, QColor(20, 60, 130));
    p.setFont(SansFont(11));
    p.setPen(Qt::white);
    // The text rectangle is lowered half a unit from the circle's centre height.
    p.drawText(QRectF(0, 0.5, 16, 15), Qt::AlignCenter, "?");
}

// The canvas is in device pixels and the painter is scaled, so each drawing works in grid units.
// It receives px = 1 / scale, the size of one device pixel.
QImage Render(IconDrawing draw, int scale) {
    QImage img = NewCanvas(kWidth * scale, kHeight * scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    draw(p, 1.0 / scale);
    return img;
}

} // namespace

// Each icon is rendered once per size and saved under its German id, then under its English id as
// well.
void DrawToolbarIcons(ArtWriter& out) {
    struct Command {
        int german;
        int english;
        IconDrawing draw;
    };
    // Each pair matches the German and English ids of the same action in Commands().
    static const std::array<Command, 13> commands{{
        {32774, 32804, NewGame},
        {32772, 32805, Load},
        {32773, 32806, Save},
        {32775, 32807, SetupMode},
        {32779, 32808, Trade},
        {32780, 32809, FixedDeposit},
        {32789, 32789, Warnings},
        {32788, 32788, Insurance},
        {32777, 32813, Settings},
        {32776, 32812, Players},
        {32787, 32811, HighScores},
        {32840, 32841, Statistics},
        {32791, 57670, Help},
    }};
    for (const Command& c : commands) {
        const QImage normal = Render(c.draw, 1);
        const QImage doubled = Render(c.draw, 2);
        out.SaveToolbarIcon(QString::number(c.german), normal, doubled);
        // Where both ids are equal (Warnings, Insurance), the icon is saved only once.
        if (c.english != c.german) {
            out.SaveToolbarIcon(QString::number(c.english), normal, doubled);
        }
    }
}

} // namespace art
