/*
 * Builds three sound effects, a hum, a sneeze and three barks, from the voice() renderer. Each
 * recipe fills a VoiceShape with envelopes of {time, value} points for pitch, voicing, breath and
 * formants, renders it and then filters or mixes the result. Each recipe seeds its own Random, so
 * its draws don't depend on which other recipes run. Within a recipe the draws happen in call
 * order, so reordering the calls changes the sound. Longer sounds are built by mixing parts into a
 * fixed length of silence at set offsets and finishing with reverb.
 */
#include "instruments.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A formant held at one frequency and bandwidth for the whole sound, since each envelope has a
// single point at time zero.
Formant fixedFormant(double hz, double bandwidth) {
    return {Envelope{{0.0, hz}}, Envelope{{0.0, bandwidth}}};
}

// The open /a/ of "ha", its pitch and effort rising with the coming sneeze.
Signal sneezeBreath(double low, double high, double length, double voicing, Random& random) {
    VoiceShape shape;
    shape.pitch = Envelope{{0.0, low}, {length, high}};
    // Voicing fades in over the first 40% of the breath, holds at the given level until 85% and
    // then fades out; for the 0.3 s breath those points fall at 0.12 s, 0.255 s and 0.3 s.
    shape.voicing =
        Envelope{{0.0, 0.0}, {0.4 * length, voicing}, {0.85 * length, voicing}, {length, 0.0}};
    // Breath starts at 0.5, eases to 0.35 by 30% of the length and dies away at the end.
    shape.breath = Envelope{{0.0, 0.5}, {0.3 * length, 0.35}, {length, 0.0}};
    shape.formants = {{Envelope{{0.0, 600.0}, {length, 780.0}}, Envelope{{0.0, 100.0}}},
                      {Envelope{{0.0, 1150.0}, {length, 1250.0}}, Envelope{{0.0, 120.0}}},
                      fixedFormant(2550, 180),
                      fixedFormant(3500, 260)};
    shape.jitter = 0.015;
    Signal out = voice(shape, length, random);
    normalize(out);
    return out;
}

} // namespace

Signal thinking() {
    Random random(41);
    VoiceShape shape;
    // A hummed "hmm" with closed lips (a nasal murmur: low resonance, a notch near 1 kHz),
    // sinking while pondering and rising at the end.
    shape.pitch = Envelope{{0.0, 118.0}, {0.15, 123.0}, {0.5, 108.0}, {0.85, 127.0}, {1.0, 133.0}};
    // Voicing rises within 90 ms and sinks to 0.9 by 0.75 s before stopping at 1.0 s, while breath
    // falls from 0.25 to almost nothing within 70 ms, so only the onset is breathy.
    shape.voicing = Envelope{{0.0, 0.0}, {0.09, 1.0}, {0.75, 0.9}, {1.0, 0.0}};
    shape.breath = Envelope{{0.0, 0.25}, {0.07, 0.04}, {1.0, 0.02}};
    shape.formants = {fixedFormant(250, 70), fixedFormant(1100, 160), fixedFormant(2250, 220),
                      fixedFormant(3300, 300)};
    shape.antiFormants = {fixedFormant(820, 120)};
    shape.jitter = 0.006;
    shape.vibratoRate = 4.5;
    shape.vibratoDepth = 0.004;
    Signal out = voice(shape, 1.02, random);
    // One filter instance runs over the whole signal, so its state carries from sample to sample;
    // the 2.5 kHz cut dulls the hum.
    OnePole lips;
    for (double& sample : out) {
        sample = lips.lowPass(sample, 2500);
    }
    return reverb(out, 0.3, 0.6, 0.08);
}

