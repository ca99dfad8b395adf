/*
 * Renders four leisure sound effects: a piano phrase, a steel band, a seaside scene and a tennis
 * rally. Each public recipe allocates a silent buffer, mixes timed notes, noise bursts or struck
 * modes into it, and usually adds reverb at the end. The helpers gullCall and ballImpact build
 * sub-events and draw from the caller's Random. The number and order of these calls therefore
 * shapes every later random value. The recipes that use randomness seed their own Random with a
 * fixed number; pianoPhrase uses none.
 */
#include "instruments.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// In steelBand, at counts sixteenths rather than seconds, and hold is set to zero and never read.
struct Note {
    double midi, at, hold, velocity;
};

// A gull's "kyow": a harsh, nasal call that leaps up and slides down.
Signal gullCall(double scale, Random& random) {
    const double length = 0.26;
    // Breakpoints are (time, Hz) pairs multiplied by scale, so a scale of 1.05 starts the call at
    // 1155 Hz and peaks it at 1627.5 Hz.
    const Envelope pitch{{0.0, 1100.0 * scale},
                         {0.05, 1550.0 * scale},
                         {0.18, 1250.0 * scale},
                         {length, 900.0 * scale}};
    const Envelope loudness{{0.0, 0.0}, {0.02, 1.0}, {0.15, 0.8}, {length, 0.0}};
    Signal out = silence(length);
    Oscillator throat;
    FormantFilter beak, nose;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Each sample multiplies the pitch by 1 plus 0.01 times a fresh noise value, which
        // roughens the tone slightly.
        const double hz = pitch(t) * (1.0 + 0.01 * random.noise());
        const double source = throat.pulse(hz, 0.2);
        // The source passes through the 2300 Hz resonance first and then the 3600 Hz one, giving
        // the nasal colour.
        out[i] = loudness(t) * nose.process(beak.process(source, 2300, 600), 3600, 800);
    }
    // Normalising here lets callers set each gull's level purely through the mixInto gain.
    normalize(out);
    return out;
}

// A tennis ball meets racket strings (or the court): a soft, hollow "pock".
void ballImpact(Signal& out, double at, double strength, bool racket, Random& random) {
    const std::vector<Mode> strings = {{560, 0.025, 1.0},
                                       {1180, 0.018, 0.6},
                                       {1350, 0.006, 0.8},
                                       {160, 0.04, 0.5},
                                       {2900, 0.004, 0.3}};
    const std::vector<Mode> court = {
        {300, 0.01, 1.0}, {1100, 0.006, 0.7}, {2200, 0.003, 0.3}, {120, 0.02, 0.6}};
    strike(out, at, racket ? strings : court, 0.004, strength);
    Svf crack, felt;
    Signal burst = silence(0.004);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double noise = felt.lowPass(crack.highPass(random.noise(), 1000, 0.7), 5000, 0.7);
        // With a 0.8 ms time constant, the 4 ms burst falls to about e^-5 of its start by its end.
        burst[i] = std::exp(-t / 0.0008) * noise;
    }
    mixInto(out, burst, at, (racket ? 0.25 : 0.12) * strength);
}

} // namespace

Signal pianoPhrase() {
    Signal out = silence(1.95);
    // A cheerful pickup run up the C major chord, a turn at the top and a full chord.
    const Note notes[] = {{67, 0.00, 0.12, 0.6},  {72, 0.12, 0.12, 0.65}, {76, 0.24, 0.12, 0.7},
                          {79, 0.36, 0.14, 0.75}, {81, 0.50, 0.1, 0.7},   {79, 0.62, 0.14, 0.65},
                          {48, 0.00, 0.34, 0.5},  {55, 0.36, 0.38, 0.45}, {84, 0.78, 0.9, 0.8},
                          {76, 0.78, 0.9, 0.55},  {72, 0.78, 0.9, 0.5},   {64, 0.78, 0.9, 0.5},
                          {60, 0.78, 0.9, 0.5},   {48, 0.78, 0.9, 0.6}};
    for (const Note& note : notes) {
        // Each note's release ends 0.35 s after its hold.
        mixInto(out, pianoNote(note.midi, note.velocity, note.hold, note.hold + 0.35), note.at);
    }
    return reverb(out, 0.55, 0.5, 0.2);
}

