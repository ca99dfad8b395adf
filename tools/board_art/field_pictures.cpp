/*
 * Paints the picture for one field number into a fixed-size image. DrawFieldPicture creates the
 * image and DrawPicture chooses a scene per number: most shop numbers reuse DrawStorefront with a
 * Shop built by ShopFor, and the special fields have scenes of their own. Scenes draw at
 * hard-coded positions in kArea coordinates, combining local helpers with the shared scenery and
 * style routines. After the scene, DrawFieldPicture draws a one-pixel border over whatever the
 * scene left.
 */
#include "field_pictures.h"

#include "catalogue.h"
#include "rng.h"
#include "scenery.h"
#include "style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace {

// All scene coordinates are in this logical area; the image's device pixel ratio maps them to real
// pixels.
const QRectF kArea(QPointF(0, 0), QSizeF(kFieldPictureSize));

// The look of one storefront: accent colour for sign, awning, window frame and door; the sign's
// emoji; three goods for the window; and the wall colour.
struct Shop {
    QColor accent;
    const char* sign;
    std::array<const char*, 3> goods;
    QColor facade;
};

std::array<QString, 3> Goods(const Shop& shop) {
    return {QString::fromUtf8(shop.goods[0]), QString::fromUtf8(shop.goods[1]),
            QString::fromUtf8(shop.goods[2])};
}

void DrawSign(QPainter& painter, const QRectF& area, const QColor& accent, const QString& icon) {
    // First the sign board, then a light inner border 2.5 pixels in, two rivets 10 pixels from
    // each end, and a pill-shaped medallion 34 pixels wide in the middle. On the 25-pixel sign the
    // medallion is 20 pixels high and its emoji 17.
    DrawCard(painter, area, 5, accent, accent.darker(150), 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 240, 200, 160), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 245, 220, 220));
    for (const double x : {area.left() + 10, area.right() - 10}) {
        painter.drawEllipse(QPointF(x, area.center().y()), 2.2, 2.2);
    }
    const QRectF medallion(area.center().x() - 17, area.top() + 2.5, 34, area.height() - 5);
    painter.setPen(QPen(accent.darker(140), 1));
    painter.setBrush(QColor(255, 250, 238));
    painter.drawRoundedRect(medallion, medallion.height() / 2, medallion.height() / 2);
    painter.restore();
    DrawEmoji(painter, medallion, icon, static_cast<int>(medallion.height() * 0.85));
}

void DrawFacade(QPainter& painter, const QRectF& wall, const QColor& colour) {
    // Darker edges and a lighter middle shade the wall. A 6-pixel cornice overhangs it by 3 pixels
    // on each side, and a faint shadow line lies just below the cornice.
    QLinearGradient shade(wall.topLeft(), wall.topRight());
    shade.setColorAt(0, colour.darker(108));
    shade.setColorAt(0.5, colour.lighter(104));
    shade.setColorAt(1, colour.darker(112));
    painter.fillRect(wall, shade);
    painter.fillRect(QRectF(wall.left() - 3, wall.top() - 4, wall.width() + 6, 6),
                     colour.darker(135));
    painter.fillRect(QRectF(wall.left() - 3, wall.top() + 2, wall.width() + 6, 1),
                     QColor(0, 0, 0, 40));
}

void DrawStorefront(QPainter& painter, const Shop& shop) {
    // Layers go from back to front: sky and clouds, wall, sign, window and door, the awning
    // between sign and window, and the pavement from y 106 down.
    DrawSky(painter, kArea, QColor(160, 208, 242), QColor(234, 246, 252));
    DrawSmallCloud(painter, QPointF(24, 12), 30);
    DrawSmallCloud(painter, QPointF(142, 8), 26);
    DrawFacade(painter, QRectF(14, 12, 132, 94), shop.facade);
    DrawSign(painter, QRectF(34, 17, 92, 25), shop.accent, QString::fromUtf8(shop.sign));
    DrawShopWindow(painter, QRectF(21, 61, 78, 42), shop.accent.darker(130), Goods(shop));
    DrawDoor(painter, QRectF(106, 61, 32, 45), shop.accent.darker(115));
    DrawAwning(painter, QRectF(16, 44, 128, 15), shop.accent);
    DrawPavement(painter, QRectF(0, 106, kArea.width(), kArea.height() - 106));
}

