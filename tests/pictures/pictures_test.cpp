// The pictures the game reads by name: present in the data folder, 24-bit bitmaps of the size
// the board and the dialogs expect, and drawn to fit the board's geometry. The board pictures
// carry the field names, so the English game has a set of its own under en/.

#include "bmp_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kDataFolder = KONTORIX_DATA_DIR;

struct Picture {
    std::string name;
    int width;
    int height;
};

// Board pictures: 2 * first + 10 * step + field + 1 pixels square, so that the outer level
// strips keep the same margin to the edge as the inner ones.
constexpr int kSmallBoardSize = 452;
constexpr int kLargeBoardSize = 651;

std::vector<Picture> AllPictures() {
    std::vector<Picture> pictures;
    for (const std::string folder : {"", "en/"}) {
        for (int n = 1; n <= 10; ++n) {
            const int size = n % 2 ? kSmallBoardSize : kLargeBoardSize;
            pictures.push_back({folder + "Brett" + std::to_string(n) + ".bmp", size, size});
        }
    }
    for (int n = 1; n <= 20; ++n) {
        pictures.push_back({(n < 10 ? "Feld0" : "Feld") + std::to_string(n) + ".bmp", 160, 120});
    }
    for (int n = 1; n <= 8; ++n) {
        const int size = n <= 4 ? 96 : 64;
        pictures.push_back({"Spieler" + std::to_string(n) + ".bmp", size, size});
        pictures.push_back({"Mies" + std::to_string(n) + ".bmp", size, size});
    }
    return pictures;
}

BmpFile Load(const std::string& name) {
    BmpFile bmp;
    std::string error;
    EXPECT_TRUE(ReadBmp(kDataFolder / name, bmp, error)) << name << ": " << error;
    return bmp;
}

class PictureFile : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureFile, IsAn24BitBitmapOfItsSize) {
    const Picture& picture = GetParam();
    BmpFile bmp;
    std::string error;
    ASSERT_TRUE(ReadBmp(kDataFolder / picture.name, bmp, error)) << error;
    EXPECT_EQ(bmp.width, picture.width);
    EXPECT_EQ(bmp.height, picture.height);
}

INSTANTIATE_TEST_SUITE_P(Data, PictureFile, ::testing::ValuesIn(AllPictures()),
                         [](const auto& row) {
                             std::string name = row.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// The board's geometry as the view computes it; rectangles exclude right and bottom.
struct Layout {
    int first, step, field, owner, level;
    int C(int k) const { return first + step * k; }
};
constexpr Layout kSmall{12, 39, 37, 8, 8};
constexpr Layout kLarge{18, 56, 54, 16, 14};

struct Rect {
    int left, top, right, bottom;
};

struct Corner {
    int x, y;
};

Corner FieldCorner(const Layout& l, int i) {
    if (i <= 10) {
        return {l.C(10 - i), l.C(10)};
    }
    if (i <= 20) {
        return {l.C(0), l.C(20 - i)};
    }
    if (i <= 30) {
        return {l.C(i - 20), l.C(0)};
    }
    return {l.C(10), l.C(i - 30)};
}

Rect OwnerStrip(const Layout& l, int i) {
    const auto [x, y] = FieldCorner(l, i);
    const int L = l.field, T = l.owner;
    if (i < 10) {
        return {x, y - T - 2, x + L + 1, y - 1};
    }
    if (i < 20) {
        return {x + L + 2, i == 19 ? y + T + 2 : y, x + L + T + 3,
                i == 11 ? y + L - T - 1 : y + L + 1};
    }
    if (i < 30) {
        return {x, y + L + 2, x + L + 1, y + L + T + 3};
    }
    return {x - T - 2, i == 31 ? y + T + 2 : y, x - 1, i == 39 ? y + L - T - 1 : y + L + 1};
}

Rect LevelStrip(const Layout& l, int i) {
    const auto [x, y] = FieldCorner(l, i);
    const int L = l.field, U = l.level;
    if (i < 10) {
        return {x, y + L + 2, x + L + 1, y + L + U + 3};
    }
    if (i < 20) {
        return {x - U - 2, y, x - 1, y + L + 1};
    }
    if (i < 30) {
        return {x, y - U - 2, x + L + 1, y - 1};
    }
    return {x + L + 2, y, x + L + U + 3, y + L + 1};
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Pixels of a rectangle that differ from the given colour.
int Deviations(const BmpFile& bmp, const Rect& r, const Rgb& colour) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            count += bmp.At(x, y) != colour;
        }
    }
    return count;
}

