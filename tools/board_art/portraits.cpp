/*
 * Paints the four player portraits in a 100-by-100 design square, which DrawPortrait scales to the
 * requested pixel size, so every helper works in the same fixed coordinates at any output size.
 * Each character is one row of kCharacters, holding colours and feature switches; the helpers read
 * that row and, for the face parts, the mood. DrawPortrait calls them from back to front, so later
 * layers cover earlier ones: backdrop, back hair, body, head, beard, front hair, eyes, mouth, and
 * the rain cloud only when miserable. Last, it draws a one-pixel border in unscaled pixels.
 */
#include "portraits.h"

#include "style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace {

// The style sets both the layer behind the face (only kLong and kBun draw there) and the fringe in
// front. kLong also gets gold studs when hoops is false.
enum class Hair { kCurly, kSidePart, kLong, kBun };
// Chooses which of the four collar drawings DrawBody paints over the neck.
enum class Neckline { kTurtleneck, kSuit, kBlouse, kRound };

// One player's look, read field by field by the drawing helpers below. Nothing here changes at run
// time.
struct Character {
    // Fills the shoulders with a lighter-to-darker gradient and gives the collar and outline
    // shades. Darkened by 170, it is also the colour of the border DrawPortrait draws round the
    // finished image.
    QColor clothes;
    // Base of the background gradient. In the miserable mood it is first mixed with kGloom at
    // factor 0.55.
    QColor backdrop;
    // Used unchanged for the neck, the blouse opening, the eyelids and the nose line. Only the
    // face and ears get the greyed copy that DrawPortrait makes for the miserable mood.
    QColor skin;
    // Also the colour of the beard and the eyebrows.
    QColor hair;
    Hair hairStyle;
    Neckline neckline;
    // When true, DrawBeard runs between DrawHead and DrawFrontHair.
    bool beard;
    // Besides drawing the frames, this raises the brows by 2.5 units in DrawEyes.
    bool glasses;
    bool freckles;
    // Draws gold hoops under the ears instead of the studs that kLong hair would get. It also
    // picks a redder lip colour in DrawMouth.
    bool hoops;
};

// Players 1..4 wear cyan, red, green and yellow, the colours of their strips on the board.
const std::array<Character, kCharacterCount> kCharacters = {{
    {QColor(0, 196, 212), QColor(196, 242, 247), QColor(238, 192, 156), QColor(58, 40, 30),
     Hair::kCurly, Neckline::kTurtleneck, true, true, false, false},
    {QColor(222, 44, 44), QColor(252, 212, 206), QColor(250, 212, 178), QColor(226, 178, 72),
     Hair::kSidePart, Neckline::kSuit, false, false, false, false},
    {QColor(36, 170, 64), QColor(212, 242, 206), QColor(255, 220, 194), QColor(176, 76, 36),
     Hair::kLong, Neckline::kBlouse, false, false, true, false},
    {QColor(246, 200, 16), QColor(255, 243, 184), QColor(150, 98, 66), QColor(34, 28, 34),
     Hair::kBun, Neckline::kRound, false, false, false, true},
}};

// Blue-grey that the backdrop is mixed with in the miserable mood.
const QColor kGloom(120, 130, 150);

// Fills the whole design square, so it must run first and leaves nothing from the uninitialised
// RGB32 image showing. The gradient runs from a lighter to a darker shade of the base, centred
// above the middle. When happy, a white glow fading from alpha 110 to 0 is laid behind the head.
void DrawBackdrop(QPainter& painter, const Character& c, Mood mood) {
    const QColor base = mood == Mood::kHappy ? c.backdrop : Mix(c.backdrop, kGloom, 0.55);
    QRadialGradient back(QPointF(50, 40), 75);
    back.setColorAt(0, base.lighter(112));
    back.setColorAt(1, base.darker(112));
    painter.fillRect(QRectF(0, 0, 100, 100), back);
    if (mood == Mood::kHappy) {
        QRadialGradient halo(QPointF(50, 46), 40);
        halo.setColorAt(0, WithAlpha(Qt::white, 110));
        halo.setColorAt(1, WithAlpha(Qt::white, 0));
        painter.fillRect(QRectF(0, 0, 100, 100), halo);
    }
}

