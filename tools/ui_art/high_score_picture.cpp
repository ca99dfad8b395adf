// The picture of the high-score list, 164 x 261: a gold cup on the winners' podium.
#include "art_writer.h"
#include "drawings.h"
#include "style.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr int kWidth = 164;
constexpr int kHeight = 261;
// 82, the horizontal centre. The cup, laurel and ribbon are all mirrored around it.
constexpr double kMiddle = kWidth / 2.0;

void DrawBackdrop(QPainter& p) {
    QLinearGradient night(0, 0, 0, kHeight);
    night.setColorAt(0.0, QColor(40, 86, 156));
    night.setColorAt(1.0, QColor(16, 40, 86));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), night);
    // Soft rays behind the cup.
    const QPointF centre(kMiddle, 110);
    p.setPen(Qt::NoPen);
    // Sixteen wedges, each pi/16 wide, start every pi/8. Light wedges therefore alternate with
    // equal gaps all the way round.
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        const double b = a + std::numbers::pi / 16;
        QPainterPath ray;
        ray.moveTo(centre);
        // A length of 260 reaches past the farthest canvas corner, which is about 172 pixels from
        // (82, 110). No wedge tip ends inside the picture.
        ray.lineTo(centre + QPointF(260 * std::cos(a), 260 * std::sin(a)));
        ray.lineTo(centre + QPointF(260 * std::cos(b), 260 * std::sin(b)));
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 255, 255, 16));
    }
    QRadialGradient glow(centre, 90);
    glow.setColorAt(0.0, QColor(255, 230, 150, 120));
    glow.setColorAt(1.0, QColor(255, 230, 150, 0));
    // The glow fades to zero alpha at radius 90, so filling the whole rectangle only warms the
    // area around the cup.
    p.fillRect(QRectF(0, 0, kWidth, kHeight), glow);
}

// Four quadratic curves, each bent through the centre, make a four-pointed star with concave sides
// and a reach of r.
void DrawSparkle(QPainter& p, QPointF c, double r) {
    QPainterPath star;
    star.moveTo(c + QPointF(0, -r));
    star.quadTo(c, c + QPointF(r, 0));
    star.quadTo(c, c + QPointF(0, r));
    star.quadTo(c, c + QPointF(-r, 0));
    star.quadTo(c, c + QPointF(0, -r));
    p.fillPath(star, QColor(255, 246, 200));
}