Signal sneeze() {
    Random random(42);
    Signal out = silence(1.45);
    // "Ha ... haa ... TSCHI!"
    mixInto(out, sneezeBreath(185, 240, 0.3, 0.6, random), 0.0, 0.35);
    // The second breath rises higher than the first (225→320 Hz against 185→240 Hz) with stronger
    // voicing. Both draw from the shared Random before the burst does, so their draws come first.
    mixInto(out, sneezeBreath(225, 320, 0.36, 0.8, random), 0.42, 0.5);
    // The burst starts 0.92 s into the sound, 0.14 s after the second breath ends at 0.42 + 0.36 =
    // 0.78 s.
    const double burst = 0.92;
    // The explosive "tsch": a crack of air, then the hiss shaped by tongue and teeth.
    Signal hiss = silence(0.2);
    // All three filters keep their state across the loop, so each acts as one continuous filter
    // over the 0.2 s hiss.
    Svf palate, teeth, low;
    for (std::size_t i = 0; i < hiss.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double noise = random.noise();
        const double shaped =
            palate.bandPass(noise, 2800, 1.5) + 0.7 * teeth.bandPass(noise, 4600, 2.0);
        // A raw noise click with a 1.5 ms time constant: it is down to 1/e at t = 1.5 ms and below
        // 1% by 7 ms, so it sounds only at the very start.
        const double crack = std::exp(-t / 0.0015) * noise;
        // The shaped hiss is high-passed at 1.5 kHz and then given strikeEnvelope's shape; the
        // crack is added on top without filtering.
        hiss[i] = strikeEnvelope(t, 0.008, 0.07) * low.highPass(shaped, 1500, 0.7) + 0.8 * crack;
    }
    fadeOut(hiss, 0.08);
    mixInto(out, hiss, burst, 1.0);
    // The "i" that follows, loud, high and noisy.
    VoiceShape vowel;
    vowel.pitch = Envelope{{0.0, 340.0}, {0.25, 230.0}};
    vowel.voicing = Envelope{{0.0, 0.0}, {0.03, 1.0}, {0.12, 0.6}, {0.25, 0.0}};
    vowel.breath = Envelope{{0.0, 0.6}, {0.25, 0.1}};
    vowel.formants = {fixedFormant(320, 80), fixedFormant(2250, 140), fixedFormant(3000, 200),
                      fixedFormant(3700, 280)};
    vowel.jitter = 0.02;
    Signal ee = voice(vowel, 0.26, random);
    normalize(ee);
    // The vowel starts 70 ms after the burst, at 0.99 s, so it overlaps the hiss tail.
    mixInto(out, ee, burst + 0.07, 0.6);
    return reverb(out, 0.3, 0.6, 0.1);
}

Signal dogBark() {
    Random random(43);
    Signal out = silence(1.25);
    // When a bark starts, how long it lasts, and a factor applied to all of its pitch points; the
    // third bark, at 0.72 s, follows a longer pause.
    struct Bark {
        double at, length, pitch;
    };
    // "Wuff! Wuff! ... Wuff!"
    for (const Bark& bark :
         {Bark{0.0, 0.17, 1.0}, Bark{0.27, 0.15, 0.95}, Bark{0.72, 0.19, 1.03}}) {
        const double length = bark.length;
        // The pitch peaks at 30 ms and sinks by the end; the times 0.03 and 0.09 are absolute, so
        // they stay in order even for the shortest bark of 0.15 s. For the second bark the pitch
        // points are 361, 532, 456 and 285 Hz.
        VoiceShape shape;
        // A hoarse, rough burst of voice; the jaw opens (formants up) and closes again.
        shape.pitch = Envelope{{0.0, 380.0 * bark.pitch},
                               {0.03, 560.0 * bark.pitch},
                               {0.09, 480.0 * bark.pitch},
                               {length, 300.0 * bark.pitch}};
        shape.voicing =
            Envelope{{0.0, 0.0}, {0.006, 1.0}, {0.035, 0.85}, {0.6 * length, 0.35}, {length, 0.0}};
        shape.breath = Envelope{{0.0, 0.7}, {0.05, 0.45}, {length, 0.0}};
        // The first two formants climb during the first 40 ms and settle partway back, going
        // 450→900→600 Hz and 1100→1600→1200 Hz.
        shape.formants = {
            {Envelope{{0.0, 450.0}, {0.04, 900.0}, {length, 600.0}}, Envelope{{0.0, 150.0}}},
            {Envelope{{0.0, 1100.0}, {0.04, 1600.0}, {length, 1200.0}}, Envelope{{0.0, 200.0}}},
            fixedFormant(2700, 260),
            fixedFormant(3800, 350)};
        shape.roughness = 0.5;
        shape.jitter = 0.04;
        Signal woof = voice(shape, length, random);
        normalize(woof);
        mixInto(out, woof, bark.at);
    }
    return reverb(out, 0.35, 0.5, 0.12);
}

} // namespace synth