void DrawCross(QPainter& painter, QPointF centre, double size, const QColor& colour) {
    // The arms are a third of the cross's size, so a 16-pixel cross has bars about 5.3 pixels
    // thick.
    const double arm = size / 3;
    painter.fillRect(QRectF(centre.x() - arm / 2, centre.y() - size / 2, arm, size), colour);
    painter.fillRect(QRectF(centre.x() - size / 2, centre.y() - arm / 2, size, arm), colour);
}

void DrawHospital(QPainter& painter) {
    DrawSky(painter, kArea, QColor(160, 208, 242), QColor(234, 246, 252));
    DrawSmallCloud(painter, QPointF(20, 14), 28);
    DrawSmallCloud(painter, QPointF(144, 22), 24);
    const QColor red = ChainColour(3);
    DrawFacade(painter, QRectF(22, 20, 116, 86), QColor(246, 244, 238));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(red.darker(130), 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(80, 14), 13, 13);
    painter.restore();
    DrawCross(painter, QPointF(80, 14), 16, red);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The middle pane of the lower row is left out, above the entrance's awning and door.
            if (row == 1 && column == 2) {
                continue;
            }
            // Panes are 16 pixels square on a 21 by 24 pitch. Each gets a dark frame, lighter
            // glass 1.5 pixels inside, and a one-pixel middle bar.
            const QRectF pane(30 + column * 21, 32 + row * 24, 16, 16);
            painter.fillRect(pane, QColor(110, 140, 170));
            painter.fillRect(pane.adjusted(1.5, 1.5, -1.5, -1.5), QColor(184, 222, 244));
            painter.fillRect(QRectF(pane.left(), pane.center().y() - 0.5, pane.width(), 1),
                             QColor(110, 140, 170));
        }
    }
    DrawAwning(painter, QRectF(62, 76, 36, 9), red);
    DrawDoor(painter, QRectF(66, 84, 28, 22), QColor(150, 200, 225));
    DrawPavement(painter, QRectF(0, 106, kArea.width(), kArea.height() - 106));
    DrawEmoji(painter, QRectF(104, 80, 52, 32), QStringLiteral("🚑"), 28);
}

void DrawArchedWindow(QPainter& painter, const QRectF& area) {
    // The path climbs the left side to where a semicircle of the window's width begins, sweeps
    // over the top from 180 to 0 degrees, and comes down the right side. Pen and brush stay set
    // afterwards, so callers wrap it in save and restore.
    QPainterPath window(area.bottomLeft());
    window.lineTo(area.left(), area.top() + area.width() / 2);
    window.arcTo(QRectF(area.left(), area.top(), area.width(), area.width()), 180, -180);
    window.lineTo(area.bottomRight());
    window.closeSubpath();
    painter.setPen(QPen(QColor(120, 100, 80), 1.5));
    painter.setBrush(QColor(184, 222, 244));
    painter.drawPath(window);
    painter.setPen(QPen(QColor(120, 100, 80), 1));
    painter.drawLine(QPointF(area.center().x(), area.top()),
                     QPointF(area.center().x(), area.bottom()));
    painter.drawLine(QPointF(area.left(), area.center().y() + 3),
                     QPointF(area.right(), area.center().y() + 3));
}

void DrawPostOffice(QPainter& painter) {
    const QColor post(242, 183, 5);
    DrawSky(painter, kArea, QColor(160, 208, 242), QColor(234, 246, 252));
    DrawSmallCloud(painter, QPointF(146, 12), 26);
    DrawFacade(painter, QRectF(10, 22, 112, 84), QColor(236, 226, 206));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath gable(QPointF(6, 22));
    // The gable's apex at (66, 4) is centred over the facade, and its base overhangs the wall by 4
    // pixels on each side.
    gable.lineTo(66, 4);
    gable.lineTo(126, 22);
    gable.closeSubpath();
    painter.setPen(QPen(QColor(150, 70, 50), 1));
    painter.setBrush(QColor(196, 96, 70));
    painter.drawPath(gable);
    DrawCard(painter, QRectF(22, 28, 88, 16), 3, post, post.darker(150), 1);
    painter.restore();
    DrawEmoji(painter, QRectF(22, 28, 88, 16), QStringLiteral("📯  ✉️  📯"), 12);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawArchedWindow(painter, QRectF(18, 52, 24, 40));
    DrawArchedWindow(painter, QRectF(90, 52, 24, 40));
    painter.restore();
    DrawDoor(painter, QRectF(52, 60, 28, 46), post.darker(125));
    DrawPavement(painter, QRectF(0, 106, kArea.width(), kArea.height() - 106));
    DrawEmoji(painter, QRectF(120, 58, 40, 52), QStringLiteral("📮"), 40);
    DrawEmoji(painter, QRectF(128, 24, 26, 22), QStringLiteral("✉️"), 16);
}