Signal steelBand() {
    Random random(61);
    Signal out = silence(1.95);
    const double sixteenth = 0.09;
    // A calypso phrase in F major, syncopated 3 + 3 + 2, over a bass pan.
    const Note melody[] = {{72, 0, 0, 0.8},  {76, 3, 0, 0.75},  {79, 6, 0, 0.8},  {81, 8, 0, 0.9},
                           {79, 10, 0, 0.7}, {77, 12, 0, 0.75}, {76, 14, 0, 0.7}, {77, 16, 0, 1.0}};
    for (const Note& note : melody) {
        mixInto(out, steelPanNote(note.midi, note.velocity, 0.7), note.at * sixteenth);
        // A softer copy a major third below, four semitones down, is added at 0.4 of the velocity.
        mixInto(out, steelPanNote(note.midi - 4, 0.4 * note.velocity, 0.6), note.at * sixteenth);
    }
    for (const Note& bass : {Note{53, 0, 0, 0.8}, Note{48, 8, 0, 0.7}, Note{53, 16, 0, 0.8}}) {
        mixInto(out, steelPanNote(bass.midi, bass.velocity, 0.8), bass.at * sixteenth, 0.8);
    }
    // A shaker on the eighths.
    for (int beat = 0; beat < 9; ++beat) {
        Svf seeds;
        Signal shake = silence(0.05);
        for (std::size_t i = 0; i < shake.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            shake[i] = strikeEnvelope(t, 0.006, 0.012) * seeds.highPass(random.noise(), 6000, 0.7);
        }
        // Two sixteenths make an eighth, so the nine shakes run from 0 to 1.44 s, with the even
        // beats louder.
        mixInto(out, shake, beat * 2 * sixteenth, beat % 2 == 0 ? 0.25 : 0.15);
    }
    return reverb(out, 0.45, 0.5, 0.18);
}

Signal seaside() {
    Random random(62);
    const double length = 1.95;
    Signal out = silence(length);
    // A wave swells, breaks and runs out in a fizz of foam.
    const Envelope body{{0.0, 0.12}, {0.6, 0.5}, {0.82, 1.0}, {1.05, 0.75}, {1.9, 0.12}};
    const Envelope brightness{
        {0.0, 300.0}, {0.6, 900.0}, {0.85, 4000.0}, {1.1, 2500.0}, {1.9, 1200.0}};
    const Envelope foam{{0.0, 0.0}, {0.8, 0.0}, {0.92, 0.6}, {1.9, 0.1}};
    PinkNoise surf(7);
    Svf water, fizz;
    OnePole bubbling;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double rush = water.lowPass(surf.next(), brightness(t), 0.7);
        const double crackle = 0.5 + 0.5 * bubbling.lowPass(random.noise(), 40.0) * 8.0;
        const double spray =
            fizz.highPass(random.noise(), 3000, 0.7) * std::clamp(crackle, 0.0, 1.5);
        // The foam envelope stays zero until 0.8 s, so the spray only enters after the wave
        // breaks.
        out[i] = body(t) * rush * 2.0 + foam(t) * 0.12 * spray;
    }
    // The gulls are mixed after the fade; the last one starts at 1.4 s and ends at 1.66 s, before
    // the fade region.
    fadeOut(out, 0.1);
    // Gulls call over the water.
    mixInto(out, gullCall(1.0, random), 0.12, 0.12);
    mixInto(out, gullCall(1.05, random), 0.42, 0.1);
    mixInto(out, gullCall(0.95, random), 1.4, 0.08);
    return out;
}

Signal tennisRally() {
    Random random(63);
    Signal out = silence(1.7);
    // The racket swishes through the air ...
    Svf air;
    Signal swing = silence(0.14);
    for (std::size_t i = 0; i < swing.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The band-pass centre sweeps from 500 to 1700 Hz while the gain grows quadratically
        // toward the hit.
        const double centre = 500.0 + 1200.0 * t / 0.14;
        swing[i] = (t / 0.14) * (t / 0.14) * air.bandPass(random.noise(), centre, 1.5);
    }
    mixInto(out, swing, 0.0, 0.25);
    // ... hits the ball, which bounces on the far side and comes back from the opponent.
    ballImpact(out, 0.14, 1.0, true, random);
    ballImpact(out, 0.62, 0.45, false, random);
    ballImpact(out, 1.02, 0.4, true, random);
    ballImpact(out, 1.45, 0.2, false, random);
    return reverb(out, 0.5, 0.3, 0.22);
}

} // namespace synth