// Drawn last, in the top-right corner, over whatever the earlier layers left there. It paints
// three translucent blue drops first, then the grey cloud from three ellipses and a rounded bar.
void DrawRainCloud(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 100, 160, 200));
    for (const QPointF& drop : {QPointF(76, 26), QPointF(84, 31), QPointF(92, 25)}) {
        // Each drop is a closed path that starts 4 units above its point and bulges 2.4 units to
        // each side. The two sides meet 2 units below the point, so the tip is at the top.
        QPainterPath d(drop - QPointF(0, 4));
        d.quadTo(drop + QPointF(2.4, 0.5), drop + QPointF(0, 2));
        d.quadTo(drop + QPointF(-2.4, 0.5), drop - QPointF(0, 4));
        painter.drawPath(d);
    }
    painter.setBrush(QColor(130, 136, 150));
    painter.drawEllipse(QPointF(78, 13), 8, 6.5);
    painter.drawEllipse(QPointF(87, 10), 8.5, 7.5);
    painter.drawEllipse(QPointF(94, 15), 6, 5);
    painter.drawRoundedRect(QRectF(72, 12, 27, 8), 4, 4);
}

// Only kLong (a curtain of hair reaching y 84) and kBun (a knot on the crown with a light spot)
// draw anything here. The call has to come before DrawBody and DrawHead so that shoulders and face
// cover the middle of it.
void DrawBackHair(QPainter& painter, const Character& c) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.hair);
    if (c.hairStyle == Hair::kLong) {
        QPainterPath hair(QPointF(26, 40));
        hair.cubicTo(QPointF(22, 10), QPointF(78, 10), QPointF(74, 40));
        hair.cubicTo(QPointF(78, 60), QPointF(80, 76), QPointF(72, 84));
        hair.lineTo(QPointF(28, 84));
        hair.cubicTo(QPointF(20, 76), QPointF(22, 60), QPointF(26, 40));
        painter.drawPath(hair);
    } else if (c.hairStyle == Hair::kBun) {
        painter.drawEllipse(QPointF(50, 13), 11, 9.5);
        painter.setBrush(c.hair.lighter(160));
        painter.drawEllipse(QPointF(46, 10), 3, 2);
    }
}

// The shoulders are a closed curve from the bottom-left corner up to y 75 and back down to the
// bottom-right. The neck (y 60 to 78) goes over them, with a darker band at y 66 to 69 as a chin
// shadow. The neckline is painted on top of both, and the head, drawn later, covers the top of the
// neck.
void DrawBody(QPainter& painter, const Character& c) {
    QPainterPath body(QPointF(6, 100));
    body.cubicTo(QPointF(8, 84), QPointF(20, 77), QPointF(38, 75));
    body.lineTo(QPointF(62, 75));
    body.cubicTo(QPointF(80, 77), QPointF(92, 84), QPointF(94, 100));
    body.closeSubpath();
    QLinearGradient cloth(QPointF(0, 75), QPointF(0, 100));
    cloth.setColorAt(0, c.clothes.lighter(112));
    cloth.setColorAt(1, c.clothes.darker(118));
    painter.setPen(QPen(c.clothes.darker(150), 1));
    painter.setBrush(cloth);
    painter.drawPath(body);

    painter.setPen(Qt::NoPen);
    painter.setBrush(c.skin);
    painter.drawRect(QRectF(43, 60, 14, 18));
    painter.setBrush(c.skin.darker(118));
    painter.drawRect(QRectF(43, 66, 14, 3));

    switch (c.neckline) {
    case Neckline::kTurtleneck:
        painter.setPen(QPen(c.clothes.darker(140), 0.8));
        painter.setBrush(c.clothes.lighter(108));
        // The rolled collar is a rounded bar across the neck. Two lines across it mark the folds.
        painter.drawRoundedRect(QRectF(39, 70, 22, 9), 3, 3);
        painter.drawLine(QPointF(42, 73), QPointF(58, 73));
        painter.drawLine(QPointF(42, 76), QPointF(58, 76));
        break;
    case Neckline::kSuit: {
        // A white shirt triangle comes first, then the navy tie on it. Two lapel lines, drawn
        // last, run from the shoulders down to either side of the tie tip.
        QPainterPath shirt(QPointF(40, 75));
        shirt.lineTo(QPointF(50, 98));
        shirt.lineTo(QPointF(60, 75));
        shirt.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 250, 250));
        painter.drawPath(shirt);
        QPainterPath tie(QPointF(48, 77));
        tie.lineTo(QPointF(52, 77));
        tie.lineTo(QPointF(54, 92));
        tie.lineTo(QPointF(50, 97));
        tie.lineTo(QPointF(46, 92));
        tie.closeSubpath();
        painter.setBrush(QColor(34, 44, 90));
        painter.drawPath(tie);
        painter.setPen(QPen(c.clothes.darker(160), 1));
        painter.drawLine(QPointF(40, 75), QPointF(48, 96));
        painter.drawLine(QPointF(60, 75), QPointF(52, 96));
        break;
    }
    case Neckline::kBlouse: {
        // A V of skin is cut into the clothes first. Then two collar wings are drawn, mirrored by
        // side; side -1 gives the triangle (42,74), (33,78), (47,86).
        QPainterPath v(QPointF(42, 75));
        v.lineTo(QPointF(50, 88));
        v.lineTo(QPointF(58, 75));
        v.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.skin);
        painter.drawPath(v);
        painter.setBrush(c.clothes.lighter(130));
        for (const int side : {-1, 1}) {
            QPainterPath collar(QPointF(50 + side * 8, 74));
            collar.lineTo(QPointF(50 + side * 17, 78));
            collar.lineTo(QPointF(50 + side * 3, 86));
            collar.closeSubpath();
            painter.drawPath(collar);
        }
        break;
    }
    case Neckline::kRound:
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.skin);
        // Qt measures these angles in sixteenths of a degree, anticlockwise from three o'clock. A
        // start of 180 and a span of 180 therefore fill the lower half as a round opening. The
        // gold arc just below runs from 200 to 340 degrees.
        painter.drawChord(QRectF(40, 68, 20, 14), 180 * 16, 180 * 16);
        painter.setPen(QPen(kGold, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(40, 66, 20, 16), 200 * 16, 140 * 16);
        break;
    }
}