void DrawPriceRise(QPainter& painter) {
    painter.fillRect(kArea, QColor(250, 247, 236));
    painter.setPen(QPen(QColor(200, 220, 200), 1));
    // Grid lines run every 12 pixels, starting at x 8 and y 6.
    for (int x = 8; x < kArea.width(); x += 12) {
        painter.drawLine(x, 0, x, static_cast<int>(kArea.height()));
    }
    for (int y = 6; y < kArea.height(); y += 12) {
        painter.drawLine(0, y, static_cast<int>(kArea.width()), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const std::array<double, 5> heights = {22, 34, 30, 52, 74};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Five bars, 24 pixels apart, all stand on y 104, just above the 2-pixel baseline at 105.
        const QRectF bar(18 + i * 24, 104 - heights[i], 17, heights[i]);
        QLinearGradient fill(bar.topLeft(), bar.topRight());
        fill.setColorAt(0, QColor(90, 190, 100));
        fill.setColorAt(1, QColor(40, 130, 60));
        painter.setPen(QPen(QColor(30, 100, 45), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(bar, 2, 2);
    }
    painter.setPen(QPen(QColor(90, 80, 70), 2));
    painter.drawLine(QPointF(10, 105), QPointF(140, 105));
    QPainterPath arrow(QPointF(14, 88));
    arrow.cubicTo(QPointF(50, 70), QPointF(70, 82), QPointF(92, 56));
    // The curve rises to (92, 56), then a straight line runs toward the arrowhead, whose tip is at
    // (140, 10).
    arrow.lineTo(QPointF(128, 22));
    painter.setPen(QPen(QColor(214, 64, 48), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    QPainterPath head;
    head.moveTo(140, 10);
    head.lineTo(135, 32);
    head.lineTo(118, 17);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 64, 48));
    painter.drawPath(head);
    painter.restore();
    DrawEmoji(painter, QRectF(112, 70, 44, 40), QStringLiteral("💰"), 30);
    DrawOutlinedText(painter, QRectF(6, 6, 60, 30), QStringLiteral("+ %"), LabelFont(24, false),
                     QColor(40, 130, 60), Qt::white, 2);
}

void DrawIgnorance(QPainter& painter) {
    QRadialGradient back(QPointF(80, 50), 110);
    back.setColorAt(0, QColor(236, 232, 246));
    back.setColorAt(1, QColor(176, 168, 200));
    painter.fillRect(kArea, back);
    // The seed is a constant, so the scatter of question marks follows from the order of Rng
    // calls; adding or reordering calls moves every later mark.
    Rng rng(0x3F3F3Full);
    for (int i = 0; i < 14; ++i) {
        painter.save();
        // Marks are placed between y 8 and 60, in the upper part of the picture.
        painter.translate(rng.Between(6, 154), rng.Between(8, 60));
        painter.rotate(rng.Between(-30, 30));
        painter.setFont(LabelFont(rng.Range(12, 22), false));
        painter.setPen(QColor(120, 108, 160, 130));
        painter.drawText(QRectF(-10, -12, 20, 24), Qt::AlignCenter, QStringLiteral("?"));
        painter.restore();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(QPointF(0, 96), QPointF(0, 108));
    wood.setColorAt(0, QColor(190, 140, 90));
    wood.setColorAt(1, QColor(130, 90, 55));
    painter.setPen(QPen(QColor(100, 70, 40), 1));
    painter.setBrush(wood);
    painter.drawRoundedRect(QRectF(8, 96, 144, 11), 3, 3);
    painter.restore();
    const std::array<const char*, 3> monkeys = {"🙈", "🙉", "🙊"};
    // Three monkeys, 47 pixels apart, stand on the wooden shelf drawn just before, whose top is at
    // y 96.
    for (int i = 0; i < 3; ++i) {
        DrawEmoji(painter, QRectF(10 + i * 47, 52, 46, 46), QString::fromUtf8(monkeys[i]), 40);
    }
}

void DrawVacation(QPainter& painter) {
    // The sky fills only the top 70 pixels; the sea from y 62 and the sand drawn later cover the
    // rest.
    DrawSky(painter, QRectF(0, 0, 160, 70), QColor(90, 170, 235), QColor(200, 232, 250));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The stops at 0.45 and 0.5 switch sharply from solid yellow to half-transparent, giving a sun
    // disc with a soft halo that fades out at radius 26.
    QRadialGradient sun(QPointF(128, 22), 26);
    sun.setColorAt(0, QColor(255, 240, 150));
    sun.setColorAt(0.45, QColor(255, 210, 60));
    sun.setColorAt(0.5, QColor(255, 220, 90, 120));
    sun.setColorAt(1, QColor(255, 230, 120, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(128, 22), 26, 26);
    QLinearGradient sea(QPointF(0, 62), QPointF(0, 88));
    sea.setColorAt(0, QColor(40, 140, 200));
    sea.setColorAt(1, QColor(70, 190, 210));
    painter.fillRect(QRectF(0, 62, 160, 30), sea);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    for (int row = 0; row < 3; ++row) {
        QPainterPath wave;
        const double y = 68 + row * 7;
        // Each row starts 9 pixels further right. A crest spans 9 pixels and moveTo then skips the
        // next 9, so the waves come out as dashes that the rows stagger.
        wave.moveTo(-4 + row * 9, y);
        for (double x = -4 + row * 9; x < 164; x += 18) {
            wave.quadTo(x + 4.5, y - 2.5, x + 9, y);
            wave.moveTo(x + 18, y);
        }
        painter.drawPath(wave);
    }
    // The sand is drawn after the sea so its wavy top edge hides the sea's lower part.
    QPainterPath sand(QPointF(0, 90));
    sand.cubicTo(QPointF(50, 80), QPointF(110, 92), QPointF(160, 84));
    sand.lineTo(160, 120);
    sand.lineTo(0, 120);
    sand.closeSubpath();
    QLinearGradient sandFill(QPointF(0, 84), QPointF(0, 120));
    sandFill.setColorAt(0, QColor(250, 226, 170));
    sandFill.setColorAt(1, QColor(226, 190, 130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sandFill);
    painter.drawPath(sand);
    painter.setPen(QPen(QColor(60, 70, 90), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF& bird : {QPointF(62, 20), QPointF(76, 28), QPointF(54, 34)}) {
        // Each bird is two quadratic strokes that meet at its point, forming a shallow V.
        QPainterPath v(bird - QPointF(4, 2));
        v.quadTo(bird - QPointF(2, 3), bird);
        v.quadTo(bird + QPointF(2, -3), bird + QPointF(4, -2));
        painter.drawPath(v);
    }
    painter.restore();
    DrawEmoji(painter, QRectF(0, 22, 60, 80), QStringLiteral("🌴"), 58);
    DrawEmoji(painter, QRectF(92, 64, 48, 48), QStringLiteral("⛱️"), 40);
    DrawEmoji(painter, QRectF(62, 92, 24, 24), QStringLiteral("🍹"), 18);
    DrawEmoji(painter, QRectF(136, 98, 20, 20), QStringLiteral("🐚"), 14);
}

void DrawPlayingCard(QPainter& painter, QPointF centre, double angle, const QString& rank,
                     const QString& suit, bool red) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translating before rotating turns the card about its own centre; the card is 40 by 56 pixels
    // around that point.
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF card(-20, -28, 40, 56);
    DrawCard(painter, card, 4, Qt::white, QColor(120, 120, 120), 2);
    const QColor ink = red ? QColor(200, 30, 40) : QColor(30, 30, 40);
    painter.setPen(ink);
    painter.setFont(LabelFont(11, false));
    painter.drawText(QRectF(-18, -27, 16, 13), Qt::AlignCenter, rank);
    painter.drawText(QRectF(-18, -16, 16, 12), Qt::AlignCenter, suit);
    painter.setFont(LabelFont(24, false));
    // The large suit sits 8 pixels below the centre to clear the corner index.
    painter.drawText(card.adjusted(0, 8, 0, 0), Qt::AlignCenter, suit);
    painter.restore();
}

void DrawCardGame(QPainter& painter) {
    DrawFelt(painter, kArea);
    DrawPlayingCard(painter, QPointF(58, 58), -16, QStringLiteral("A"), QStringLiteral("♠"), false);
    DrawPlayingCard(painter, QPointF(80, 54), 0, QStringLiteral("K"), QStringLiteral("♥"), true);
    DrawPlayingCard(painter, QPointF(102, 58), 16, QStringLiteral("10"), QStringLiteral("♦"), true);
    DrawChips(painter, QPointF(26, 104), QColor(200, 40, 50), 4);
    DrawChips(painter, QPointF(134, 104), QColor(40, 90, 200), 3);
    DrawChips(painter, QPointF(112, 110), QColor(30, 30, 30), 2);
}

void DrawDie(QPainter& painter, QPointF centre, double size, double angle, int face) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF body(-size / 2, -size / 2, size, size);
    DrawCard(painter, body, size * 0.18, QColor(252, 252, 248), QColor(150, 150, 150), 3);
    // A radial shade runs from clear near the upper left to dark toward the far side of the die.
    QRadialGradient shine(body.topLeft() + QPointF(size * 0.3, size * 0.3), size);
    shine.setColorAt(0, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(body, size * 0.18, size * 0.18);
    // Pips sit on a grid with step d = 0.27 * size. Odd faces get the centre pip, faces from 2 a
    // diagonal pair, faces from 4 the other diagonal, and face 6 the middle pair: face 5 gives 1 +
    // 2 + 2 = 5 pips and face 6 gives 2 + 2 + 2.
    const double d = size * 0.27, r = size * 0.09;
    const auto pip = [&](double x, double y) { painter.drawEllipse(QPointF(x * d, y * d), r, r); };
    // A one shows its pip in red.
    painter.setBrush(face == 1 ? QColor(200, 30, 40) : QColor(30, 30, 40));
    if (face % 2 == 1) {
        pip(0, 0);
    }
    if (face >= 2) {
        pip(-1, -1);
        pip(1, 1);
    }
    if (face >= 4) {
        pip(1, -1);
        pip(-1, 1);
    }
    if (face == 6) {
        pip(-1, 0);
        pip(1, 0);
    }
    painter.restore();
}

void DrawDiceGame(QPainter& painter) {
    DrawFelt(painter, kArea);
    DrawDie(painter, QPointF(58, 54), 42, -14, 5);
    DrawDie(painter, QPointF(104, 62), 42, 11, 6);
    DrawChips(painter, QPointF(24, 106), QColor(230, 170, 30), 4);
    DrawChips(painter, QPointF(136, 106), QColor(200, 40, 50), 3);
}

void DrawQuestion(QPainter& painter) {
    DrawBurst(painter, kArea, QPointF(80, 60), QColor(126, 87, 194), QColor(146, 110, 210), 20);
    Rng rng(0x3F2Aull);
    for (int i = 0; i < 9; ++i) {
        const QPointF at(rng.Between(10, 150), rng.Between(10, 110));
        // Points inside a 68 by 80 box around the centre are skipped, which keeps the small marks
        // off the large question mark. A skipped point draws no rotation or size, so it shifts the
        // random values that later points get.
        if (std::abs(at.x() - 80) < 34 && std::abs(at.y() - 60) < 40) {
            continue;
        }
        painter.save();
        painter.translate(at);
        painter.rotate(rng.Between(-25, 25));
        DrawEmoji(painter, QRectF(-12, -12, 24, 24), QStringLiteral("❔"), rng.Range(12, 20));
        painter.restore();
    }
    DrawEmoji(painter, QRectF(40, 18, 80, 84), QStringLiteral("❓"), 70);
}

void DrawStart(QPainter& painter) {
    DrawBurst(painter, kArea, QPointF(80, 64), QColor(255, 200, 60), QColor(255, 222, 120), 24);
    DrawEmoji(painter, QRectF(50, 4, 60, 48), QStringLiteral("🏁"), 42);
    DrawOutlinedText(painter, QRectF(0, 56, 160, 34), QStringLiteral("START"), LabelFont(30, false),
                     QColor(40, 110, 50), Qt::white, 3);
    DrawEmoji(painter, QRectF(8, 84, 40, 34), QStringLiteral("💰"), 28);
    DrawEmoji(painter, QRectF(112, 84, 40, 34), QStringLiteral("💰"), 28);
    DrawEmoji(painter, QRectF(60, 90, 40, 28), QStringLiteral("🪙"), 22);
}

// Neighbouring shops differ in their walls as well as in their colours.
Shop ShopFor(int chain, const char* sign, std::array<const char*, 3> goods) {
    // The wall is walls[chain % 4], so chains 1, 2, 4 and 5 get walls 1, 2, 0 and 1, and
    // consecutive chain numbers never share a wall.
    static const std::array<QColor, 4> walls = {QColor(250, 238, 214), QColor(238, 232, 224),
                                                QColor(246, 226, 210), QColor(232, 238, 232)};
    return {ChainColour(chain), sign, goods, walls[chain % walls.size()]};
}

void DrawPicture(QPainter& painter, int number) {
    // Numbers 1 to 19 have a scene each. Any other number, 0 included, draws a storefront whose
    // colours are fixed and not taken from any chain.
    switch (number) {
    case 1:
        return DrawStorefront(painter, ShopFor(1, "⚕️", {"💊", "🧴", "🩹"}));
    case 2:
        return DrawHospital(painter);
    case 3:
        return DrawStorefront(painter, ShopFor(2, "🎾", {"👟", "🏀", "🏸"}));
    case 4:
        return DrawPostOffice(painter);
    case 5:
        return DrawPriceRise(painter);
    case 6:
        return DrawStorefront(painter, ShopFor(4, "🐶", {"🐱", "🐠", "🦜"}));
    case 7:
        return DrawStorefront(painter, ShopFor(5, "🛠️", {"🔨", "🪚", "🔧"}));
    case 8:
        return DrawStorefront(painter, ShopFor(9, "🚗", {"🚙", "🏎️", "🚕"}));
    case 9:
        return DrawIgnorance(painter);
    case 10:
        return DrawStorefront(painter, ShopFor(11, "🚿", {"🛁", "🚽", "🧼"}));
    case 11:
        return DrawStorefront(painter, ShopFor(10, "💾", {"💿", "💻", "🕹️"}));
    case 12:
        return DrawStorefront(painter, ShopFor(7, "🎼", {"🎸", "🎻", "🎺"}));
    case 13:
        return DrawVacation(painter);
    case 14:
        return DrawStorefront(painter, ShopFor(8, "🖨️", {"🖥️", "⌨️", "🖱️"}));
    case 15:
        return DrawCardGame(painter);
    case 16:
        return DrawStorefront(painter, ShopFor(6, "✈️", {"🌴", "🗺️", "🧳"}));
    case 17:
        return DrawQuestion(painter);
    case 18:
        return DrawStart(painter);
    case 19:
        return DrawDiceGame(painter);
    default:
        return DrawStorefront(
            painter, {QColor(123, 45, 67), "📰", {"🗞️", "📰", "☕"}, QColor(232, 222, 200)});
    }
}

} // namespace

QImage DrawFieldPicture(int number, int pixelRatio) {
    // The image is the picture size times pixelRatio in real pixels. With the device pixel ratio
    // set, the scenes still draw in logical kArea units. The format has no alpha, and the white
    // fill is the background.
    QImage image(kFieldPictureSize * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawPicture(painter, number);
    // The border is drawn last without antialiasing. Shrinking the rect by one keeps the one-pixel
    // outline on the picture's outermost pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(70, 60, 50));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(), kFieldPictureSize).adjusted(0, 0, -1, -1));
    return image;
}
