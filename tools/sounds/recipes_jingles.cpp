#include "instruments.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A trumpet note in the Chowning manner: carrier and modulator in unison, the modulation
// index (brightness) follows the loudness; the pitch scoops up into the note.
Signal trumpet(double midiNote, double holdSeconds, double velocity) {
    const double hz = noteToHz(midiNote);
    const double settle = std::min(0.08, holdSeconds);
    const double end = holdSeconds + 0.12;
    const Envelope pitch{{0.0, hz * 0.985}, {0.03, hz}};
    const Envelope amplitude{{0.0, 0.0},
                             {0.035, velocity},
                             {settle, 0.85 * velocity},
                             {holdSeconds, 0.8 * velocity},
                             {end, 0.0}};
    const Envelope index{{0.0, 0.0}, {0.035, 4.5}, {settle, 3.4}, {holdSeconds, 3.0}, {end, 0.0}};
    return fmTone(pitch, amplitude, index, 1.0, end);
}

// Timpani: membrane modes tuned near harmonic ratios, hit with a soft felt mallet.
Signal timpani(double midiNote, double strength) {
    const double f = noteToHz(midiNote);
    const std::vector<Mode> membrane = {{f, 0.8, 1.0},        {f * 1.5, 0.6, 0.6},
                                        {f * 1.98, 0.5, 0.4}, {f * 2.44, 0.4, 0.25},
                                        {f * 2.9, 0.3, 0.15}, {f * 0.6, 0.15, 0.5}};
    Signal out;
    strike(out, 0.0, membrane, 0.003, strength);
    return out;
}

Signal crowdVoice(double pitch, Random& random) {
    VoiceShape shape;
    // "Yeah!": the voice rises with excitement and the mouth opens from /e/ to /a/.
    shape.pitch = Envelope{
        {0.0, pitch * 0.85}, {0.15, pitch * 1.1}, {0.7, pitch * 1.05}, {1.1, pitch * 0.85}};
    shape.voicing = Envelope{{0.0, 0.0}, {0.08, 1.0}, {0.8, 0.8}, {1.1, 0.0}};
    shape.breath = Envelope{{0.0, 0.0}, {0.08, 0.35}, {1.1, 0.0}};
    shape.formants = {{Envelope{{0.0, 420.0}, {0.2, 780.0}}, Envelope{{0.0, 80.0}}},
                      {Envelope{{0.0, 2000.0}, {0.2, 1300.0}}, Envelope{{0.0, 110.0}}},
                      {Envelope{{0.0, 2650.0}, {0.2, 2500.0}}, Envelope{{0.0, 160.0}}},
                      {Envelope{{0.0, 3500.0}}, Envelope{{0.0, 250.0}}}};
    shape.jitter = 0.02;
    shape.vibratoRate = random.between(5.0, 7.0);
    shape.vibratoDepth = 0.02;
    Signal out = voice(shape, 1.15, random);
    normalize(out);
    return out;
}

Signal applause(double length, Random& random) {
    Signal out = silence(length);
    double t = 0.0;
    while (t < length - 0.02) {
        const double fade = std::min(1.0, (length - t) / 0.6);
        Svf hands;
        const double centre = random.between(800, 2500);
        const double q = random.between(1.5, 3.0);
        Signal clap = silence(0.02);
        for (std::size_t i = 0; i < clap.size(); ++i) {
            const double s = static_cast<double>(i) / kRate;
            clap[i] = strikeEnvelope(s, 0.0005, 0.006) * hands.bandPass(random.noise(), centre, q);
        }
        mixInto(out, clap, t, fade * random.between(0.3, 1.0));
        t += random.between(0.002, 0.03);
    }
    return out;
}

} // namespace

Signal cheer() {
    Random random(31);
    Signal out = silence(1.95);
    // Fanfare: a quick rising arpeggio that lands on a full major chord.
    const double run[] = {72, 76, 79};
    for (int k = 0; k < 3; ++k) {
        mixInto(out, trumpet(run[k], 0.06, 0.8), 0.09 * k);
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        mixInto(out, trumpet(note, 0.75, note == 84.0 ? 0.9 : 0.6), 0.27);
    }
    // The crowd cheers and claps.
    for (int person = 0; person < 10; ++person) {
        const double pitch = random.between(190, 420);
        mixInto(out, crowdVoice(pitch, random), 0.28 + random.between(0.0, 0.12), 0.12);
    }
    mixInto(out, applause(1.5, random), 0.35, 0.35);
    return reverb(out, 0.5, 0.4, 0.25);
}

Signal sadTrombone() {
    Random random(32);
    // "Wah, wah, wah, waaah": four falling semitones, slurred, the last one held with a
    // plunger-mute wobble.
    const double notes[] = {58, 57, 56, 55};
    std::vector<std::pair<double, double>> pitch, loudness, mute;
    for (int k = 0; k < 4; ++k) {
        const double start = 0.36 * k;
        const double hz = noteToHz(notes[k]);
        pitch.push_back({start, hz * 0.98});
        pitch.push_back({start + 0.04, hz});
        loudness.push_back({start, 0.25});
        loudness.push_back({start + 0.05, 1.0});
        loudness.push_back({start + 0.3, 0.85});
        mute.push_back({start, 350.0});
        mute.push_back({start + 0.12, 1700.0});
        mute.push_back({start + 0.3, 900.0});
    }
    const double hold = 1.08;
    pitch.push_back({hold + 0.6, noteToHz(55)});
    pitch.push_back({1.9, noteToHz(54.4)});
    loudness.push_back({1.5, 0.85});
    loudness.push_back({1.9, 0.0});
    for (double t = hold + 0.36; t < 1.85; t += 0.18) {
        mute.push_back({t, 1600.0});
        mute.push_back({t + 0.09, 500.0});
    }
    BrassTone tone;
    tone.brightness = 7.0;
    tone.breath = 0.03;
    tone.vibratoDepth = 0.004;
    Signal out = brass(Envelope(pitch), Envelope(loudness), 1.92, tone, random);
    Svf plunger;
    const Envelope muteCurve(mute);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = plunger.lowPass(out[i], muteCurve(static_cast<double>(i) / kRate), 1.6);
    }
    return reverb(out, 0.4, 0.5, 0.15);
}

