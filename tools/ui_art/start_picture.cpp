// The start picture, 520 x 317, in German (102) and English (236): the game's name over a street
// of shops, with the board, pieces, dice and money in front.
#include "art_writer.h"
#include "drawings.h"
#include "street.h"
#include "style.h"
#include "token.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <array>

namespace art {
namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 317;
// This is the y of the line where the shops stand and the board begins: sky and shops fill rows 0
// to 214, and the felt fills the remaining 103.
constexpr double kStreet = 214;

void DrawSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kStreet);
    sky.setColorAt(0.0, QColor(92, 178, 232));
    sky.setColorAt(0.7, QColor(176, 222, 246));
    sky.setColorAt(1.0, QColor(255, 240, 208));
    p.fillRect(QRectF(0, 0, kWidth, kStreet), sky);
    // The sun is a second fill over the same rectangle, with a radial gradient that is fully
    // transparent 120 pixels from its centre, so it only brightens the upper right of the sky.
    QRadialGradient sun(QPointF(440, 40), 120);
    sun.setColorAt(0.0, QColor(255, 250, 220, 200));
    sun.setColorAt(1.0, QColor(255, 250, 220, 0));
    p.fillRect(QRectF(0, 0, kWidth, kStreet), sun);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    struct Puff {
        double x, y, r;
    };
    static const std::array<Puff, 9> cloud{{{36, 150, 14},
                                            {56, 142, 18},
                                            {78, 150, 13},
                                            {430, 128, 12},
                                            {450, 120, 17},
                                            {472, 128, 12},
                                            {250, 142, 11},
                                            {266, 136, 14},
                                            {283, 142, 10}}};
    // Each puff is an ellipse 1.3 times wider than it is tall, and three overlapping puffs make
    // each of the three clouds.
    for (const Puff& c : cloud) {
        p.drawEllipse(QPointF(c.x, c.y), c.r * 1.3, c.r);
    }
}

void DrawStreet(QPainter& p) {
    struct Shop {
        double x, w, h;
        QColor wall, awning;
        ShopSign sign;
    };
    // Each shop's top comes from its height, so all of them stand on kStreet; for the second shop,
    // 214 - 92 puts its roof at y 122.
    const std::array<Shop, 6> shops{{
        {14, 78, 78, QColor(250, 236, 214), QColor(46, 160, 80), ShopSign::Pharmacy},
        {96, 82, 92, QColor(214, 232, 246), QColor(40, 96, 176), ShopSign::Music},
        {182, 74, 74, QColor(250, 222, 214), QColor(222, 64, 60), ShopSign::Pets},
        {260, 84, 88, QColor(238, 244, 214), QColor(236, 150, 32), ShopSign::Sports},
        {348, 76, 80, QColor(236, 226, 246), QColor(128, 72, 168), ShopSign::Cars},
        {428, 78, 90, QColor(252, 242, 206), QColor(200, 48, 96), ShopSign::Tools},
    }};
    for (const Shop& s : shops) {
        DrawShop(p, QRectF(s.x, kStreet - s.h, s.w, s.h), s.wall, s.awning, s.sign);
    }
}

