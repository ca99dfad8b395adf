#include "core/Zufall.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>

namespace {

struct CVorgabe {
    const char* what;
    int queued;
    int a;
    int b;
    const char* error; // empty when the value is drawn as queued
};

class QueuedDrawTest : public ::testing::TestWithParam<CVorgabe> {};

// A test that queues a face the dice cannot show must not quietly play another one.
TEST_P(QueuedDrawTest, AValueOutsideTheRangeFailsLoudly) {
    const CVorgabe& row = GetParam();
    CZufall random(1);
    random.QueueDraws({row.queued});
    if (std::string(row.error).empty()) {
        EXPECT_EQ(random.RandomRange(row.a, row.b), row.queued);
        return;
    }
    try {
        random.RandomRange(row.a, row.b);
        ADD_FAILURE() << "no error for " << row.queued;
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), row.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Random, QueuedDrawTest,
    ::testing::Values(CVorgabe{"Lowest", 1, 1, 6, ""}, CVorgabe{"Highest", 6, 1, 6, ""},
                      CVorgabe{"BelowTheRange", 0, 1, 6, "queued draw 0 lies outside 1..6"},
                      CVorgabe{"AboveTheRange", 7, 1, 6, "queued draw 7 lies outside 1..6"},
                      CVorgabe{"Negative", -1, 0, 5, "queued draw -1 lies outside 0..5"}),
    [](const auto& row) { return std::string(row.param.what); });

// The formula a + r mod (b - a + 1) over the generator's draws, for ranges up to the whole of int,
// where the span no longer fits 32 bits.
TEST(ZufallTest, DrawsFollowTheFormulaOverEveryWidthOfRange) {
    const std::pair<int, int> ranges[] = {{0, 5},       {1, 12},           {-7, 7},
                                          {0, INT_MAX}, {INT_MIN, -1},     {-1, INT_MAX},
                                          {INT_MIN, 0}, {INT_MIN, INT_MAX}};
    for (const auto& [a, b] : ranges) {
        CZufall random(42);
        std::mt19937 raw(42);
        for (int draw = 0; draw < 200; ++draw) {
            const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
            const auto expected = static_cast<int>(a + static_cast<std::int64_t>(raw() % span));
            ASSERT_EQ(random.RandomRange(a, b), expected) << a << ".." << b << " draw " << draw;
        }
    }
}

// The generator is std::mt19937 whatever word type stores it: games played with a seed (the
// simulator's summaries, the tests' fixed dice) draw the same numbers, also after the state has
// been refilled a few times (every 624 draws).
TEST(ZufallTest, DrawsAreThoseOfMt19937AcrossRefills) {
    for (const std::uint32_t seed : {0u, 7u, 5489u, 0xFFFFFFFFu}) {
        CZufall random(seed);
        std::mt19937 raw(seed);
        for (int draw = 0; draw < 3 * 624 + 5; ++draw) {
            const auto expected = static_cast<int>(static_cast<std::int64_t>(raw()) + INT_MIN);
            ASSERT_EQ(random.RandomRange(INT_MIN, INT_MAX), expected)
                << "seed " << seed << " draw " << draw;
        }
        random.Seed(seed);
        raw.seed(seed);
        ASSERT_EQ(random.RandomRange(0, 1000), static_cast<int>(raw() % 1001)) << "reseeded";
    }
}

} // namespace