Signal slideDown() {
    Random random(33);
    Signal out = silence(1.1);
    // A slide whistle: almost a pure tone with breath, up a little, then all the way down.
    const Envelope pitch{
        {0.0, 1150.0}, {0.08, 1450.0}, {0.25, 1150.0}, {0.55, 650.0}, {0.85, 330.0}};
    const Envelope loudness{{0.0, 0.0}, {0.03, 1.0}, {0.7, 0.8}, {0.88, 0.0}};
    Oscillator whistle, wobble;
    Svf breath;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = pitch(t) * (1.0 + 0.006 * wobble.sine(6.0));
        const double tone = whistle.sine(hz);
        out[i] = loudness(t) * (tone + 0.15 * tone * tone +
                                0.08 * breath.bandPass(random.noise(), hz * 2.0, 3.0));
    }
    // A soft thud as it bottoms out.
    strike(out, 0.86, {{95, 0.12, 1.0}, {160, 0.08, 0.5}, {240, 0.05, 0.3}}, 0.004, 0.5);
    return out;
}

Signal fanfare() {
    Random random(34);
    Signal out = silence(1.95);
    // "Ta-ta-ta-taaa" in two voices, with a timpani stroke and a cymbal on the long note.
    for (int k = 0; k < 3; ++k) {
        mixInto(out, trumpet(67, 0.05, 0.8), 0.11 * k);
        mixInto(out, trumpet(64, 0.05, 0.55), 0.11 * k);
    }
    mixInto(out, trumpet(72, 0.95, 0.9), 0.33);
    mixInto(out, trumpet(67, 0.95, 0.6), 0.33);
    mixInto(out, trumpet(64, 0.95, 0.5), 0.33);
    mixInto(out, timpani(48, 1.2), 0.33);
    Signal cymbal = silence(1.4);
    Svf sizzle;
    for (std::size_t i = 0; i < cymbal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        cymbal[i] = strikeEnvelope(t, 0.002, 0.45) * sizzle.highPass(random.noise(), 5000, 0.7);
    }
    fadeOut(cymbal, 0.4);
    mixInto(out, cymbal, 0.33, 0.12);
    return reverb(out, 0.6, 0.4, 0.3);
}

Signal infoChime() {
    Signal out = silence(1.6);
    // "Ding-dong" on the vibraphone, a falling major third.
    mixInto(out, barNote(Bar::Vibraphone, 83, 0.8, 1.3), 0.0);
    mixInto(out, barNote(Bar::Vibraphone, 79, 0.8, 1.3), 0.24);
    return reverb(out, 0.5, 0.5, 0.2);
}

Signal rightAnswer() {
    Signal out = silence(1.2);
    // A quick rising major arpeggio on the marimba, topped with a glockenspiel sparkle.
    const double run[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        mixInto(out, barNote(Bar::Marimba, run[k], k == 3 ? 1.0 : 0.7, 0.9), 0.075 * k);
    }
    mixInto(out, barNote(Bar::Glockenspiel, 96, 0.35, 0.9), 0.225);
    mixInto(out, barNote(Bar::Glockenspiel, 91, 0.25, 0.9), 0.225);
    return reverb(out, 0.4, 0.5, 0.15);
}

Signal wrongAnswer() {
    Signal out = silence(0.85);
    // The quiz-show buzzer, twice: a harsh low cluster switched hard on and off.
    Oscillator a, b, c;
    Svf tone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const bool second = t >= 0.36;
        const double start = second ? 0.36 : 0.0;
        const double length = second ? 0.42 : 0.26;
        const double local = t - start;
        const double gate =
            local < length ? std::min({1.0, local / 0.006, (length - local) / 0.02}) : 0.0;
        const double drop = second ? 0.94 : 1.0;
        const double raw =
            a.pulse(118 * drop, 0.5) + 0.7 * b.saw(124 * drop) + 0.4 * c.pulse(177 * drop, 0.3);
        out[i] = gate * tone.lowPass(raw, 2400, 0.8);
    }
    return out;
}

Signal mystery() {
    Random random(35);
    Signal out = silence(1.7);
    // A harp sweeps up a whole-tone scale (no home key: a riddle) ...
    for (int k = 0; k < 7; ++k) {
        Signal harp = pluck(noteToHz(72 + 2 * k), 1.2, 0.2, 1.4, random);
        fadeOut(harp, 0.1);
        mixInto(out, harp, 0.05 * k, 0.5);
    }
    // ... and the vibraphone asks the question: a rising tritone left hanging.
    mixInto(out, barNote(Bar::Vibraphone, 78, 0.7, 1.0), 0.42);
    mixInto(out, barNote(Bar::Vibraphone, 84, 0.9, 1.1), 0.62);
    return reverb(out, 0.55, 0.4, 0.25);
}

} // namespace synth