// One board picture: its number and the folder of its language.
struct Board {
    int number;
    std::string folder;
};

std::string BoardName(const Board& b) {
    return b.folder + "Brett" + std::to_string(b.number) + ".bmp";
}

std::vector<Board> AllBoards() {
    std::vector<Board> boards;
    for (const std::string folder : {"", "en/"}) {
        for (int n = 1; n <= 10; ++n) {
            boards.push_back({n, folder});
        }
    }
    return boards;
}

class BoardPicture : public ::testing::TestWithParam<Board> {
protected:
    const Layout& layout() const { return GetParam().number % 2 ? kSmall : kLarge; }
    BmpFile board() const { return Load(BoardName(GetParam())); }
};

// The view fills these rectangles with the owner's and the level's colour; an unowned field
// shows the picture there, which must be an even slot, and nothing of a field may reach into it.
TEST_P(BoardPicture, OwnerAndLevelStripsLieOnEvenSlots) {
    const BmpFile bmp = board();
    ASSERT_FALSE(bmp.pixels.empty());
    const Rect first = OwnerStrip(layout(), 1);
    const Rgb slot = bmp.At(first.left, first.top);
    for (int i = 1; i < 40; ++i) {
        if (i % 10 == 0) {
            continue;
        }
        EXPECT_EQ(Deviations(bmp, OwnerStrip(layout(), i), slot), 0) << "owner strip " << i;
        EXPECT_EQ(Deviations(bmp, LevelStrip(layout(), i), slot), 0) << "level strip " << i;
    }
}

TEST_P(BoardPicture, EveryFieldIsDrawnOnItsSquare) {
    const BmpFile bmp = board();
    ASSERT_FALSE(bmp.pixels.empty());
    const Rect first = OwnerStrip(layout(), 1);
    const Rgb slot = bmp.At(first.left, first.top);
    const int l = layout().field;
    for (int i = 0; i < 40; ++i) {
        const auto [x, y] = FieldCorner(layout(), i);
        // The card's outline runs along the square's outermost pixels, in one colour on all
        // four sides; the slots next to it have another.
        const Rgb edge = bmp.At(x + l / 2, y);
        EXPECT_EQ(bmp.At(x + l / 2, y + l), edge) << "field " << i;
        EXPECT_EQ(bmp.At(x, y + l / 2), edge) << "field " << i;
        EXPECT_EQ(bmp.At(x + l, y + l / 2), edge) << "field " << i;
        EXPECT_GT(Distance(edge, slot), 30) << "field " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Data, BoardPicture, ::testing::ValuesIn(AllBoards()), [](const auto& row) {
    return (row.param.folder.empty() ? "Brett" : "EnglishBrett") + std::to_string(row.param.number);
});

void ExpectPatternsDiffer(const std::vector<BmpFile>& boards, const Layout& l, int from,
                          const std::string& folder) {
    for (std::size_t a = 0; a < boards.size(); ++a) {
        for (std::size_t b = a + 1; b < boards.size(); ++b) {
            int differing = 0, total = 0;
            for (int y = from; y < from + 5; ++y) {
                for (int x = from; x < l.C(10) - l.owner - 3; ++x, ++total) {
                    differing += Distance(boards[a].At(x, y), boards[b].At(x, y)) > 24;
                }
            }
            EXPECT_GT(differing, total * 3 / 4)
                << folder << "patterns " << a + 1 << " and " << b + 1;
        }
    }
}

// The five patterns of one layout must each look their own, in both languages: compare a band
// of the board's middle next to the owner strips, where only the pattern shows.
TEST(BoardPatterns, DifferInEachLayout) {
    for (const std::string folder : {"", "en/"}) {
        for (const int layoutParity : {1, 2}) {
            const Layout& l = layoutParity == 1 ? kSmall : kLarge;
            const int from = l.C(0) + l.field + l.owner + 4;
            std::vector<BmpFile> boards;
            for (int pattern = 1; pattern <= 5; ++pattern) {
                boards.push_back(Load(BoardName({2 * pattern - 2 + layoutParity, folder})));
                ASSERT_FALSE(boards.back().pixels.empty());
            }
            ExpectPatternsDiffer(boards, l, from, folder);
        }
    }
}

// Pixels of the rows [top, bottom) of a field square, inside its outline, that differ between
// two pictures.
int FieldDifferences(const BmpFile& a, const BmpFile& b, const Layout& l, int field, int top,
                     int bottom) {
    const auto [x0, y0] = FieldCorner(l, field);
    int count = 0;
    for (int y = y0 + top; y < y0 + bottom; ++y) {
        for (int x = x0 + 1; x < x0 + l.field; ++x) {
            count += a.At(x, y) != b.At(x, y);
        }
    }
    return count;
}

// The English boards are the German ones with other words: on every field the colour band and
// the icon are the same pixels, while the name below them differs. START is the same word in
// both languages.
TEST(EnglishBoards, ShowOtherNamesUnderTheSameIcons) {
    for (int n = 1; n <= 10; ++n) {
        const bool small = n % 2;
        const Layout& l = small ? kSmall : kLarge;
        // Where the icons end and the labels begin on the highest card, in the layout.
        const int iconsEnd = small ? 21 : 29, labelsFrom = small ? 26 : 36;
        const BmpFile german = Load(BoardName({n, ""}));
        const BmpFile english = Load(BoardName({n, "en/"}));
        ASSERT_EQ(german.pixels.size(), english.pixels.size());
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(FieldDifferences(german, english, l, i, 1, iconsEnd), 0)
                << "Brett" << n << " field " << i;
            const int label = FieldDifferences(german, english, l, i, labelsFrom, l.field);
            if (i == 0) {
                EXPECT_EQ(label, 0) << "Brett" << n;
            } else {
                EXPECT_GT(label, 10) << "Brett" << n << " field " << i;
            }
        }
    }
}

