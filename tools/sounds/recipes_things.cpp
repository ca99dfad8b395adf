#include "instruments.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Horn body of a compressed-air siren: two broad resonances over a buzzy source.
double sirenHorn(double source, FormantFilter& first, FormantFilter& second) {
    return second.process(first.process(source, 1100, 450), 2400, 700);
}

// One saw stroke: the teeth catch at a rate that follows the speed of the blade.
void sawStroke(Signal& excitation, Signal& friction, double at, double length, double strength,
               double toothRate, Random& random) {
    Oscillator teeth;
    double last = 0.0;
    double rasp = 0.0;
    const double raspFade = std::exp(-1.0 / (0.0015 * kRate));
    const std::size_t start = toSamples(at);
    Svf hiss, soften;
    for (std::size_t i = 0; i < toSamples(length); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double speed = std::sin(kPi * t / length);
        teeth.sine(toothRate * speed);
        const double phase = teeth.phase();
        if (phase < last) {
            const double bite = random.between(0.4, 1.0);
            excitation[start + i] += strength * speed * bite;
            rasp = bite;
        }
        last = phase;
        rasp *= raspFade;
        // Each tooth tears a little burst of noise out of the wood: the rasp of the saw.
        const double noise = soften.lowPass(hiss.bandPass(random.noise(), 3200, 0.8), 7000, 0.7);
        friction[start + i] += strength * speed * (0.2 + rasp) * noise;
    }
}

// A key: the click of the switch, the bottom-out of the keycap and, later, the release.
void keystroke(Signal& out, double at, double strength, bool wide, Random& random) {
    const double pitch = random.between(0.92, 1.08);
    const std::vector<Mode> cap = {{2600 * pitch, 0.006, 1.0},
                                   {4100 * pitch, 0.004, 0.7},
                                   {5800 * pitch, 0.003, 0.5},
                                   {7600 * pitch, 0.002, 0.3}};
    const std::vector<Mode> housing =
        wide ? std::vector<Mode>{{300, 0.03, 1.0}, {650, 0.02, 0.7}, {1400, 0.01, 0.4}}
             : std::vector<Mode>{
                   {420 * pitch, 0.02, 1.0}, {900 * pitch, 0.012, 0.6}, {1700 * pitch, 0.008, 0.4}};
    strike(out, at, cap, 0.0003, 0.5 * strength);
    const double bottom = at + random.between(0.008, 0.013);
    strike(out, bottom, housing, 0.0012, strength);
    strike(out, bottom, cap, 0.0004, 0.4 * strength);
    if (wide) {
        // The space bar's stabiliser wire rattles.
        strike(out, bottom + 0.006, cap, 0.0003, 0.3 * strength);
        strike(out, bottom + 0.013, cap, 0.0003, 0.15 * strength);
    }
    const double release = at + random.between(0.07, 0.11);
    strike(out, release, cap, 0.0004, 0.25 * strength);
    strike(out, release, housing, 0.0015, 0.2 * strength);
}

// Water drops and bubbles: short sines gliding upwards (Minnaert resonance of a fresh
// bubble).
Signal bubble(double hz, double decay) {
    Signal out = silence(5.0 * decay);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += hz * (1.0 + 0.15 * t / (5.0 * decay)) / kRate;
        out[i] = std::exp(-t / decay) * std::sin(kTwoPi * phase);
    }
    return out;
}

// A printed line of a nine-pin printer: each column fires some of the pins; characters are
// separated by blank columns and words by spaces.
void printLine(Signal& pins, Signal& motor, double at, double length, Random& random) {
    const double columnRate = 1150.0;
    double t = 0.0;
    int column = 0;
    int wordLeft = 3 + random.index(6);
    while (t < length) {
        // The head speeds up at the start of the line.
        const double rate = columnRate * std::min(1.0, 0.55 + t / 0.04);
        const int inCharacter = column % 8;
        const bool blank = inCharacter >= 6 || wordLeft == 0;
        if (!blank) {
            const int firing = random.index(10);
            const std::size_t index = toSamples(at + t);
            if (index < pins.size()) {
                pins[index] += firing / 9.0;
            }
        }
        if (inCharacter == 7) {
            wordLeft = wordLeft == 0 ? 3 + random.index(6) : wordLeft - 1;
        }
        ++column;
        t += 1.0 / rate;
    }
    Oscillator stepper;
    Svf tone;
    const std::size_t start = toSamples(at);
    for (std::size_t i = 0; i < toSamples(length) && start + i < motor.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        const double ramp = std::min({1.0, s / 0.03, (length - s) / 0.02});
        motor[start + i] += ramp * tone.lowPass(stepper.pulse(470, 0.3), 1500, 1.0);
    }
}

