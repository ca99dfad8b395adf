#include "TestPaths.h"
#include "core/Brett.h"
#include "core/KontorixDoc.h"
#include "core/Layout.h"
#include "engine/Spielleitung.h"
#include "ui/board/KontorixView.h"

#include <QDir>
#include <QRegion>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct CFigurenRow {
    const char* name;
    bool large;
    std::vector<int> onField; // the players standing on field 5; the others stay at home
};

void PrintTo(const CFigurenRow& row, std::ostream* out) {
    *out << row.name;
}

class PieceTest : public ::testing::TestWithParam<CFigurenRow> {};

// Pieces on one field must not hide each other: each keeps a part of itself that no other piece
// covers, all stay on their field, and a lone piece covers its field as before.
TEST_P(PieceTest, PiecesOnOneFieldStayVisible) {
    const CFigurenRow& row = GetParam();
    CDokumentStart start;
    start.dataDirs = {KONTORIX_DATA_DIR};
    start.largeLayout = row.large;
    CKontorixDoc doc(start);
    doc.OnNewDocument();
    for (int p : row.onField)
        doc.players[p].position = 5;
    const CSpielstatus status;
    CKontorixView view(doc, status, row.large);
    view.resize(view.LogicalSize());

    const CRect field = FieldRect(5, row.large);
    const QRect square(field.left, field.top, Layout(row.large).pieceSize,
                       Layout(row.large).pieceSize);
    for (int p : row.onField) {
        const QRect piece = view.PieceRect(p);
        EXPECT_TRUE(square.contains(piece)) << "player " << p;
        if (row.onField.size() == 1) {
            EXPECT_EQ(piece, square);
            continue;
        }
        QRegion uncovered(piece);
        for (int other : row.onField)
            if (other != p)
                uncovered -= view.PieceRect(other);
        // At least a third of the piece shows: enough to see whose it is.
        long long area = 0;
        for (const QRect& r : uncovered)
            area += static_cast<long long>(r.width()) * r.height();
        EXPECT_GE(3 * area, static_cast<long long>(piece.width()) * piece.height())
            << "player " << p;
    }
    // The players at home stand where they always stood.
    for (int p = 0; p < kPlayerCount; ++p) {
        if (doc.players[p].OnBoard())
            continue;
        const CPoint home = Layout(row.large).homes[p];
        EXPECT_EQ(view.PieceRect(p).topLeft(), QPoint(home.x, home.y)) << "player " << p;
    }
    const QDir folder(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    folder.mkpath(QStringLiteral("."));
    EXPECT_TRUE(view.grab().save(folder.filePath(QStringLiteral("pieces-%1.png").arg(row.name))));
}

INSTANTIATE_TEST_SUITE_P(Board, PieceTest,
                         ::testing::Values(CFigurenRow{"LargeOne", true, {2}},
                                           CFigurenRow{"LargeTwo", true, {0, 1}},
                                           CFigurenRow{"LargeTwoDiagonal", true, {0, 3}},
                                           CFigurenRow{"LargeThree", true, {0, 2, 3}},
                                           CFigurenRow{"LargeFour", true, {0, 1, 2, 3}},
                                           CFigurenRow{"SmallOne", false, {1}},
                                           CFigurenRow{"SmallTwo", false, {1, 2}},
                                           CFigurenRow{"SmallThree", false, {0, 1, 2}},
                                           CFigurenRow{"SmallFour", false, {0, 1, 2, 3}}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
