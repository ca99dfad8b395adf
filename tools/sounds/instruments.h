// Sound models built from the primitives: struck objects, strings, bars, brass and voices.
#pragma once

#include "dsp.h"

#include <vector>

namespace synth {

// One vibration mode of a struck object.
struct Mode {
    double hz;
    double decay; // seconds for the amplitude to fall by 1/e
    double gain;
};

// Half-sine contact force: the shorter the contact, the harder the hit and the brighter
// the sound.
Signal contactPulse(double duration);

// Drives a bank of modes with an excitation and returns `length` seconds of the result.
Signal modal(const Signal& excitation, const std::vector<Mode>& modes, double length);

// A single hit on an object: contact pulse into its modes, mixed into target.
void strike(Signal& target, double at, const std::vector<Mode>& modes, double contact, double gain);

// Karplus-Strong string: a noise burst circulating in a tuned, damped delay line.
Signal pluck(double hz, double length, double brightness, double decay, Random& random);

// Additive piano tone: stretched (stiff-string) partials, two detuned strings per note,
// faster decay for higher partials, hammer thump.
Signal pianoNote(double midiNote, double velocity, double holdSeconds, double length);

enum class Bar { Vibraphone, Marimba, Glockenspiel };

// Mallet instruments as modal bars with their characteristic partial ratios.
Signal barNote(Bar bar, double midiNote, double velocity, double length);

// Steel pan: octave and twelfth partials and the short upward settling of the pitch.
Signal steelPanNote(double midiNote, double velocity, double length);

struct BrassTone {
    double brightness = 6.0;   // filter opening at full blow, in multiples of the pitch
    double vibratoRate = 5.5;  // Hz
    double vibratoDepth = 0.0; // fraction of the pitch
    double breath = 0.02;      // noise in the tone
    double pulseWidth = 0.0;   // 0: plain saw; else mixed with a pulse of this width
};

// Subtractive brass: the filter opens with the amplitude, the mark of a blown tone.
Signal brass(const Envelope& hz, const Envelope& amplitude, double length, const BrassTone& tone,
             Random& random);

// Two-operator FM (Chowning): carrier at hz, modulator at ratio * hz, index over time.
Signal fmTone(const Envelope& hz, const Envelope& amplitude, const Envelope& index, double ratio,
              double length);

struct Formant {
    Envelope hz;
    Envelope bandwidth;
};

// Source-filter voice: a glottal saw with jitter plus breath noise through a cascade of
// formant resonators (and optional anti-resonances for nasals).
struct VoiceShape {
    Envelope pitch{{0.0, 120.0}};
    Envelope voicing{{0.0, 1.0}};
    Envelope breath{{0.0, 0.0}};
    std::vector<Formant> formants;
    std::vector<Formant> antiFormants;
    double jitter = 0.01; // random pitch wobble, fraction of the pitch
    double vibratoRate = 5.0;
    double vibratoDepth = 0.0;
    double roughness = 0.0; // period-doubling amount, for growls and barks
};

Signal voice(const VoiceShape& shape, double length, Random& random);

// Cascade formant resonator (Klatt): unity gain at DC, so several can be chained.
class FormantFilter {
public:
    double process(double x, double hz, double bandwidth);

private:
    double y1_ = 0.0, y2_ = 0.0;
};

} // namespace synth
