// Die faces 1..6 and the question-mark die of the dice casino, 64 x 64 each.
#include "art_writer.h"
#include "die.h"
#include "drawings.h"
#include "style.h"

#include <QPainter>

namespace art {
namespace {

QImage Die(int face) {
    QImage img = NewCanvas(64, 64);
    QPainter p(&img);
    DrawDie(p, QRectF(5, 4, 54, 54), face);
    return img;
}

} // namespace

void DrawDice(ArtWriter& out) {
    for (int face = 1; face <= 6; ++face) {
        out.SaveBitmap(129 + face, Die(face));
    }
    out.SaveBitmap(235, Die(0));
}

} // namespace art