// Takes skin apart from c because DrawPortrait greys it for the miserable mood. The ears come
// first so the face ellipse overlaps their inner edges.
void DrawHead(QPainter& painter, const Character& c, const QColor& skin) {
    painter.setPen(QPen(skin.darker(130), 0.8));
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(27, 50), 4.5, 6.5);
    painter.drawEllipse(QPointF(73, 50), 4.5, 6.5);
    QRadialGradient face(QPointF(46, 40), 32);
    face.setColorAt(0, skin.lighter(106));
    face.setColorAt(1, skin.darker(106));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(50, 46), 23, 26);
    // Hoops hang at y 61, below the ears. Studs appear only for kLong hair without hoops.
    if (c.hoops) {
        painter.setPen(QPen(kGold, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(26, 61), 3.5, 4);
        painter.drawEllipse(QPointF(74, 61), 3.5, 4);
    } else if (c.hairStyle == Hair::kLong) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGold);
        painter.drawEllipse(QPointF(27, 58), 1.8, 1.8);
        painter.drawEllipse(QPointF(73, 58), 1.8, 1.8);
    }
}

// Runs after the head and beard so the fringe lies over the forehead. Each style closes a cap: one
// curve over the top of the head, and one back along the hairline to the starting point.
void DrawFrontHair(QPainter& painter, const Character& c) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.hair);
    switch (c.hairStyle) {
    case Hair::kCurly: {
        QPainterPath cap(QPointF(26, 44));
        cap.cubicTo(QPointF(24, 14), QPointF(76, 14), QPointF(74, 44));
        cap.cubicTo(QPointF(66, 30), QPointF(36, 30), QPointF(26, 44));
        painter.drawPath(cap);
        // Eight circles along the cap edge and one at the crown give the curly outline.
        const std::array<QPointF, 9> curls = {QPointF(28, 36), QPointF(31, 27), QPointF(38, 21),
                                              QPointF(46, 18), QPointF(54, 18), QPointF(62, 21),
                                              QPointF(69, 27), QPointF(72, 36), QPointF(50, 24)};
        for (const QPointF& curl : curls) {
            painter.drawEllipse(curl, 6.5, 6);
        }
        break;
    }
    case Hair::kSidePart: {
        QPainterPath hair(QPointF(27, 46));
        hair.cubicTo(QPointF(20, 14), QPointF(66, 6), QPointF(75, 42));
        hair.cubicTo(QPointF(70, 32), QPointF(62, 28), QPointF(50, 29));
        hair.cubicTo(QPointF(44, 26), QPointF(38, 24), QPointF(33, 30));
        hair.cubicTo(QPointF(30, 34), QPointF(29, 40), QPointF(27, 46));
        painter.drawPath(hair);
        painter.setPen(QPen(c.hair.darker(125), 1));
        painter.setBrush(Qt::NoBrush);
        // A darker stroke marks the parting. A lighter arc on the other side serves as a sheen.
        painter.drawLine(QPointF(38, 19), QPointF(35, 27));
        painter.setPen(QPen(c.hair.lighter(125), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(42, 17, 26, 16), 40 * 16, 90 * 16);
        break;
    }
    case Hair::kLong: {
        QPainterPath bangs(QPointF(26, 48));
        bangs.cubicTo(QPointF(22, 14), QPointF(78, 14), QPointF(74, 48));
        bangs.cubicTo(QPointF(70, 34), QPointF(60, 30), QPointF(52, 28));
        bangs.cubicTo(QPointF(46, 34), QPointF(34, 36), QPointF(26, 48));
        painter.drawPath(bangs);
        break;
    }
    case Hair::kBun: {
        QPainterPath cap(QPointF(27, 42));
        cap.cubicTo(QPointF(24, 16), QPointF(76, 16), QPointF(73, 42));
        cap.cubicTo(QPointF(66, 28), QPointF(34, 28), QPointF(27, 42));
        painter.drawPath(cap);
        // The lighter arc across the cap suggests hair drawn back towards the bun.
        painter.setPen(QPen(c.hair.lighter(170), 0.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(34, 22, 32, 16), 30 * 16, 120 * 16);
        break;
    }
    }
}

// A closed band from ear level round the chin at y 78, back along a line near y 57. DrawMouth runs
// later and paints its lines over it.
void DrawBeard(QPainter& painter, const Character& c) {
    QPainterPath beard(QPointF(27, 48));
    beard.cubicTo(QPointF(28, 66), QPointF(38, 78), QPointF(50, 78));
    beard.cubicTo(QPointF(62, 78), QPointF(72, 66), QPointF(73, 48));
    beard.cubicTo(QPointF(70, 56), QPointF(64, 58), QPointF(50, 57));
    beard.cubicTo(QPointF(36, 58), QPointF(30, 56), QPointF(27, 48));
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.hair);
    painter.drawPath(beard);
}

