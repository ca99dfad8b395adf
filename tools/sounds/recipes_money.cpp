#include "instruments.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A coin rings like a free metal disc: a few strong, inharmonic modes.
std::vector<Mode> coinModes(double base, double ring, Random& random) {
    const double ratios[] = {1.0, 1.73, 2.33, 2.96, 3.91, 4.47};
    const double gains[] = {1.0, 0.8, 0.7, 0.5, 0.4, 0.3};
    std::vector<Mode> modes;
    for (int k = 0; k < 6; ++k) {
        modes.push_back(
            {base * ratios[k], ring / (1.0 + 0.35 * k), gains[k] * random.between(0.3, 1.2)});
    }
    return modes;
}

const std::vector<Mode> kTable = {{180, 0.03, 0.5}, {420, 0.025, 0.4}, {950, 0.015, 0.3}};

// A coin falls on the table: a ringing hit, a couple of bounces, then it wobbles flat with
// faster and faster chatter (the spinning-coin whirr) and stops dead.
void dropCoin(Signal& out, double at, double base, Random& random) {
    double t = at;
    double strength = 1.0;
    for (double gap : {0.07, 0.045, 0.03}) {
        strike(out, t, coinModes(base, 0.18, random), 0.0002, strength);
        strike(out, t, kTable, 0.0005, 0.3 * strength);
        t += gap * random.between(0.9, 1.1);
        strength *= 0.6;
    }
    double gap = 0.03;
    strength = 0.3;
    while (gap > 0.004) {
        strike(out, t, coinModes(base, 0.05, random), 0.0003, strength);
        t += gap;
        gap *= 0.86;
        strength *= 0.95;
    }
}

Signal bellTone(double hz, double strength) {
    // A small counter bell; every mode is a close pair, which gives the shimmering beat.
    const double ratios[] = {1.0, 2.05, 2.76, 3.93, 5.4};
    const double decays[] = {0.7, 0.45, 0.3, 0.2, 0.12};
    const double gains[] = {1.0, 0.6, 0.5, 0.3, 0.2};
    std::vector<Mode> modes;
    for (int k = 0; k < 5; ++k) {
        modes.push_back({hz * ratios[k], decays[k], gains[k]});
        modes.push_back({hz * ratios[k] * 1.0025, decays[k], gains[k] * 0.7});
    }
    Signal out;
    strike(out, 0.0, modes, 0.0003, strength);
    return out;
}

} // namespace

Signal coinsDropped() {
    Random random(21);
    Signal out = silence(1.3);
    const double starts[] = {0.0, 0.17, 0.29, 0.4};
    const double bases[] = {2700, 3300, 2400, 3000};
    for (int coin = 0; coin < 4; ++coin) {
        dropCoin(out, starts[coin], bases[coin], random);
    }
    return out;
}

Signal cashRegister() {
    Random random(22);
    Signal out = silence(1.5);
    // Key and lever: a clack and the ratchet of the mechanism.
    strike(out, 0.0, {{900, 0.012, 1.0}, {2300, 0.006, 0.7}, {4100, 0.004, 0.5}}, 0.0008, 0.8);
    for (int tooth = 0; tooth < 7; ++tooth) {
        strike(out, 0.02 + 0.009 * tooth, {{3500, 0.004, 1.0}, {6200, 0.003, 0.6}}, 0.0003,
               0.15 + 0.04 * tooth);
    }
    // The bell: "ching", the clapper touching twice.
    mixInto(out, bellTone(1900, 1.0), 0.09);
    mixInto(out, bellTone(1900, 0.35), 0.115);
    // The drawer rolls out and bumps against its stop; the coins inside jump.
    Svf rumble, rattle;
    Signal slide = silence(0.22);
    for (std::size_t i = 0; i < slide.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double shape = std::sin(kPi * t / 0.22);
        slide[i] = shape * (rumble.lowPass(random.noise(), 500, 0.8) +
                            0.3 * rattle.bandPass(random.noise(), 1500, 2.0));
    }
    mixInto(out, slide, 0.12, 0.5);
    strike(out, 0.34, {{110, 0.05, 1.0}, {260, 0.04, 0.7}, {700, 0.02, 0.4}}, 0.002, 0.6);
    for (int coin = 0; coin < 6; ++coin) {
        strike(out, 0.345 + random.between(0.0, 0.1),
               coinModes(random.between(2300, 3400), 0.08, random), 0.0003,
               random.between(0.1, 0.3));
    }
    return out;
}

Signal jackpot() {
    Random random(23);
    Signal out = silence(1.9);
    // A bright run on the glockenspiel announces the win ...
    const double run[] = {84, 88, 91, 96};
    for (int k = 0; k < 4; ++k) {
        mixInto(out, barNote(Bar::Glockenspiel, run[k], 0.6, 0.8), 0.07 * k);
    }
    // ... the pay-out bell rings: an electric bell's clapper hammering a gong ...
    const std::vector<Mode> gong = {{1400, 0.3, 1.0},
                                    {1404, 0.3, 0.8},
                                    {2950, 0.2, 0.5},
                                    {4620, 0.12, 0.35},
                                    {6440, 0.08, 0.2}};
    for (double t = 0.3; t < 1.2; t += 0.055) {
        const double fade = t < 1.0 ? 1.0 : (1.2 - t) / 0.2;
        strike(out, t, gong, 0.0003, 0.25 * fade * random.between(0.8, 1.0));
    }
    // ... and a stream of coins clatters into the metal tray.
    const std::vector<Mode> tray = {{620, 0.2, 1.0}, {1450, 0.15, 0.6}, {2900, 0.08, 0.4}};
    double t = 0.35;
    int coin = 0;
    while (t < 1.6) {
        const double density = std::sin(kPi * (t - 0.35) / 1.25);
        const double onTray = coin < 6 ? 0.5 : 0.15;
        strike(out, t, coinModes(random.between(2200, 3600), 0.15, random), 0.00025,
               0.35 * random.between(0.5, 1.0) * (0.4 + 0.6 * density));
        strike(out, t, tray, 0.0004, onTray * random.between(0.5, 1.0));
        t += random.between(0.015, 0.05) / (0.3 + density);
        ++coin;
    }
    return out;
}

Signal coinsStacked() {
    Random random(24);
    Signal out = silence(1.5);
    // Coins counted onto a pile, one by one; each clinks a little brighter.
    for (int coin = 0; coin < 8; ++coin) {
        const double t = 0.1 * coin;
        const double base = 2500.0 * std::pow(2.0, coin / 24.0);
        strike(out, t, coinModes(base, 0.09, random), 0.0002, 0.7);
        strike(out, t, kTable, 0.0006, 0.15);
    }
    // The last one rings out on top: "ching".
    mixInto(out, bellTone(2640, 0.9), 0.8);
    for (int k = 0; k < 3; ++k) {
        mixInto(out, barNote(Bar::Glockenspiel, 96 + 4 * k, 0.25, 0.6), 0.82 + 0.05 * k);
    }
    return out;
}

} // namespace synth