// Hue in degrees of a clearly coloured pixel, or -1 for greys, pale and dark pixels.
int Hue(const Rgb& c) {
    const int high = std::max({c[0], c[1], c[2]}), low = std::min({c[0], c[1], c[2]});
    if (high < 128 || high - low < high / 2) {
        return -1;
    }
    const double d = high - low;
    double h = high == c[0]   ? (c[1] - c[2]) / d
               : high == c[1] ? 2 + (c[2] - c[0]) / d
                              : 4 + (c[0] - c[1]) / d;
    return static_cast<int>(std::lround(h * 60 + 360)) % 360;
}

double ShareOfHue(const BmpFile& bmp, int hue) {
    int near = 0;
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const int h = Hue(bmp.At(x, y));
            const int apart = std::abs(h - hue);
            near += h >= 0 && std::min(apart, 360 - apart) <= 20;
        }
    }
    return static_cast<double>(near) / (bmp.width * bmp.height);
}

struct PlayerColour {
    int player;
    int hue;
};

class PlayerPortraits : public ::testing::TestWithParam<PlayerColour> {};

// Players 1..4 are cyan, red, green and yellow on the board; their portraits wear that colour,
// in the large (1..4) and the small (5..8) layout, happy or not.
TEST_P(PlayerPortraits, WearThePlayersColour) {
    for (const int number : {GetParam().player, GetParam().player + 4}) {
        for (const std::string prefix : {"Spieler", "Mies"}) {
            const BmpFile bmp = Load(prefix + std::to_string(number) + ".bmp");
            ASSERT_FALSE(bmp.pixels.empty());
            EXPECT_GT(ShareOfHue(bmp, GetParam().hue), 0.1) << prefix << number;
        }
    }
}

TEST_P(PlayerPortraits, UnhappyFaceDiffersFromTheHappyOne) {
    for (const int number : {GetParam().player, GetParam().player + 4}) {
        const BmpFile happy = Load("Spieler" + std::to_string(number) + ".bmp");
        const BmpFile miserable = Load("Mies" + std::to_string(number) + ".bmp");
        ASSERT_EQ(happy.pixels.size(), miserable.pixels.size());
        int differing = 0;
        for (int y = 0; y < happy.height; ++y) {
            for (int x = 0; x < happy.width; ++x) {
                differing += Distance(happy.At(x, y), miserable.At(x, y)) > 40;
            }
        }
        EXPECT_GT(differing, happy.width * happy.height / 10) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Data, PlayerPortraits,
                         ::testing::Values(PlayerColour{1, 180}, PlayerColour{2, 0},
                                           PlayerColour{3, 120}, PlayerColour{4, 60}),
                         [](const auto& row) {
                             return "Player" + std::to_string(row.param.player);
                         });

TEST(FieldPictures, AreTwentyDifferentPictures) {
    std::vector<BmpFile> pictures;
    for (int n = 1; n <= 20; ++n) {
        pictures.push_back(Load((n < 10 ? "Feld0" : "Feld") + std::to_string(n) + ".bmp"));
    }
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a].pixels, pictures[b].pixels) << a + 1 << " and " << b + 1;
        }
    }
}

} // namespace
