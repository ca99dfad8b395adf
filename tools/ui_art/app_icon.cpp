// The application icon: a green board tile with the house coin, drawn anew for every size so that
// small icons stay simple and large ones get the board's fields and a die.
#include "art_writer.h"
#include "drawings.h"
#include "street.h"
#include "style.h"

#include <QPainter>
#include <array>

namespace art {
namespace {

// Lays a 6×6 grid inside the tile but skips the inner 4×4, leaving 20 edge cells; each cell is 82%
// of the step and centred in it.
void DrawFieldRing(QPainter& p, const QRectF& tile, double s) {
    // Six fields a side along the tile's edge, some owned, like the board itself.
    const int perSide = 6;
    const double inset = s * 0.08;
    const QRectF ring = tile.adjusted(inset, inset, -inset, -inset);
    const double step = ring.width() / perSide;
    const double cell = step * 0.82;
    const std::array<QColor, 4> owners{PlayerColour(0), PlayerColour(1), PlayerColour(2),
                                       PlayerColour(3)};
    int k = 0;
    for (int i = 0; i < perSide; ++i) {
        for (int j = 0; j < perSide; ++j) {
            if (i != 0 && j != 0 && i != perSide - 1 && j != perSide - 1) {
                continue;
            }
            const QRectF field(ring.left() + j * step + (step - cell) / 2,
                               ring.top() + i * step + (step - cell) / 2, cell, cell);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 250, 236, 235));
            p.drawRoundedRect(field, cell * 0.18, cell * 0.18);
            // k counts the drawn cells in row order, so every third cell starting with the second
            // (k = 1, 4, 7 … 19) gets an owner stripe, seven stripes in all. The stripe colour
            // cycles through four players: k = 1 → 0, 4 → 1, 13 → 0.
            if (k % 3 == 1) {
                p.setBrush(owners[static_cast<size_t>((k / 3) % 4)]);
                p.drawRoundedRect(QRectF(field.left(), field.top(), field.width(), cell * 0.3),
                                  cell * 0.12, cell * 0.12);
            }
            ++k;
        }
    }
}

QImage AppIcon(int size) {
    QImage img = NewCanvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // At 16 px and below there is no margin and no shadow, so the tile fills the canvas; larger
    // sizes also shorten the tile by 2% to leave room for the shadow below it.
    const double margin = size <= 16 ? 0 : s * 0.04;
    const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin - (size <= 16 ? 0 : s * 0.02));
    const QPainterPath shape = RoundedRect(tile, s * 0.2);
    if (size > 16) {
        DrawSoftShadow(p, shape, QPointF(0, s * 0.015 + 0.5), static_cast<int>(s * 0.03),
                       QColor(0, 0, 0, 110));
    }
    QLinearGradient green(tile.topLeft(), tile.bottomLeft());
    green.setColorAt(0.0, QColor(40, 170, 54));
    green.setColorAt(1.0, QColor(0, 112, 16));
    p.fillPath(shape, green);
    // The outline is at least 1 px wide, and s/64 wide above 64 px.
    p.setPen(QPen(QColor(0, 70, 12), std::max(1.0, s / 64)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), s * 0.2));
    // From 48 px on, the ring is drawn and the coin shrinks from 40% to 25% of the size and moves
    // up and to the left; from 64 px on, a die sits at the lower right.
    if (size >= 48) {
        DrawFieldRing(p, tile, s);
    }
    const QPointF centre = size >= 48 ? tile.center() - QPointF(s * 0.04, s * 0.04) : tile.center();
    const double coin = size >= 48 ? s * 0.25 : s * 0.4;
    DrawCoin(p, centre, coin, "K");
    if (size >= 64) {
        DrawTiltedDie(p, tile.center() + QPointF(s * 0.2, s * 0.2), s * 0.22, 12, 5);
    }
    return img;
}

} // namespace

void DrawAppIcons(ArtWriter& out) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        out.SaveAppIcon(size, AppIcon(size));
    }
}

} // namespace art
