// The 6 x 6 one-colour markers that the board stretches into the owner and level strips. Their
// colours are exact: the strips must match the players' panel text and the level legend.
#include "art_writer.h"
#include "core/Farben.h"
#include "drawings.h"
#include "style.h"

#include <QColor>
#include <array>

namespace art {
namespace {

QColor Owner(int player) {
    const CFarbe c = ::PlayerColour(EPalette::Game, player);
    return QColor(c.r, c.g, c.b);
}

} // namespace

void DrawMarkers(ArtWriter& out) {
    struct Marker {
        int number;
        QColor colour;
    };
    static const std::array<Marker, 10> markers{{
        {137, Owner(0)},
        {138, Owner(1)},
        {139, Owner(2)},
        {140, Owner(3)},
        {141, QColor(0, 0, 128)},     // level 1
        {142, QColor(128, 128, 0)},   // level 2
        {143, QColor(128, 0, 0)},     // level 3
        {144, QColor(128, 128, 128)}, // level 4
        {145, QColor(128, 0, 128)},   // level 5
        {146, QColor(255, 255, 255)}, // marked for a negotiation
    }};
    for (const Marker& m : markers) {
        out.SaveBitmap(m.number, NewOpaqueCanvas(6, 6, m.colour));
    }
}

} // namespace art