// For side -1 and 1 the eyes sit at x 41 and 59. Miserable eyes are lower (y 47.5) and flatter,
// their pupils drop by 1.2, and a lid in darker skin covers the top. The brows are drawn after the
// lid so it cannot hide them, and the glasses go over everything.
void DrawEyes(QPainter& painter, const Character& c, Mood mood) {
    const QColor ink(40, 30, 30);
    const bool happy = mood == Mood::kHappy;
    for (const int side : {-1, 1}) {
        const QPointF eye(50 + side * 9, happy ? 46 : 47.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye, 4.2, happy ? 4.2 : 3.4);
        painter.setBrush(ink);
        painter.drawEllipse(eye + QPointF(0, happy ? 0.3 : 1.2), 2.6, 2.6);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye + QPointF(0.9, happy ? -0.8 : 0.2), 0.9, 0.9);
        if (!happy) {
            // Heavy lids, lower on the outer side.
            QPainterPath lid(eye + QPointF(-4.6, -1.2 + side * 0.9));
            lid.lineTo(eye + QPointF(4.6, -1.2 - side * 0.9));
            lid.lineTo(eye + QPointF(4.6, -5));
            lid.lineTo(eye + QPointF(-4.6, -5));
            lid.closeSubpath();
            painter.setBrush(c.skin.darker(112));
            painter.drawPath(lid);
        }
        // The kSidePart character's light hair would barely show as brows, so it is darkened more
        // (160 against 120).
        painter.setPen(
            QPen(c.hairStyle == Hair::kSidePart ? c.hair.darker(160) : c.hair.darker(120), 2.2,
                 Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Above the rims of glasses, so the brows still tell the mood.
        const QPointF brow = eye - QPointF(0, c.glasses ? 2.5 : 0);
        if (happy) {
            painter.drawArc(QRectF(brow.x() - 5, brow.y() - 9.5, 10, 6), 20 * 16, 140 * 16);
        } else {
            // Inner ends raised.
            painter.drawLine(brow + QPointF(-side * 5, -5.5), brow + QPointF(side * 4.5, -3.2));
        }
    }
    // The lens centres match the eye centres at x 41 and 59. A bridge arc joins the lenses, and
    // the arms run out to the ears at x 28 and 72.
    if (c.glasses) {
        painter.setPen(QPen(QColor(40, 40, 50), 1.5));
        painter.setBrush(QColor(255, 255, 255, 40));
        painter.drawEllipse(QPointF(41, 47), 7, 6.5);
        painter.drawEllipse(QPointF(59, 47), 7, 6.5);
        painter.drawArc(QRectF(47, 44, 6, 5), 20 * 16, 140 * 16);
        painter.drawLine(QPointF(34, 46), QPointF(28, 45));
        painter.drawLine(QPointF(66, 46), QPointF(72, 45));
    }
}

// The nose line comes first, in darkened skin. When happy, the mouth is a filled open smile with a
// white teeth strip and two pink cheek blushes. When miserable, it is a stroked frown with a tear
// under the right eye. Freckles are added in either mood.
void DrawMouth(QPainter& painter, const Character& c, Mood mood) {
    painter.setPen(QPen(c.skin.darker(135), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(47, 51, 6, 5), 200 * 16, 140 * 16);
    // The hoops character gets a redder lip. The frown uses this colour darkened by 120.
    const QColor lips = c.hoops ? QColor(170, 40, 60) : QColor(150, 50, 50);
    if (mood == Mood::kHappy) {
        QPainterPath smile(QPointF(41, 60));
        smile.cubicTo(QPointF(44, 69), QPointF(56, 69), QPointF(59, 60));
        smile.cubicTo(QPointF(53, 62), QPointF(47, 62), QPointF(41, 60));
        painter.setPen(QPen(lips, 1));
        painter.setBrush(QColor(120, 30, 40));
        painter.drawPath(smile);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(45, 61, 10, 2));
        painter.setBrush(WithAlpha(QColor(255, 110, 110), 70));
        painter.drawEllipse(QPointF(35, 57), 4.5, 3);
        painter.drawEllipse(QPointF(65, 57), 4.5, 3);
    } else {
        QPainterPath frown(QPointF(42, 66));
        frown.cubicTo(QPointF(45, 60), QPointF(55, 60), QPointF(58, 66));
        painter.setPen(QPen(lips.darker(120), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(frown);
        // The tear is shaped like the rain drops, with the point up, starting at x 60.5 just below
        // the right eye.
        QPainterPath tear(QPointF(60.5, 51));
        tear.quadTo(QPointF(63.5, 56), QPointF(60.5, 57.5));
        tear.quadTo(QPointF(57.5, 56), QPointF(60.5, 51));
        painter.setPen(QPen(QColor(60, 120, 200), 0.6));
        painter.setBrush(QColor(150, 205, 255));
        painter.drawPath(tear);
    }
    if (c.freckles) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(190, 110, 70, 170));
        // Three dots on each cheek, mirrored about x 50.
        for (const QPointF& f : {QPointF(34, 54), QPointF(37, 56), QPointF(33, 57.5),
                                 QPointF(66, 54), QPointF(63, 56), QPointF(67, 57.5)}) {
            painter.drawEllipse(f, 0.8, 0.8);
        }
    }
}

} // namespace

// kCharacters.at throws std::out_of_range for any character outside 0..3. The scale maps the
// design square onto size pixels; size 64 gives a factor of 0.64.
QImage DrawPortrait(int character, Mood mood, int size) {
    const Character& c = kCharacters.at(character);
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 100.0, size / 100.0);
    DrawBackdrop(painter, c, mood);
    const QColor skin = mood == Mood::kHappy ? c.skin : Mix(c.skin, QColor(170, 180, 170), 0.15);
    DrawBackHair(painter, c);
    DrawBody(painter, c);
    DrawHead(painter, c, skin);
    if (c.beard) {
        DrawBeard(painter, c);
    }
    DrawFrontHair(painter, c);
    DrawEyes(painter, c, mood);
    DrawMouth(painter, c, mood);
    if (mood == Mood::kMiserable) {
        DrawRainCloud(painter);
    }
    // The border is drawn back in pixel units with antialiasing off, so it lands exactly on the
    // outermost row and column. size - 1 is needed because an aliased one-pixel outline covers one
    // pixel more than the rectangle's width.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(c.clothes.darker(170));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, size - 1, size - 1);
    return image;
}