void lineFeed(Signal& out, double at) {
    for (int step = 0; step < 6; ++step) {
        strike(out, at + 0.018 * step, {{250, 0.02, 1.0}, {600, 0.015, 0.6}, {2300, 0.004, 0.4}},
               0.001, 0.5);
    }
    strike(out, at + 0.11, {{180, 0.03, 1.0}, {1200, 0.01, 0.5}}, 0.0015, 0.6);
}

} // namespace

Signal siren() {
    Random random(51);
    Signal out = silence(1.95);
    // The German two-tone horn, "tatü-tata": a fourth apart, the ambulance drawing nearer.
    Oscillator buzz, edge, flutter;
    FormantFilter first, second;
    const double high = noteToHz(74), low = noteToHz(69);
    for (std::size_t i = 0; i < toSamples(1.82); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double inTone = std::fmod(t, 0.45);
        const bool isHigh = static_cast<int>(t / 0.45) % 2 == 0;
        const double from = isHigh ? low : high;
        const double to = isHigh ? high : low;
        const double glide = t < 0.45 ? 1.0 : std::min(1.0, inTone / 0.025);
        const double hz = (from + (to - from) * glide) * (1.0 + 0.002 * flutter.sine(28.0));
        const double source = 0.6 * buzz.saw(hz) + 0.4 * edge.pulse(hz, 0.35);
        const double approach = 0.7 + 0.3 * t / 1.82;
        const double gate = std::min({1.0, t / 0.02, (1.82 - t) / 0.06});
        out[i] = gate * approach * sirenHorn(source, first, second);
    }
    return reverb(out, 0.5, 0.5, 0.2);
}

Signal handSaw() {
    Random random(52);
    const double length = 1.7;
    Signal excitation = silence(length), friction = silence(length);
    // Push strokes cut (loud, fast teeth), pull strokes drag back lighter.
    for (int stroke = 0; stroke < 4; ++stroke) {
        const bool push = stroke % 2 == 0;
        sawStroke(excitation, friction, 0.02 + 0.41 * stroke, 0.38, push ? 1.0 : 0.6,
                  push ? 230.0 : 170.0, random);
    }
    const std::vector<Mode> blade = {{2100, 0.015, 1.0}, {3300, 0.012, 0.8}, {4700, 0.01, 0.6},
                                     {6500, 0.008, 0.4}, {350, 0.02, 0.7},   {800, 0.015, 0.6}};
    Signal out = modal(excitation, blade, length);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = 0.05 * out[i] + 0.35 * friction[i];
    }
    return out;
}

Signal carEngine() {
    Random random(53);
    const double length = 1.95;
    Signal out = silence(length);
    // The starter cranks, slowing at every compression: "rrr-rrr-rrr".
    Oscillator starter, compression;
    Svf starterTone;
    for (std::size_t i = 0; i < toSamples(0.5); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double load = 0.5 + 0.5 * compression.sine(8.3);
        const double hz = 190.0 - 40.0 * load;
        const double gate = std::min({1.0, t / 0.02, (0.5 - t) / 0.05});
        out[i] += gate * (0.3 - 0.15 * load) * starterTone.lowPass(starter.saw(hz), 900, 1.2);
    }
    // The engine catches, flares, idles, is revved hard and falls back.
    const Envelope rpm{{0.45, 300},  {0.55, 1900}, {0.75, 1200}, {0.95, 900},
                       {1.25, 4300}, {1.4, 4700},  {1.75, 1600}, {1.95, 1100}};
    const Envelope throttle{{0.45, 0.6}, {0.55, 0.9}, {0.62, 0.3}, {0.95, 0.25},
                            {1.0, 1.0},  {1.38, 1.0}, {1.43, 0.2}, {1.95, 0.25}};
    Signal firing = silence(length);
    double phase = 0.0;
    int cylinder = 0;
    const double balance[] = {1.0, 0.85, 0.95, 0.8};
    for (std::size_t i = toSamples(0.45); i < firing.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Four cylinders, four strokes: two firings per revolution.
        phase += rpm(t) / 60.0 * 2.0 / kRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            firing[i] = (0.3 + throttle(t)) * balance[cylinder] * random.between(0.85, 1.0);
            cylinder = (cylinder + 1) % 4;
        }
    }
    const std::vector<Mode> exhaust = {{70, 0.05, 1.0},  {140, 0.04, 0.8}, {260, 0.03, 0.6},
                                       {520, 0.02, 0.4}, {900, 0.01, 0.3}, {1700, 0.005, 0.15}};
    const Signal pipes = modal(firing, exhaust, length);
    Svf intake;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double running = t >= 0.45 ? 1.0 : 0.0;
        const double roar = running * throttle(t) * rpm(t) / 5000.0;
        out[i] += 0.25 * pipes[i] + 0.1 * roar * intake.bandPass(random.noise(), 1500, 0.8);
    }
    fadeOut(out, 0.1);
    return out;
}

