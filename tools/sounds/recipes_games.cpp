#include "instruments.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A small plastic die: stiff, light, high short modes.
std::vector<Mode> dieModes(double size, Random& random) {
    const double base[][3] = {{3150, 0.007, 1.0},   {4420, 0.006, 0.8},  {5870, 0.005, 0.6},
                              {7730, 0.004, 0.45},  {9900, 0.0035, 0.3}, {12500, 0.003, 0.2},
                              {14800, 0.0025, 0.15}};
    std::vector<Mode> modes;
    for (const auto& m : base) {
        // Which face, edge or corner hits changes how strongly each mode is excited.
        modes.push_back(
            {m[0] * size * random.between(0.94, 1.06), m[1], m[2] * random.between(0.3, 1.2)});
    }
    return modes;
}

const std::vector<Mode> kWoodenTable = {{160, 0.035, 0.5},
                                        {380, 0.03, 0.45},
                                        {720, 0.02, 0.35},
                                        {1250, 0.012, 0.3},
                                        {2100, 0.008, 0.2}};

// The crack of hard plastic on wood: a very short burst of bright noise.
void click(Signal& out, double at, double strength, Random& random) {
    Svf filter;
    Signal burst = silence(0.004);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        burst[i] = std::exp(-t / 0.0006) * filter.highPass(random.noise(), 2000, 0.7);
    }
    mixInto(out, burst, at, strength);
}

void dieHitsTable(Signal& out, double at, double strength, double size, Random& random) {
    strike(out, at, dieModes(size, random), 0.00015, strength);
    click(out, at, 0.5 * strength, random);
    strike(out, at, kWoodenTable, 0.0004, 0.6 * strength);
}

// Drop, a couple of bounces, a roll over a few edges that slows down, then the die rocks
// onto its face with ever faster little clicks.
double throwDie(Signal& out, double at, double size, Random& random) {
    double t = at;
    double strength = 1.0;
    for (double gap : {0.085, 0.05}) {
        dieHitsTable(out, t, strength, size, random);
        if (random.uniform() < 0.5) {
            dieHitsTable(out, t + random.between(0.004, 0.01), 0.4 * strength, size, random);
        }
        t += gap * random.between(0.85, 1.15);
        strength *= 0.7;
    }
    for (double gap : {0.045, 0.055, 0.07, 0.09}) {
        dieHitsTable(out, t, strength, size, random);
        t += gap * random.between(0.85, 1.15);
        strength *= 0.8;
    }
    for (double gap : {0.03, 0.018, 0.011, 0.007}) {
        dieHitsTable(out, t, strength, size, random);
        t += gap;
        strength *= 0.6;
    }
    return t;
}

} // namespace

Signal diceRoll() {
    Random random(11);
    Signal out = silence(0.95);
    // Shaken in the hand: the dice knock against each other, muffled by the fingers.
    for (double t : {0.0, 0.075, 0.15}) {
        for (int hit = 0; hit < 2; ++hit) {
            std::vector<Mode> modes = dieModes(1.0, random);
            for (Mode& mode : modes) {
                mode.decay *= 0.4;
            }
            strike(out, t + hit * random.between(0.008, 0.02), modes, 0.0006, 0.35);
        }
    }
    throwDie(out, 0.25, 1.0, random);
    throwDie(out, 0.285, 1.07, random);
    // The two dice meet once on the table.
    strike(out, 0.44, dieModes(1.0, random), 0.00012, 0.35);
    strike(out, 0.4405, dieModes(1.07, random), 0.00012, 0.3);
    return out;
}

Signal diceCup() {
    Random random(12);
    Signal out = silence(0.95);
    const std::vector<Mode> cup = {
        {420, 0.02, 1.0}, {950, 0.015, 0.6}, {1800, 0.01, 0.4}, {3100, 0.006, 0.3}};
    // Four strokes of the cup; each throws the dice against its wall in a quick cluster.
    for (double stroke : {0.0, 0.13, 0.26, 0.39}) {
        const int hits = 4 + random.index(4);
        for (int hit = 0; hit < hits; ++hit) {
            const double t = stroke + random.between(0.0, 0.045);
            strike(out, t, dieModes(random.between(0.95, 1.08), random), 0.0003,
                   random.between(0.2, 0.5));
            strike(out, t, cup, 0.0008, random.between(0.2, 0.4));
        }
        Svf slide;
        Signal swish = silence(0.09);
        for (std::size_t i = 0; i < swish.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            swish[i] = std::sin(kPi * t / 0.09) * slide.bandPass(random.noise(), 3000, 1.5);
        }
        mixInto(out, swish, stroke, 0.04);
    }
    // The cup is slammed upside down on the table; the dice settle under it.
    const double slam = 0.56;
    strike(out, slam, kWoodenTable, 0.002, 2.2);
    strike(out, slam, cup, 0.0015, 1.5);
    double t = slam + 0.02;
    double strength = 0.35;
    for (double gap : {0.035, 0.03, 0.022, 0.016, 0.011, 0.007}) {
        std::vector<Mode> muffled = dieModes(1.0, random);
        for (Mode& mode : muffled) {
            mode.decay *= 0.5;
        }
        strike(out, t, muffled, 0.0005, strength);
        strike(out, t, cup, 0.001, 0.4 * strength);
        t += gap;
        strength *= 0.72;
    }
    return out;
}

