// Building blocks of the sound synthesiser: signals, noise, oscillators, filters, envelopes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Signal = std::vector<double>;

std::size_t toSamples(double seconds);
double seconds(const Signal& signal);
Signal silence(double seconds);
// Adds source into target starting at the given time, growing target when needed.
void mixInto(Signal& target, const Signal& source, double atSeconds, double gain = 1.0);
double peakOf(const Signal& signal);
// Scales the signal so its largest magnitude is `peak` (a silent signal stays silent).
void normalize(Signal& signal, double peak = 1.0);
// Fades the last `seconds` of the signal linearly to zero, so a cut never clicks.
void fadeOut(Signal& signal, double seconds);
double dbToGain(double db);
double gainToDb(double gain);
double noteToHz(double midiNote);

// Small, fast and fully reproducible generator (splitmix64), so the same build writes the
// same bytes on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                        // [0, 1)
    double between(double low, double high); // [low, high)
    double noise();                          // [-1, 1)
    int index(int count);                    // 0 .. count-1

private:
    std::uint64_t state_;
};

// Pink noise by Paul Kellet's three-pole approximation: natural for wind, water and surf.
class PinkNoise {
public:
    explicit PinkNoise(std::uint64_t seed) : random_(seed) {}
    double next();

private:
    Random random_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

// Phase accumulator with band-limited (PolyBLEP) waveforms; the frequency may change every
// sample, which glides, vibrato and FM need.
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : phase_(startPhase) {}
    double sine(double hz);
    double saw(double hz);
    double pulse(double hz, double width);
    double phase() const { return phase_; }

private:
    double advance(double hz); // returns the phase before advancing
    double phase_;
};

// Zavalishin's topology-preserving state-variable filter: stable under fast sweeps.
class Svf {
public:
    struct Output {
        double low, band, high;
    };
    Output process(double x, double hz, double q);
    double lowPass(double x, double hz, double q) { return process(x, hz, q).low; }
    double highPass(double x, double hz, double q) { return process(x, hz, q).high; }
    // Band pass with unit gain at the centre.
    double bandPass(double x, double hz, double q) { return process(x, hz, q).band / q; }

private:
    double ic1_ = 0.0, ic2_ = 0.0;
};

class OnePole {
public:
    double lowPass(double x, double hz);
    double highPass(double x, double hz) { return x - lowPass(x, hz); }

private:
    double state_ = 0.0;
};

// Two-pole resonator whose impulse response is a unit sine decaying with the given time
// constant: the element of every modal model here.
class Resonator {
public:
    Resonator(double hz, double decaySeconds);
    double process(double x);

private:
    double b0_, a1_, a2_;
    double y1_ = 0.0, y2_ = 0.0;
};

// Piecewise-linear curve through (time, value) points, held flat outside them.
class Envelope {
public:
    Envelope(std::initializer_list<std::pair<double, double>> points);
    explicit Envelope(std::vector<std::pair<double, double>> points);
    double operator()(double t) const;

private:
    std::vector<std::pair<double, double>> points_;
};

// Attack-then-exponential-decay shape, the usual amplitude of struck things.
double strikeEnvelope(double t, double attack, double decay);

// A simple Schroeder reverberator (parallel combs, serial all-passes) for a touch of room.
Signal reverb(const Signal& dry, double roomSize, double damping, double wet);

} // namespace synth
