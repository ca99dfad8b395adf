// Draws the pictures the game reads by name: board pictures, field pictures for the dialogs and
// the players' portraits. The board pictures carry names, so the English game has its own set
// under en/ in the data folder. Usage: board_art <data folder> [--preview <folder>]

#include "board.h"
#include "core/Texte.h"
#include "field_pictures.h"
#include "files/Dateisuche.h"
#include "patterns.h"
#include "portraits.h"
#include "preview.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>

namespace {

// A variant for dense screens or colour-blind players: a compressed PNG, since each is four
// times the pixels of the bitmap it stands in for.
bool SaveVariant(const QDir& folder, const QString& name, bool safe, const QImage& image) {
    // The PNG's name comes from PictureVariant, given the bitmap's name and the palette flag.
    const QString variant = QString::fromStdString(PictureVariant(name.toStdString(), safe, true));
    // Quality 0 asks Qt's PNG writer for its strongest compression. RGB888 also removes any alpha
    // channel before saving.
    if (image.convertToFormat(QImage::Format_RGB888).save(folder.filePath(variant), "PNG", 0)) {
        return true;
    }
    std::fprintf(stderr, "board_art: cannot write %s\n", qPrintable(folder.filePath(variant)));
    return false;
}

bool Save(const QDir& folder, const QString& name, const QImage& image) {
    // 24-bit uncompressed bitmaps, as the game's picture reader expects.
    if (image.convertToFormat(QImage::Format_RGB888).save(folder.filePath(name), "BMP")) {
        return true;
    }
    std::fprintf(stderr, "board_art: cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
}

// Checks every label on both layouts before drawing. A label that doesn't fit or that names more
// than one field is reported and turns the result false, but the pictures are still written.
bool WriteBoards(const QDir& folder, int languageBase) {
    bool ok = true;
    for (const BoardLayout& layout : {kSmallBoard, kLargeBoard}) {
        for (const QString& text : BoardTextsThatDoNotFit(layout, languageBase)) {
            std::fprintf(stderr, "board_art: \"%s\" does not fit on the board\n",
                         qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
            ok = false;
        }
        for (const QString& text : AmbiguousLabels(layout, languageBase)) {
            std::fprintf(stderr, "board_art: \"%s\" names more than one field\n",
                         qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
            ok = false;
        }
    }
    for (int pattern = 1; pattern <= kPatternCount; ++pattern) {
        // Each pattern takes an odd number for the small board and the next even number for the
        // large one, so pattern 3 gives Brett5.bmp and Brett6.bmp.
        const QString small = QStringLiteral("Brett%1.bmp").arg(2 * pattern - 1);
        const QString large = QStringLiteral("Brett%1.bmp").arg(2 * pattern);
        for (const auto& [name, layout] : {std::pair{small, &kSmallBoard}, {large, &kLargeBoard}}) {
            // Save comes before "&& ok" so every file is still attempted after a failure. The
            // reversed order would short-circuit and skip the remaining writes.
            ok = Save(folder, name, DrawBoard(*layout, pattern, languageBase)) && ok;
            // The bitmap uses DrawBoard's default arguments, while each palette gets its own PNG
            // at twice the resolution.
            for (const EPalette palette : {EPalette::Game, EPalette::ColourBlindSafe}) {
                ok = SaveVariant(folder, name, palette == EPalette::ColourBlindSafe,
                                 DrawBoard(*layout, pattern, languageBase, palette, 2)) &&
                     ok;
            }
        }
    }
    return ok;
}

bool WriteFieldPictures(const QDir& folder) {
    bool ok = true;
    for (int number = 1; number <= kFieldPictureCount; ++number) {
        // The number is padded to two digits, so 7 becomes Feld07.bmp.
        const QString name = QStringLiteral("Feld%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
        ok = Save(folder, name, DrawFieldPicture(number)) && ok;
        // Field pictures get only the game-palette variant, drawn at pixel ratio 2.
        ok = SaveVariant(folder, name, false, DrawFieldPicture(number, 2)) && ok;
    }
    return ok;
}

bool WritePortraits(const QDir& folder) {
    bool ok = true;
    for (int character = 0; character < kCharacterCount; ++character) {
        for (const bool large : {true, false}) {
            // Large portraits take the numbers 1 to kCharacterCount and small ones continue after
            // them, so character 0's small portrait is number kCharacterCount + 1.
            const int number = character + 1 + (large ? 0 : kCharacterCount);
            const int size = large ? kLargePortrait : kSmallPortrait;
            for (const auto& [name, mood] :
                 {std::pair{QStringLiteral("Spieler%1.bmp"), Mood::kHappy},
                  {QStringLiteral("Mies%1.bmp"), Mood::kMiserable}}) {
                // The same number fills both name patterns, so each portrait number has a happy
                // Spieler file and a miserable Mies file.
                ok = Save(folder, name.arg(number), DrawPortrait(character, mood, size)) && ok;
                ok = SaveVariant(folder, name.arg(number), false,
                                 DrawPortrait(character, mood, 2 * size)) &&
                     ok;
            }
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // args[0] is the program. Previews are enabled only by exactly "<data folder> --preview
    // <folder>". Any other argument count, or a wrong option word, prints the usage and exits with
    // 2.
    const bool preview = args.size() == 4 && args[2] == QLatin1String("--preview");
    if (args.size() != 2 && !preview) {
        std::fprintf(stderr, "usage: board_art <data folder> [--preview <folder>]\n");
        return 2;
    }
    QDir folder(args[1]);
    const QString englishFolder = QStringLiteral("en");
    // mkpath also succeeds when en already exists, and it creates any missing folders above it.
    if (!folder.mkpath(englishFolder)) {
        std::fprintf(stderr, "board_art: cannot create %s\n",
                     qPrintable(folder.filePath(englishFolder)));
        return 1;
    }
    // German boards go into the data folder and English boards into en/. Field pictures and
    // portraits are written only once, into the data folder.
    bool ok = WriteBoards(folder, kGerman);
    ok = WriteBoards(QDir(folder.filePath(englishFolder)), kEnglish) && ok;
    ok = WriteFieldPictures(folder) && ok;
    ok = WritePortraits(folder) && ok;
    if (preview) {
        ok = WritePreviews(QDir(args[3])) && ok;
    }
    // Exit status 1 means at least one write or label check failed.
    return ok ? 0 : 1;
}
