#include "core/Farben.h"

#include "core/ColourVision.h"
#include "core/KontorixDoc.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Rows of Sharma, Wu and Dalal's test data for CIEDE2000, including the hue wrap-around and
// the grey (zero chroma) cases where careless formulas go wrong.
struct CSharmaRow {
    CLab x;
    CLab y;
    double expected;
};
constexpr CSharmaRow kSharma[] = {
    {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
    {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
    {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
    {{50.0, -1.0, 2.0}, {50.0, 0.0, 0.0}, 2.3669},
    {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
    {{50.0, 2.5, 0.0}, {50.0, 0.0, -2.5}, 4.3065},
    {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
    {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourVisionTest, DeltaE2000MatchesThePublishedTable) {
    for (const CSharmaRow& row : kSharma)
        EXPECT_NEAR(DeltaE2000(row.x, row.y), row.expected, 5e-5)
            << row.x.l << ' ' << row.x.a << ' ' << row.x.b;
}

TEST(ColourVisionTest, NormalVisionGivesTheColoursLab) {
    const CLab white = SeenAs({255, 255, 255}, EVision::Normal);
    EXPECT_NEAR(white.l, 100, 0.01);
    EXPECT_NEAR(white.a, 0, 0.01);
    EXPECT_NEAR(white.b, 0, 0.01);
    const CLab red = SeenAs({255, 0, 0}, EVision::Normal);
    EXPECT_NEAR(red.l, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
}

// Every deficiency keeps black, white and the greys as they are, and takes the difference
// between red and green away or nearly so where the missing cone would have told them apart.
TEST(ColourVisionTest, SimulatedVisionsKeepGreysAndLoseTheirAxis) {
    for (const EVision vision : kVisions)
        for (const int grey : {0, 64, 128, 200, 255}) {
            const CFarbe c{grey, grey, grey};
            EXPECT_LT(DeltaE2000(SeenAs(c, vision), SeenAs(c, EVision::Normal)), 0.5)
                << VisionName(vision) << ' ' << grey;
        }
    // A red and a green of equal lightness that protanopes and deuteranopes confuse.
    const CFarbe red{190, 90, 40};
    const CFarbe green{110, 120, 40};
    const auto difference = [&](EVision vision) {
        return DeltaE2000(SeenAs(red, vision), SeenAs(green, vision));
    };
    EXPECT_GT(difference(EVision::Normal), 20);
    EXPECT_LT(difference(EVision::Protanopia), 10);
    EXPECT_LT(difference(EVision::Deuteranopia), 10);
    // Blue and green look alike without the short-wave cone.
    EXPECT_LT(
        DeltaE2000(SeenAs({0, 140, 200}, EVision::Tritanopia),
                   SeenAs({0, 160, 120}, EVision::Tritanopia)),
        DeltaE2000(SeenAs({0, 140, 200}, EVision::Normal), SeenAs({0, 160, 120}, EVision::Normal)) /
            2);
}

TEST(ColourVisionTest, ContrastRatiosOfKnownPairs) {
    const struct {
        CFarbe x;
        CFarbe y;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},       {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48}, {{255, 0, 0}, {255, 255, 255}, 4.0},
        {{0, 128, 0}, {0, 128, 0}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.x, c.y), c.ratio, 0.01) << c.x.r << ' ' << c.y.r;
}

TEST(ColourVisionTest, ReadableReachesTheContrastWithLittleChange) {
    const struct {
        CFarbe colour;
        CFarbe background;
    } cases[] = {
        {{255, 0, 0}, {0, 128, 0}},       // red on the board's green
        {{0, 45, 190}, {0, 0, 0}},        // dark blue on black
        {{255, 255, 0}, {255, 255, 255}}, // yellow on white: towards black
        {{40, 40, 40}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const CFarbe readable = Readable(c.colour, c.background, kReadableContrast);
        EXPECT_GE(ContrastRatio(readable, c.background), kReadableContrast) << c.colour.r;
        EXPECT_NE(readable, c.colour);
        // Mixed no further than needed: the colour keeps most of its own character.
        EXPECT_LT(ContrastRatio(readable, c.background), kReadableContrast + 0.5) << c.colour.r;
    }
    const CFarbe alreadyReadable{255, 255, 0};
    EXPECT_EQ(Readable(alreadyReadable, {0, 0, 0}, kReadableContrast), alreadyReadable);
}

// The smallest difference between any two colours of a set as one vision sees them.
double SmallestDifference(EVision vision, int count, const std::function<CFarbe(int)>& colour) {
    double smallest = 1e9;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            smallest = std::min(smallest,
                                DeltaE2000(SeenAs(colour(i), vision), SeenAs(colour(j), vision)));
    return smallest;
}

const char* PaletteName(EPalette palette) {
    return palette == EPalette::Game ? "game" : "colour-blind-safe";
}

// The figures of both palettes are printed; only the safe one has to reach them.
TEST(PaletteTest, SafeColoursStayApartInEveryVision) {
    for (const EPalette palette : {EPalette::Game, EPalette::ColourBlindSafe}) {
        for (const EVision vision : kVisions) {
            const double players = SmallestDifference(
                vision, kPlayerCount, [&](int p) { return PlayerColour(palette, p); });
            const double chains = SmallestDifference(
                vision, kChainCount, [&](int c) { return ChainColour(palette, c + 1); });
            std::printf("%-17s %-12s players %5.1f  chains %5.1f\n", PaletteName(palette),
                        VisionName(vision), players, chains);
            if (palette == EPalette::ColourBlindSafe) {
                EXPECT_GE(players, 20) << VisionName(vision);
                EXPECT_GE(chains, 10) << VisionName(vision);
            }
        }
    }
}

TEST(PaletteTest, HighContrastPanelTextIsReadableForEveryPlayer) {
    const CKontorixDoc doc;
    for (const EPalette palette : {EPalette::Game, EPalette::ColourBlindSafe}) {
        for (int p = 0; p < kPlayerCount; ++p) {
            const double today = ContrastRatio(PanelTextColour(palette, false, p), doc.boardColour);
            const double high =
                ContrastRatio(PanelTextColour(palette, true, p), kHighContrastPanel);
            std::printf("%-17s player %d on the board colour %4.2f:1, high contrast %4.2f:1\n",
                        PaletteName(palette), p + 1, today, high);
            EXPECT_GE(high, kReadableContrast) << PaletteName(palette) << ' ' << p;
        }
        // Lightening keeps the players apart.
        for (const EVision vision : kVisions)
            EXPECT_GE(SmallestDifference(vision, kPlayerCount,
                                         [&](int p) { return PanelTextColour(palette, true, p); }),
                      palette == EPalette::ColourBlindSafe ? 20 : 1)
                << PaletteName(palette) << ' ' << VisionName(vision);
    }
}

TEST(PaletteTest, InkStandsOutFromEveryPlayerAndChainColour) {
    for (const EPalette palette : {EPalette::Game, EPalette::ColourBlindSafe}) {
        for (int p = 0; p < kPlayerCount; ++p)
            EXPECT_GE(ContrastRatio(InkOn(PlayerColour(palette, p)), PlayerColour(palette, p)),
                      kReadableContrast)
                << PaletteName(palette) << " player " << p;
        for (int c = 1; c <= kChainCount; ++c)
            EXPECT_GE(ContrastRatio(InkOn(ChainColour(palette, c)), ChainColour(palette, c)),
                      kReadableContrast)
                << PaletteName(palette) << " chain " << c;
    }
    EXPECT_EQ(PlayerColour(EPalette::ColourBlindSafe, kPlayerCount), CFarbe{});
    EXPECT_EQ(ChainColour(EPalette::Game, 0), CFarbe{});
}

} // namespace
