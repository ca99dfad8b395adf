// Draws the bitmaps that are compiled into the program, its tool-bar icons and its application
// icon. Usage: kontorix_ui_art <build folder>
#include "art_writer.h"
#include "drawings.h"
#include "style.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <build folder>\n", argv[0]);
        return 2;
    }
    if (!art::FontsAvailable()) {
        std::fprintf(stderr, "ui_art: the DejaVu fonts (fonts-dejavu-core) are missing\n");
        return 1;
    }
    art::ArtWriter out(QString::fromLocal8Bit(argv[1]));
    art::DrawDice(out);
    art::DrawMarkers(out);
    art::DrawPieces(out);
    art::DrawCards(out);
    art::DrawStartPictures(out);
    art::DrawHighScorePicture(out);
    art::DrawToolbarIcons(out);
    art::DrawAppIcons(out);
    art::DrawComputerIcons(out);
    // What the board and its panel show at any size, again at twice the pixels for dense
    // screens and large windows.
    art::SetPixelRatio(2);
    art::DrawDice(out);
    art::DrawPieces(out);
    art::DrawComputerIcons(out);
    art::SetPixelRatio(1);
    out.WriteResourceList();
    return out.Failed() ? 1 : 0;
}