// The board in front of the shops: green felt with a row of fields and their owner strips.
void DrawBoard(QPainter& p) {
    const QRectF felt(0, kStreet, kWidth, kHeight - kStreet);
    QLinearGradient green(felt.topLeft(), felt.bottomLeft());
    green.setColorAt(0.0, QColor(20, 150, 30));
    green.setColorAt(1.0, QColor(0, 104, 12));
    p.fillRect(felt, green);
    // A dark, translucent strip along the top of the felt sets it apart from the shop fronts
    // standing on the same line.
    p.fillRect(QRectF(0, kStreet, kWidth, 3), QColor(0, 70, 10, 120));
    struct Field {
        QColor owner; // invalid for a field nobody owns
        ShopSign sign;
        bool question;
    };
    // There are nine fields; entries made with QColor() are invalid and get no owner strip, and
    // the one with question set shows a question mark instead of its sign.
    const std::array<Field, 9> fields{{
        {PlayerColour(0), ShopSign::Pharmacy, false},
        {QColor(), ShopSign::Music, false},
        {PlayerColour(1), ShopSign::Pets, false},
        {QColor(), ShopSign::Pets, true},
        {PlayerColour(1), ShopSign::Sports, false},
        {PlayerColour(2), ShopSign::Cars, false},
        {QColor(), ShopSign::Tools, false},
        {PlayerColour(3), ShopSign::Music, false},
        {PlayerColour(0), ShopSign::Tools, false},
    }};
    for (size_t i = 0; i < fields.size(); ++i) {
        // Fields step 56.5 pixels and are 50 wide, which leaves gaps of 6.5; the ninth starts at
        // 12 + 8 * 56.5 = 464 and ends at 514, just inside the gold frame at 516.
        const QRectF field(12 + static_cast<double>(i) * 56.5, kStreet + 14, 50, 42);
        const QPainterPath shape = RoundedRect(field, 4);
        // The shadow goes down before the fill, so the field covers all of it except the offset,
        // blurred rim.
        DrawSoftShadow(p, shape, QPointF(0, 2), 2, QColor(0, 0, 0, 90));
        FillSoft(p, shape, colour::kCream, 0.3);
        // The owner strip is clipped to the rounded field so that its top corners follow the
        // rounding.
        if (fields[i].owner.isValid()) {
            p.save();
            p.setClipPath(shape);
            p.fillRect(QRectF(field.left(), field.top(), field.width(), 8), fields[i].owner);
            p.restore();
        }
        // Icons sit 3 pixels below the field's centre, away from the owner strip at its top.
        const QPointF centre = field.center() + QPointF(0, 3);
        if (fields[i].question) {
            DrawOutlinedText(p, QRectF(centre.x() - 12, centre.y() - 13, 24, 26), "?", SansFont(26),
                             colour::kNavy, Qt::transparent, 0);
        } else {
            DrawSignIcon(p, centre, 18, fields[i].sign);
        }
        p.setPen(QPen(QColor(160, 150, 120), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
}

void DrawFront(QPainter& p) {
    DrawCoinStack(p, QPointF(40, 296), 16, 4);
    DrawCoinStack(p, QPointF(74, 302), 16, 2);
    DrawCoin(p, QPointF(106, 290), 12, "K");
    // The four pieces stand on fields 1, 3, 4 and 6 of the row.
    const std::array<int, 4> onField{1, 3, 4, 6};
    for (int player = 0; player < 4; ++player) {
        // Each piece's centre is 33 pixels right of its field's left edge, 8 right of the field's
        // middle; on field 1 that is x 101.5, so the 34 pixel piece spans 84.5 to 118.5, ending on
        // the field's right edge, and at y 258 it hangs 5 below the field.
        const QPointF c(12 + onField[static_cast<size_t>(player)] * 56.5 + 33, kStreet + 44);
        DrawToken(p, QRectF(c.x() - 17, c.y() - 17, 34, 34), player, false, 0);
    }
    // The two dice are turned in opposite directions, by -14 and 11 degrees.
    DrawTiltedDie(p, QPointF(438, 284), 38, -14, 5);
    DrawTiltedDie(p, QPointF(488, 278), 38, 11, 3);
}

void DrawTitle(QPainter& p, const QString& subtitle) {
    // The gradient runs from y 18 to 86, about the band the 70 pixel title fills in its box from
    // 12 to 88, so the letters shade from light at the top to dark at the bottom.
    QLinearGradient gold(0, 18, 0, 86);
    gold.setColorAt(0.0, QColor(255, 240, 160));
    gold.setColorAt(0.5, colour::kGold);
    gold.setColorAt(1.0, QColor(214, 136, 16));
    DrawOutlinedText(p, QRectF(0, 12, kWidth, 76), "Kontorix", SansFont(70), gold,
                     QColor(92, 52, 8), 2.6, QColor(0, 30, 60, 120));
    // The longer German line gets a smaller letter rather than losing its ends at the frame.
    double size = 17;
    // Starting at 17, the size drops in half steps until the line fits in the width less 24, and
    // it stops at 12 even if the line still does not fit; SansFont rounds to whole pixels, so 16.5
    // measures the same as 17.
    while (size > 12 && QFontMetricsF(SansFont(size)).horizontalAdvance(subtitle) > kWidth - 24)
        size -= 0.5;
    DrawOutlinedText(p, QRectF(0, 86, kWidth, 26), subtitle, SansFont(size), Qt::white,
                     colour::kNavy, 2.0, QColor(0, 30, 60, 90));
}

void DrawFrame(QPainter& p) {
    p.setPen(QPen(QColor(92, 52, 8), 2));
    p.setBrush(Qt::NoBrush);
    // With a 2 pixel pen centred on the edge, an inset of 1 keeps the outer line wholly on the
    // canvas; the gold line sits 3 pixels further in.
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
    p.setPen(QPen(colour::kGold, 2));
    p.drawRect(QRectF(4, 4, kWidth - 8, kHeight - 8));
}

QImage StartPicture(const QString& subtitle) {
    QImage img = NewOpaqueCanvas(kWidth, kHeight, Qt::white);
    QPainter p(&img);
    // Layers are painted back to front, so the order of these calls decides what covers what: the
    // felt covers any shop shadow that falls below the street line, and the title and frame go
    // over everything else.
    p.setRenderHint(QPainter::Antialiasing);
    DrawSky(p);
    DrawStreet(p);
    DrawBoard(p);
    DrawFront(p);
    DrawTitle(p, subtitle);
    DrawFrame(p);
    return img;
}

} // namespace

void DrawStartPictures(ArtWriter& out) {
    // fromUtf8 decodes the non-ASCII letter in the German subtitle; each picture is passed to the
    // writer together with the number given here.
    out.SaveBitmap(102, StartPicture(QString::fromUtf8("Das Wirtschaftsspiel um Geschäfte, "
                                                       "Ketten und Kasinos")));
    out.SaveBitmap(236, StartPicture("The business game of shops, chains and casinos"));
}

} // namespace art
