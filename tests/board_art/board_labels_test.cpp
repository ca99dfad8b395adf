// The field names on the boards of both layouts and both languages: each fits its field without
// squeezing its letters, and no two fields carry the same label.
#include "board.h"
#include "core/Texte.h"
#include "geometry.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

struct Board {
    const char* name;
    BoardLayout layout;
    int languageBase;
};

void PrintTo(const Board& board, std::ostream* out) {
    *out << board.name;
}

std::string Listed(const QStringList& labels) {
    return QString(labels.join(QStringLiteral(", ")))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .toStdString();
}

class BoardLabelTest : public ::testing::TestWithParam<Board> {};

TEST_P(BoardLabelTest, EveryNameFitsItsFieldUnsqueezed) {
    const Board& board = GetParam();
    EXPECT_TRUE(BoardTextsThatDoNotFit(board.layout, board.languageBase).isEmpty())
        << Listed(BoardTextsThatDoNotFit(board.layout, board.languageBase));
}

TEST_P(BoardLabelTest, NoTwoFieldsShareALabel) {
    const Board& board = GetParam();
    EXPECT_TRUE(AmbiguousLabels(board.layout, board.languageBase).isEmpty())
        << Listed(AmbiguousLabels(board.layout, board.languageBase));
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardLabelTest,
                         ::testing::Values(Board{"SmallGerman", kSmallBoard, kGerman},
                                           Board{"SmallEnglish", kSmallBoard, kEnglish},
                                           Board{"LargeGerman", kLargeBoard, kGerman},
                                           Board{"LargeEnglish", kLargeBoard, kEnglish}),
                         [](const auto& board) { return std::string(board.param.name); });

} // namespace

// The fonts are measured through Qt's font database, which needs the application object.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
