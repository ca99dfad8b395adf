#include "core/Farben.h"

#include "core/ColourVision.h"
#include "core/Katalog.h"

#include <array>

namespace {

const std::array<CFarbe, kPlayerCount> kGamePlayers{
    {{0, 255, 255}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}}};
// Dark blue, rust, lime and pink differ in lightness as well as in hue, so that they stay
// apart when one kind of cone is missing.
const std::array<CFarbe, kPlayerCount> kSafePlayers{
    {{0, 45, 190}, {185, 55, 0}, {210, 245, 70}, {255, 185, 245}}};

// Eleven hues kept apart from each other and from the players' strip colours.
const std::array<CFarbe, kChainCount> kGameChains{{{0x3C, 0x9D, 0x4E},
                                                   {0xF5, 0x7C, 0x1F},
                                                   {0xD8, 0x3A, 0x3A},
                                                   {0x8B, 0x5E, 0x3C},
                                                   {0x5F, 0x73, 0x86},
                                                   {0x2A, 0xA2, 0xDC},
                                                   {0x7E, 0x57, 0xC2},
                                                   {0x2F, 0x5F, 0xC4},
                                                   {0xE3, 0xAA, 0x12},
                                                   {0xD0, 0x46, 0x8C},
                                                   {0x1E, 0x9E, 0x96}}};
// Eleven colours spread over lightness and the blue-yellow axis, which every vision keeps.
const std::array<CFarbe, kChainCount> kSafeChains{{{29, 127, 8},
                                                   {208, 122, 127},
                                                   {144, 34, 77},
                                                   {157, 173, 12},
                                                   {0, 47, 0},
                                                   {76, 232, 255},
                                                   {130, 72, 213},
                                                   {19, 0, 148},
                                                   {237, 228, 151},
                                                   {209, 225, 213},
                                                   {24, 162, 185}}};

} // namespace

CFarbe PlayerColour(EPalette palette, int player) {
    if (!IsValidPlayer(player))
        return {};
    return palette == EPalette::ColourBlindSafe ? kSafePlayers[player] : kGamePlayers[player];
}

CFarbe ChainColour(EPalette palette, int chain) {
    if (!IsValidChain(chain))
        return {};
    return palette == EPalette::ColourBlindSafe ? kSafeChains[chain - 1] : kGameChains[chain - 1];
}

CFarbe PanelTextColour(EPalette palette, bool highContrast, int player) {
    const CFarbe colour = PlayerColour(palette, player);
    return highContrast ? Readable(colour, kHighContrastPanel, kReadableContrast) : colour;
}

CFarbe InkOn(CFarbe colour) {
    const CFarbe black{0, 0, 0};
    const CFarbe white{255, 255, 255};
    return ContrastRatio(colour, black) >= ContrastRatio(colour, white) ? black : white;
}