Signal cardTurn() {
    Random random(13);
    Signal out = silence(0.3);
    // The card bends and snaps free of the thumb ...
    Svf snapFilter;
    Signal snap = silence(0.012);
    for (std::size_t i = 0; i < snap.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        snap[i] = std::exp(-t / 0.002) * snapFilter.highPass(random.noise(), 2500, 0.7);
    }
    mixInto(out, snap, 0.0, 0.5);
    // ... whooshes through the air while it turns ...
    Svf airFilter;
    Signal air = silence(0.11);
    for (std::size_t i = 0; i < air.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double centre = 1200.0 + 2500.0 * t / 0.11;
        air[i] = std::sin(kPi * t / 0.11) * airFilter.bandPass(random.noise(), centre, 1.2);
    }
    mixInto(out, air, 0.01, 0.15);
    // ... and slaps flat onto the felt.
    Svf slapFilter;
    Signal slap = silence(0.06);
    for (std::size_t i = 0; i < slap.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        slap[i] = strikeEnvelope(t, 0.0008, 0.012) * slapFilter.lowPass(random.noise(), 3500, 0.8);
    }
    mixInto(out, slap, 0.125, 0.9);
    strike(out, 0.125, {{150, 0.02, 1.0}, {420, 0.012, 0.5}}, 0.003, 0.5);
    return out;
}

Signal cardShuffle() {
    Random random(14);
    Signal out = silence(0.95);
    // Riffle: about fifty cards flick off the thumbs, one after another, faster towards the
    // middle of the riffle.
    double t = 0.02;
    int card = 0;
    while (t < 0.6) {
        const double progress = t / 0.6;
        const double loudness = std::sin(kPi * std::min(1.0, progress * 1.1)) * 0.7 + 0.3;
        Svf paper;
        const double centre = random.between(2500, 5500);
        Signal flick = silence(0.008);
        for (std::size_t i = 0; i < flick.size(); ++i) {
            const double s = static_cast<double>(i) / kRate;
            flick[i] = std::exp(-s / 0.0015) * paper.bandPass(random.noise(), centre, 2.0);
        }
        mixInto(out, flick, t, loudness * random.between(0.5, 1.0));
        t += random.between(0.008, 0.014) * (card % 2 == 0 ? 0.9 : 1.1);
        ++card;
    }
    // Air and paper flutter under the flicks.
    Svf flutter;
    for (std::size_t i = 0; i < toSamples(0.62); ++i) {
        const double s = static_cast<double>(i) / kRate;
        out[i] += 0.06 * std::sin(kPi * s / 0.62) * flutter.bandPass(random.noise(), 4000, 0.8);
    }
    // The halves are pushed together (a soft brush) and the deck is squared on the table.
    Svf brush;
    Signal push = silence(0.15);
    for (std::size_t i = 0; i < push.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        push[i] = std::sin(kPi * s / 0.15) * brush.bandPass(random.noise(), 2200, 1.0);
    }
    mixInto(out, push, 0.62, 0.18);
    strike(out, 0.8, {{170, 0.018, 1.0}, {520, 0.01, 0.6}, {1900, 0.004, 0.3}}, 0.002, 0.9);
    return out;
}

Signal pop() {
    Random random(15);
    Signal out = silence(0.12);
    Oscillator tone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A bubble-like upward chirp with a quick decay.
        const double hz = 380.0 * std::pow(3.0, std::min(t / 0.035, 1.0));
        out[i] = strikeEnvelope(t, 0.001, 0.018) * tone.sine(hz);
    }
    Svf click;
    for (std::size_t i = 0; i < toSamples(0.003); ++i) {
        out[i] += 0.3 * click.bandPass(random.noise(), 2000, 1.0);
    }
    return out;
}

} // namespace synth
