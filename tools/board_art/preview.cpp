/*
 * Builds developer preview images from DrawBoard, the field pictures and the portraits, and saves
 * them as PNG files. GameMockup pastes a board onto a green window background and fills some owner
 * and level strips. GeometryOverlay outlines every field, strip and middle rectangle the layout
 * reports. ContactSheet places a mock-up, all field pictures and every portrait in both sizes and
 * moods on one canvas. WritePreviews writes them all.
 */
#include "preview.h"

#include "board.h"
#include "catalogue.h"
#include "core/Texte.h"
#include "field_pictures.h"
#include "geometry.h"
#include "portraits.h"

#include <QPainter>
#include <array>

namespace {

// Strip rectangles are in board coordinates, so each one is shifted by this offset before it is
// filled.
const QPoint kBoardOrigin(5, 5);

const std::array<QColor, 4> kOwnerColours = {QColor(0, 255, 255), QColor(255, 0, 0),
                                             QColor(0, 255, 0), QColor(255, 255, 0)};
const std::array<QColor, 5> kLevelColours = {QColor(0, 0, 128), QColor(128, 128, 0),
                                             QColor(128, 0, 0), QColor(128, 128, 128),
                                             QColor(128, 0, 128)};

// The board as the game window shows it, with some shops owned and expanded.
QImage GameMockup(const BoardLayout& layout, int pattern, int languageBase = kGerman) {
    // 40 pixels wider and 10 taller than the board: a 5-pixel margin above, below and on the left,
    // and 35 on the right.
    QImage view(layout.PictureSize() + 40, layout.PictureSize() + 10, QImage::Format_RGB32);
    view.fill(QColor(0, 128, 0));
    QPainter painter(&view);
    painter.drawImage(kBoardOrigin, DrawBoard(layout, pattern, languageBase));
    // Fields 1, 4, 7 and so on get an owner colour, and fields with chain 0 are skipped. Only odd
    // fields also get a level colour. Field 7, for example, takes kOwnerColours[3] and
    // kLevelColours[2].
    for (int i = 1; i < kFieldCount; i += 3) {
        if (BoardFieldAt(i).chain == 0) {
            continue;
        }
        painter.fillRect(OwnerStrip(layout, i).translated(kBoardOrigin), kOwnerColours[i % 4]);
        if (i % 2) {
            painter.fillRect(LevelStrip(layout, i).translated(kBoardOrigin), kLevelColours[i % 5]);
        }
    }
    // Field 38 gets a white level strip whatever the loop above did to it.
    painter.fillRect(LevelStrip(layout, 38).translated(kBoardOrigin), Qt::white);
    return view;
}

// The board with the rectangles the game computes drawn over it, one pixel wide on their
// outermost pixels.
QImage GeometryOverlay(const BoardLayout& layout, int pattern) {
    QImage board = DrawBoard(layout, pattern, kGerman);
    QPainter painter(&board);
    painter.setBrush(Qt::NoBrush);
    // Empty rectangles are skipped. The -1 shrink is needed because an aliased one-pixel outline
    // covers width + 1 pixels; without it the frame would fall one pixel outside the rectangle.
    const auto outline = [&painter](const QRect& r, const QColor& colour) {
        if (!r.isEmpty()) {
            painter.setPen(colour);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
    };
    for (int i = 0; i < kFieldCount; ++i) {
        outline(FieldSquare(layout, i), Qt::magenta);
        outline(OwnerStrip(layout, i), Qt::blue);
        outline(LevelStrip(layout, i), QColor(255, 128, 0));
    }
    outline(BoardMiddle(layout), Qt::red);
    return board;
}

// The board fills the left side. Field pictures run in rows of four to its right, 10 pixels apart.
// The portraits start below five rows of them, each character shown happy and then miserable 2
// pixels to the right. The height reserves 2 * 106 for the two portrait rows, where 106 is
// kLargePortrait plus the gap.
QImage ContactSheet() {
    const QImage board = GameMockup(kLargeBoard, 5);
    const int gap = 10;
    const int columns = 4;
    const int right = board.width() + gap;
    const int portraitsWidth = kCharacterCount * (2 * kLargePortrait + gap);
    QImage sheet(right + std::max(columns * (kFieldPictureSize.width() + gap), portraitsWidth),
                 std::max(board.height(), 5 * (kFieldPictureSize.height() + gap) + 2 * 106),
                 QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, board);
    for (int n = 1; n <= kFieldPictureCount; ++n) {
        const int column = (n - 1) % columns, row = (n - 1) / columns;
        painter.drawImage(right + column * (kFieldPictureSize.width() + gap),
                          row * (kFieldPictureSize.height() + gap), DrawFieldPicture(n));
    }
    int y = 5 * (kFieldPictureSize.height() + gap);
    for (const int size : {kLargePortrait, kSmallPortrait}) {
        int x = right;
        for (int c = 0; c < kCharacterCount; ++c) {
            painter.drawImage(x, y, DrawPortrait(c, Mood::kHappy, size));
            painter.drawImage(x + size + 2, y, DrawPortrait(c, Mood::kMiserable, size));
            x += 2 * size + gap;
        }
        y += size + gap;
    }
    return sheet;
}

} // namespace

// Returns false at once if the folder cannot be created. Otherwise it tries every file even after
// a failed save, and returns true only if all of them saved.
bool WritePreviews(const QDir& folder) {
    if (!folder.mkpath(QStringLiteral("."))) {
        return false;
    }
    bool ok = ContactSheet().save(folder.filePath(QStringLiteral("contact-sheet.png")));
    for (int pattern = 1; pattern <= 5; ++pattern) {
        // The save comes before && ok, so it still runs after an earlier failure.
        ok = GameMockup(kLargeBoard, pattern)
                 .save(folder.filePath(QStringLiteral("large-%1.png").arg(pattern))) &&
             ok;
        ok = GameMockup(kSmallBoard, pattern)
                 .save(folder.filePath(QStringLiteral("small-%1.png").arg(pattern))) &&
             ok;
    }
    ok = GameMockup(kLargeBoard, 1, kEnglish)
             .save(folder.filePath(QStringLiteral("large-en.png"))) &&
         ok;
    ok = GameMockup(kSmallBoard, 1, kEnglish)
             .save(folder.filePath(QStringLiteral("small-en.png"))) &&
         ok;
    ok = GeometryOverlay(kLargeBoard, 5)
             .save(folder.filePath(QStringLiteral("overlay-large.png"))) &&
         ok;
    ok = GeometryOverlay(kSmallBoard, 1)
             .save(folder.filePath(QStringLiteral("overlay-small.png"))) &&
         ok;
    return ok;
}