Signal shower() {
    Random random(54);
    const double length = 1.85;
    Signal out = silence(length);
    // The tap squeaks open ...
    Oscillator squeak, stick;
    OnePole smoothGrip;
    for (std::size_t i = 0; i < toSamples(0.13); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Stick-slip: the rubber grips and lets go 45 times a second.
        const double grip = smoothGrip.lowPass(stick.pulse(45.0, 0.6) > 0.0 ? 1.0 : 0.3, 400);
        const double hz = 1150.0 * (1.0 + 0.03 * random.noise());
        const double gate = std::min({1.0, t / 0.01, (0.13 - t) / 0.02});
        out[i] += 0.25 * gate * grip * squeak.sine(hz);
    }
    // ... the pipe shudders and the spray sets in: hiss, splashes and countless drops.
    const Envelope flow{{0.12, 0.0}, {0.35, 1.0}, {1.5, 1.0}, {1.8, 0.0}};
    Svf spray, air, splash;
    for (std::size_t i = toSamples(0.12); i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hiss = air.lowPass(spray.highPass(random.noise(), 900, 0.7), 6000, 0.7);
        const double tub = splash.lowPass(random.noise(), 350, 0.9);
        out[i] += flow(t) * (0.12 * hiss + 0.3 * tub);
    }
    strike(out, 0.13, {{90, 0.06, 1.0}, {210, 0.04, 0.6}}, 0.004, 0.4);
    for (double t = 0.15; t < 1.75; t += random.between(0.0005, 0.004)) {
        const double size = random.uniform();
        mixInto(out, bubble(1200.0 + 4000.0 * size, random.between(0.002, 0.006)), t,
                0.2 * flow(t) * random.uniform());
    }
    return out;
}

Signal typing() {
    Random random(55);
    Signal out = silence(1.5);
    // Two quick words, a space, a short word and Enter.
    double t = 0.0;
    for (int word : {5, 4}) {
        for (int key = 0; key < word; ++key) {
            keystroke(out, t, random.between(0.6, 1.0), false, random);
            t += random.between(0.085, 0.15);
        }
        keystroke(out, t, 0.9, true, random);
        t += random.between(0.12, 0.16);
    }
    for (int key = 0; key < 3; ++key) {
        keystroke(out, t, random.between(0.6, 1.0), false, random);
        t += random.between(0.085, 0.13);
    }
    keystroke(out, t + 0.05, 1.3, true, random);
    return out;
}

Signal dotMatrix() {
    Random random(56);
    const double length = 1.85;
    Signal pins = silence(length), motor = silence(length);
    // Two full lines there and back, a line feed after each, then half a line.
    printLine(pins, motor, 0.0, 0.55, random);
    printLine(pins, motor, 0.72, 0.52, random);
    printLine(pins, motor, 1.43, 0.3, random);
    const std::vector<Mode> head = {
        {1800, 0.004, 1.0}, {3200, 0.003, 0.7}, {4800, 0.002, 0.5}, {700, 0.006, 0.5}};
    // The pins strike through ribbon and paper: a soft contact, not an ideal click.
    const Signal contact = contactPulse(0.00015);
    Signal struck(pins.size() + contact.size(), 0.0);
    for (std::size_t i = 0; i < pins.size(); ++i) {
        if (pins[i] != 0.0) {
            for (std::size_t k = 0; k < contact.size(); ++k) {
                struck[i + k] += pins[i] * contact[k] / contact.size();
            }
        }
    }
    Signal out = modal(struck, head, length);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = 0.08 * out[i] + 0.05 * motor[i];
    }
    lineFeed(out, 0.56);
    lineFeed(out, 1.26);
    return out;
}

} // namespace synth
