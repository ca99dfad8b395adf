/*
 * Checks the board geometry in both layouts: the owner and level strip rectangles of a side field,
 * none on corners or out-of-range indices, no overlap where strips meet at a corner, and hit
 * testing of points to fields.
 */
#include "core/Brett.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardGeometryTest, StripsOfFieldElevenInTheLargeLayout) {
    EXPECT_EQ(OwnerStripRect(11, true), (CRect{79, 527, 96, 564}));
    EXPECT_EQ(LevelStripRect(11, true), (CRect{7, 527, 22, 582}));
}

TEST(BoardGeometryTest, CornersHaveNoStrips) {
    for (bool large : {true, false}) {
        for (int corner : {0, 10, 20, 30}) {
            // The strip functions return an empty optional for the corners 0, 10, 20 and 30.
            EXPECT_FALSE(OwnerStripRect(corner, large)) << corner;
            EXPECT_FALSE(LevelStripRect(corner, large)) << corner;
        }
        // Indices outside 0..39 also have no strips.
        EXPECT_FALSE(OwnerStripRect(40, large));
        EXPECT_FALSE(LevelStripRect(-1, large));
    }
}

// The strips next to a corner are shortened by the strip's thickness and meet the other side's.
TEST(BoardGeometryTest, StripsMeetWithoutOverlapAtTheCorners) {
    for (bool large : {true, false}) {
        // Each pair straddles a corner, and 39 and 1 straddle corner 0.
        for (auto [a, b] : {std::pair{9, 11}, {19, 21}, {29, 31}, {39, 1}}) {
            const CRect s = *OwnerStripRect(a, large);
            const CRect t = *OwnerStripRect(b, large);
            // Rectangles count as inclusive on every edge, so strips that share even one pixel
            // count as overlapping.
            const bool overlap =
                s.left <= t.right && t.left <= s.right && s.top <= t.bottom && t.top <= s.bottom;
            EXPECT_FALSE(overlap) << a << " and " << b << (large ? " large" : " small");
        }
    }
}

struct CTreffer {
    bool large;
    int x;
    int y;
    std::optional<int> field;
};

class HitTest : public ::testing::TestWithParam<CTreffer> {};

TEST_P(HitTest, FindsTheFirstFieldWithBordersIncluded) {
    const auto& c = GetParam();
    // Borders belong to the field: in the large layout 583 and 637 hit field 0 and 638 misses; 582
    // falls in the gap, and 581 hits field 1.
    EXPECT_EQ(FieldAt(c.x, c.y, c.large), c.field);
}

// Field 0 in the large layout spans 583..637 on both axes; field 1 starts 2 pixels to its left.
INSTANTIATE_TEST_SUITE_P(
    Board, HitTest,
    ::testing::Values(CTreffer{true, 583, 583, 0}, CTreffer{true, 637, 637, 0},
                      CTreffer{true, 638, 637, std::nullopt},
                      CTreffer{true, 582, 600, std::nullopt}, CTreffer{true, 581, 600, 1},
                      CTreffer{true, 23, 23, 20}, CTreffer{true, 22, 23, std::nullopt},
                      CTreffer{true, 300, 300, std::nullopt}, CTreffer{false, 407, 407, 0},
                      CTreffer{false, 444, 444, 0}, CTreffer{false, 445, 444, std::nullopt},
                      CTreffer{false, 17, 17, 20}, CTreffer{false, 17, 368, 11},
                      CTreffer{false, 17, 407, 10}));

} // namespace
