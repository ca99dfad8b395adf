// The 6 x 6 one-colour markers that the board stretches into the owner and level strips. Their
// colours are exact: the strips must match the players' panel text and the level legend.
#include "art_writer.h"
#include "drawings.h"
#include "style.h"

#include <QColor>
#include <array>

namespace art {

void DrawMarkers(ArtWriter& out) {
    struct Marker {
        int number;
        QColor colour;
    };
    static const std::array<Marker, 10> markers{{
        {137, QColor(0, 255, 255)},   // owner: player 1
        {138, QColor(255, 0, 0)},     // owner: player 2
        {139, QColor(0, 255, 0)},     // owner: player 3
        {140, QColor(255, 255, 0)},   // owner: player 4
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