void DrawPodium(QPainter& p) {
    struct Step {
        QRectF box;
        QString label;
    };
    // The steps are drawn in the order second, third, first. The middle box (x 54..110) overlaps
    // each neighbour by 4 pixels, and drawing it last keeps it and its shadow on top of both.
    const std::array<Step, 3> steps{{{QRectF(6, 208, 52, 48), "2"},
                                     {QRectF(106, 220, 52, 36), "3"},
                                     {QRectF(54, 188, 56, 68), "1"}}};
    for (const Step& s : steps) {
        const QPainterPath shape = RoundedRect(s.box, 3);
        DrawSoftShadow(p, shape, QPointF(0, 2), 3, QColor(0, 0, 0, 110));
        FillSoft(p, shape, colour::kCream, 0.2);
        // A red band 5 pixels high runs along each step's top, inset 1 pixel from the edges.
        p.fillRect(QRectF(s.box.left() + 1, s.box.top() + 1, s.box.width() - 2, 5),
                   QColor(196, 40, 48));
        p.setPen(QPen(QColor(150, 130, 100), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        // The text box starts 8 pixels lower, below the red band. The "1" is larger (24 against
        // 18), and the outline is switched off with a transparent colour and zero width.
        DrawOutlinedText(p, s.box.adjusted(0, 8, 0, 0), s.label, SansFont(s.label == "1" ? 24 : 18),
                         colour::kNavy, Qt::transparent, 0);
    }
}

void DrawCup(QPainter& p) {
    // The gradient spans x 46..118, exactly the bowl's width, so the highlight bands sit on the
    // bowl.
    QLinearGradient gold(kMiddle - 36, 0, kMiddle + 36, 0);
    gold.setColorAt(0.0, QColor(196, 126, 14));
    gold.setColorAt(0.3, colour::kGoldLight);
    gold.setColorAt(0.55, colour::kGold);
    gold.setColorAt(1.0, QColor(178, 112, 10));
    const QPen edge(QColor(120, 72, 6), 1.2);

    // Handles behind the bowl.
    p.setPen(QPen(QColor(120, 72, 6), 8.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath handles;
    handles.moveTo(kMiddle - 30, 92);
    handles.cubicTo(kMiddle - 54, 90, kMiddle - 52, 126, kMiddle - 20, 132);
    handles.moveTo(kMiddle + 30, 92);
    handles.cubicTo(kMiddle + 54, 90, kMiddle + 52, 126, kMiddle + 20, 132);
    // The handles are stroked twice: dark at 8.5 pixels, then gold at 5.5. This leaves a 1.5-pixel
    // dark edge on each side. They are drawn before the bowl so the bowl covers their inner ends.
    p.drawPath(handles);
    p.setPen(QPen(colour::kGold, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handles);

    QPainterPath bowl;
    bowl.moveTo(kMiddle - 36, 80);
    bowl.lineTo(kMiddle + 36, 80);
    bowl.cubicTo(kMiddle + 36, 118, kMiddle + 22, 140, kMiddle + 6, 146);
    bowl.lineTo(kMiddle - 6, 146);
    bowl.cubicTo(kMiddle - 22, 140, kMiddle - 36, 118, kMiddle - 36, 80);
    bowl.closeSubpath();
    // The bowl is 72 pixels wide at y 80 and narrows to 12 pixels at y 146, where the stem
    // continues at the same width.
    DrawSoftShadow(p, bowl, QPointF(0, 3), 4, QColor(0, 0, 0, 100));
    p.setPen(edge);
    p.setBrush(gold);
    p.drawPath(bowl);
    p.setBrush(QColor(150, 92, 8));
    // A darker ellipse across the top of the bowl (y 75..85) reads as its opening.
    p.drawEllipse(QRectF(kMiddle - 36, 75, 72, 10));

    QPainterPath stem;
    stem.moveTo(kMiddle - 6, 146);
    stem.lineTo(kMiddle + 6, 146);
    stem.lineTo(kMiddle + 5, 164);
    stem.lineTo(kMiddle - 5, 164);
    stem.closeSubpath();
    p.setBrush(gold);
    p.drawPath(stem);
    p.drawRoundedRect(QRectF(kMiddle - 16, 163, 32, 8), 2, 2);
    p.setBrush(QColor(92, 58, 30));
    // The plinth spans y 171..188. Its foot meets the top of the first-place step at 188, so the
    // cup stands on it.
    p.drawRoundedRect(QRectF(kMiddle - 22, 171, 44, 17), 2, 2);
    p.setBrush(colour::kGoldLight);
    p.setPen(QPen(QColor(150, 100, 20), 0.8));
    p.drawRoundedRect(QRectF(kMiddle - 14, 175, 28, 9), 1.5, 1.5);
    // A star pressed into the bowl.
    QPolygonF star;
    // Ten points 36 degrees apart alternate between radius 13 and radius 5.5. They start straight
    // up at -pi/2 and form a five-pointed star centred at (82, 108).
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? 13 : 5.5;
        star << QPointF(kMiddle + r * std::cos(a), 108 + r * std::sin(a));
    }
    p.setPen(QPen(QColor(150, 92, 8), 1));
    p.setBrush(QColor(255, 236, 150));
    p.drawPolygon(star);
    // Light on the left of the bowl.
    p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kMiddle - 26, 90), QPointF(kMiddle - 22, 118));
}

QPointF LaurelPoint(double side, double t) {
    // As t goes from 0 to 1, the angle sweeps from 0.62pi to 1.17pi around a circle of radius 62
    // centred at (82, 118). For side -1, t = 0 gives about (59, 176) and t = 1 about (29, 86), so
    // the branch climbs up the cup's left. Side 1 mirrors it.
    const double a = std::numbers::pi * (0.62 + 0.55 * t);
    return QPointF(kMiddle - side * 62 * std::cos(a), 118 + 62 * std::sin(a));
}

void DrawLaurel(QPainter& p) {
    for (double side : {-1.0, 1.0}) {
        QPainterPath branch;
        // The path starts a little before t = 0 so the stem shows below the lowest leaves.
        // Fourteen straight segments approximate the arc.
        branch.moveTo(LaurelPoint(side, -0.05));
        for (int i = 1; i <= 14; ++i) {
            branch.lineTo(LaurelPoint(side, i / 14.0));
        }
        p.setPen(QPen(QColor(40, 110, 44), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(branch);
        for (int i = 0; i < 7; ++i) {
            const double t = i / 6.0;
            p.save();
            p.translate(LaurelPoint(side, t));
            // The leaves turn further along the branch, from 30 degrees at the foot to 125 at the
            // top. The sign follows side, so both branches mirror each other.
            p.rotate(side * (30 + 95 * t));
            for (double lean : {-1.0, 1.0}) {
                p.save();
                p.rotate(lean * 32);
                // Each leaf of a pair leans 32 degrees off the branch. The shift of 6 moves its
                // 12-pixel length so that its base rests on the branch point.
                p.translate(0, -6);
                QPainterPath leaf;
                leaf.moveTo(0, -6);
                leaf.quadTo(4, 0, 0, 6);
                leaf.quadTo(-4, 0, 0, -6);
                FillSoft(p, leaf, QColor(64, 168, 72), 0.35);
                p.setPen(QPen(QColor(30, 100, 40), 0.7));
                p.setBrush(Qt::NoBrush);
                p.drawPath(leaf);
                p.restore();
            }
            p.restore();
        }
    }
}

// A red ribbon with three stars over the cup.
void DrawRibbon(QPainter& p) {
    const QColor red(200, 40, 52);
    const QColor dark(130, 20, 30);
    for (double side : {-1.0, 1.0}) {
        // The tails are drawn before the band so the band covers their inner ends. Each tail
        // reaches 22 pixels outward from x 82 ± 52, with a notch 15 pixels out at y 35.
        QPainterPath tail;
        const double x = kMiddle + side * 52;
        tail.moveTo(x, 26);
        tail.lineTo(x + side * 22, 26);
        tail.lineTo(x + side * 15, 35);
        tail.lineTo(x + side * 22, 44);
        tail.lineTo(x, 44);
        tail.closeSubpath();
        FillSoft(p, tail, Mix(red, Qt::black, 0.2), 0.2);
    }
    QPainterPath band;
    band.moveTo(kMiddle - 56, 20);
    // Both long edges bow upward through a control point at the centre, so the 112-pixel band
    // arches over the cup.
    band.quadTo(kMiddle, 12, kMiddle + 56, 20);
    band.lineTo(kMiddle + 56, 40);
    band.quadTo(kMiddle, 32, kMiddle - 56, 40);
    band.closeSubpath();
    DrawSoftShadow(p, band, QPointF(0, 2), 3, QColor(0, 0, 0, 100));
    FillSoft(p, band, red, 0.3);
    p.setPen(QPen(dark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    for (int i = -1; i <= 1; ++i) {
        QPolygonF star;
        // The outer stars sit 1.5 pixels lower to follow the arch. The centre star is larger (8
        // against 6.5), and every star's inner radius is 0.42 of its outer radius.
        const QPointF c(kMiddle + i * 26, 25 + std::abs(i) * 1.5);
        const double big = i == 0 ? 8 : 6.5;
        for (int k = 0; k < 10; ++k) {
            const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
            const double r = k % 2 == 0 ? big : big * 0.42;
            star << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        p.setPen(QPen(colour::kGoldDark, 0.8));
        p.setBrush(colour::kGoldLight);
        p.drawPolygon(star);
    }
}

QImage HighScorePicture() {
    // The opaque black base is fully covered by the backdrop. Each later call paints over the
    // earlier ones, so this order sets the layering.
    QImage img = NewOpaqueCanvas(kWidth, kHeight, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBackdrop(p);
    DrawLaurel(p);
    DrawPodium(p);
    // The two stacks sit at the top centres of the second step (32, 208) and the third step (132,
    // 220).
    DrawCoinStack(p, QPointF(32, 208), 13, 4);
    DrawCoinStack(p, QPointF(132, 220), 13, 2);
    DrawCup(p);
    DrawRibbon(p);
    const std::array<QPointF, 6> sparkles{QPointF(22, 64), QPointF(142, 60), QPointF(120, 68),
                                          QPointF(46, 72), QPointF(12, 150), QPointF(152, 150)};
    for (size_t i = 0; i < sparkles.size(); ++i) {
        // Even-indexed sparkles get radius 7 and odd-indexed ones 4.5.
        DrawSparkle(p, sparkles[i], i % 2 == 0 ? 7 : 4.5);
    }
    p.setPen(QPen(colour::kGold, 2));
    p.setBrush(Qt::NoBrush);
    // A 2-pixel gold frame is drawn 2 pixels inside the picture's edges.
    p.drawRect(QRectF(2, 2, kWidth - 4, kHeight - 4));
    return img;
}

} // namespace

void DrawHighScorePicture(ArtWriter& out) {
    out.SaveBitmap(198, HighScorePicture());
}

} // namespace art
