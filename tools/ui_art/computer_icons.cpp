// The small computer the board's panel shows beside a computer player's name, one per strength:
// a screen with one, two or three lit bars, 32 x 32 so that it stays sharp when the board is
// scaled up.
#include "art_writer.h"
#include "drawings.h"
#include "style.h"

#include <QPainter>

namespace art {
namespace {

QImage Computer(int strength) {
    QImage img = NewCanvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body = RoundedRect(QRectF(1.5, 2.5, 29, 21), 3);
    FillSoft(p, body, QColor(214, 218, 224));
    p.setPen(QPen(colour::kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 40, 72));
    p.drawRect(QRectF(5, 6, 22, 14));
    FillSoft(p, RoundedRect(QRectF(12.5, 23.5, 7, 4), 1), QColor(90, 92, 98));
    FillSoft(p, RoundedRect(QRectF(7, 27, 18, 3.5), 1.5), QColor(70, 72, 78));
    // Rising bars, as many lit as the strength counts.
    for (int bar = 0; bar < 3; ++bar) {
        const double height = 3.5 * (bar + 1);
        p.setBrush(bar <= strength ? QColor(96, 230, 128) : QColor(64, 78, 104));
        p.drawRect(QRectF(8.5 + bar * 5.5, 18 - height, 4, height));
    }
    return img;
}

} // namespace

void DrawComputerIcons(ArtWriter& out) {
    for (int strength = 0; strength < 3; ++strength)
        out.SaveBitmap(kFirstComputerIcon + strength, Computer(strength));
}

} // namespace art
