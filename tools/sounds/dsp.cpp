/*
 * Implements the synthesiser's primitives on Signal buffers of doubles at kRate samples per
 * second: time conversion, mixing and level helpers, a seeded generator, oscillators, filters,
 * envelopes and a reverb. The generators and filters keep their history in members, so an instance
 * must be fed the consecutive samples of one stream, one sample per call. A fresh instance starts
 * from zero state. Functions that take seconds convert them through toSamples.
 */
#include "dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate)));
}

double seconds(const Signal& signal) {
    return static_cast<double>(signal.size()) / kRate;
}

Signal silence(double seconds) {
    return Signal(toSamples(seconds), 0.0);
}

// The start is rounded as in toSamples. For example, a 100-sample source mixed at 0.5 s starts at
// sample 22050 and grows a shorter target to 22150 samples. Any gap between the old end and the
// start stays at zero.
void mixInto(Signal& target, const Signal& source, double atSeconds, double gain) {
    const std::size_t start = toSamples(atSeconds);
    if (target.size() < start + source.size()) {
        target.resize(start + source.size(), 0.0);
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[start + i] += gain * source[i];
    }
}

double peakOf(const Signal& signal) {
    double peak = 0.0;
    for (double sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Every sample is multiplied by peak / current. For example, a current peak of 0.25 with a
// requested peak of 1.0 scales by 4.
void normalize(Signal& signal, double peak) {
    const double current = peakOf(signal);
    if (current > 0.0) {
        for (double& sample : signal) {
            sample *= peak / current;
        }
    }
}

// i counts back from the last sample, so the last sample gets factor 0. For example, a fade of 4
// samples scales the final four by 3/4, 2/4, 1/4 and 0. A fade longer than the signal is cut to
// the signal's length.
void fadeOut(Signal& signal, double seconds) {
    const std::size_t fade = std::min(signal.size(), toSamples(seconds));
    for (std::size_t i = 0; i < fade; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
}

double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// The gain is floored at 1e-12, so a gain of zero gives -240 dB instead of minus infinity.
double gainToDb(double gain) {
    return 20.0 * std::log10(std::max(gain, 1e-12));
}

// MIDI note 69 is 440 Hz and each step is one equal-tempered semitone: note 81 gives 880 Hz and
// note 60 gives about 261.6 Hz.
double noteToHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

// Adds a fixed increment to the state on every call and then mixes the result, so the sequence
// depends only on the seed and the number of calls.
std::uint64_t Random::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Keeps the 53 bits left after the shift, which is as many as a double's mantissa holds, and
// scales them so the result lies in [0, 1).
double Random::uniform() {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::between(double low, double high) {
    return low + (high - low) * uniform();
}

double Random::noise() {
    return 2.0 * uniform() - 1.0;
}

// Truncates uniform() * count, so each value from 0 to count - 1 can occur; a count of 0 gives 0.
int Random::index(int count) {
    return static_cast<int>(uniform() * count);
}

// The same white sample feeds three leaky accumulators with different retention. Their sum, plus a
// share of the white sample, is scaled down by a quarter.
double PinkNoise::next() {
    const double white = random_.noise();
    b0_ = 0.99765 * b0_ + white * 0.0990460;
    b1_ = 0.96300 * b1_ + white * 0.2965164;
    b2_ = 0.57000 * b2_ + white * 1.0526913;
    return (b0_ + b1_ + b2_ + white * 0.1848) * 0.25;
}

namespace {

// Correction around a discontinuity of a naive waveform (t: phase, dt: phase step).
double polyBlep(double t, double dt) {
    // Just after a wrap (t < dt), t is rescaled to 0..1 and the correction rises from -1 to 0.
    // Just before a wrap, it rises from 0 to +1. Elsewhere the waveform is left unchanged.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

// The floor subtraction keeps phase_ in [0, 1), even for negative or very large steps.
double Oscillator::advance(double hz) {
    const double before = phase_;
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return before;
}

double Oscillator::sine(double hz) {
    return std::sin(kTwoPi * advance(hz));
}

double Oscillator::saw(double hz) {
    // dt is capped at half a cycle so that polyBlep's two correction windows, one before the wrap
    // and one after it, never overlap.
    const double dt = std::min(hz / kRate, 0.5);
    const double t = advance(hz);
    return 2.0 * t - 1.0 - polyBlep(t, dt);
}

double Oscillator::pulse(double hz, double width) {
    const double dt = std::min(hz / kRate, 0.5);
    const double t = advance(hz);
    // Shifting the phase by 1 - width moves the second saw's jump to t = width. The result is -1
    // while t < width and +1 afterwards; for example, width 0.25 is low for the first quarter of
    // each cycle.
    double shifted = t + (1.0 - width);
    shifted -= std::floor(shifted);
    const double a = 2.0 * t - 1.0 - polyBlep(t, dt);
    const double b = 2.0 * shifted - 1.0 - polyBlep(shifted, dt);
    // Difference of two saws; shifted so the pulse swings between -1 and +1.
    return a - b - (2.0 * width - 1.0);
}

// The cutoff is clamped to 10 Hz .. 0.49 kRate because tan(pi f / kRate) grows without bound near
// half the rate. The coefficients are recomputed on every call, so hz and q may change on every
// sample. ic1_ and ic2_ carry the two integrator states, and one call returns the low, band and
// high outputs of the same input.
Svf::Output Svf::process(double x, double hz, double q) {
    const double clamped = std::clamp(hz, 10.0, 0.49 * kRate);
    const double g = std::tan(kPi * clamped / kRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
}

// The coefficient comes from an exponential step. At 1000 Hz, a = 1 - exp(-0.1425), which is about
// 0.133, so the state moves about 13% of the way towards the input on each sample. highPass goes
// through this call too, so it updates the same state.
double OnePole::lowPass(double x, double hz) {
    const double a = 1.0 - std::exp(-kTwoPi * hz / kRate);
    state_ += a * (x - state_);
    return state_;
}

// The pole radius r makes the response fall by a factor of e every decaySeconds * kRate samples.
// With b0 = sin(w), an impulse produces r^n sin((n+1)w), which is a sine of unit peak. The
// frequency is capped below half the rate.
Resonator::Resonator(double hz, double decaySeconds) {
    const double w = kTwoPi * std::min(hz, 0.49 * kRate) / kRate;
    const double r = std::exp(-1.0 / (decaySeconds * kRate));
    b0_ = std::sin(w);
    a1_ = 2.0 * r * std::cos(w);
    a2_ = -r * r;
}

double Resonator::process(double x) {
    const double y = b0_ * x + a1_ * y1_ + a2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
}

Envelope::Envelope(std::initializer_list<std::pair<double, double>> points) : points_(points) {}

Envelope::Envelope(std::vector<std::pair<double, double>> points) : points_(std::move(points)) {}

// Requires at least one point, with the times in rising order. The method finds the first point at
// or after t and interpolates from the point before it. Two points with the same time make a step
// and return the later value. For example, with points (0,0) and (1,10), t = 0.25 gives 2.5.
double Envelope::operator()(double t) const {
    if (t <= points_.front().first) {
        return points_.front().second;
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (t <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            const double span = t1 - t0;
            return span <= 0.0 ? v1 : v0 + (v1 - v0) * (t - t0) / span;
        }
    }
    return points_.back().second;
}

// Rises linearly from 0 to 1 over attack seconds, then decays exponentially from 1. For example,
// with attack 0.002 and decay 0.5, the value at t = 0.502 is e^-1, about 0.37. With attack 0, the
// value at t = 0 is already 1.
double strikeEnvelope(double t, double attack, double decay) {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

namespace {

// A feedback comb with a one-pole low-pass in its loop. Damping 0 feeds back the delayed sample
// unfiltered; values nearer 1 smooth it more, so high frequencies die sooner. The output is the
// oldest sample in the buffer, delayed by length samples.
class Comb {
public:
    explicit Comb(std::size_t length) : buffer_(length, 0.0) {}
    double process(double x, double feedback, double damping) {
        const double out = buffer_[index_];
        filtered_ = out * (1.0 - damping) + filtered_ * damping;
        buffer_[index_] = x + filtered_ * feedback;
        index_ = (index_ + 1) % buffer_.size();
        return out;
    }

private:
    Signal buffer_;
    std::size_t index_ = 0;
    double filtered_ = 0.0;
};

// A Schroeder all-pass with a fixed feedback of 0.5. The output is the delayed sample minus the
// input.
class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0) {}
    double process(double x) {
        const double delayed = buffer_[index_];
        const double out = delayed - x;
        buffer_[index_] = x + delayed * 0.5;
        index_ = (index_ + 1) % buffer_.size();
        return out;
    }

private:
    Signal buffer_;
    std::size_t index_ = 0;
};

} // namespace

// All combs get the same input scaled by 0.05, and their sum passes through the all-passes in
// series. The result is added to the dry signal times wet, so wet 0 returns the dry signal
// unchanged. The output has the length of the input, so the tail stops where the dry signal ends.
Signal reverb(const Signal& dry, double roomSize, double damping, double wet) {
    // Freeverb's tunings, scaled from 44.1 kHz.
    constexpr std::array<std::size_t, 6> combLengths{1116, 1188, 1277, 1356, 1422, 1491};
    constexpr std::array<std::size_t, 3> allPassLengths{556, 441, 341};
    std::vector<Comb> combs;
    for (std::size_t length : combLengths) {
        combs.emplace_back(length);
    }
    std::vector<AllPass> allPasses;
    for (std::size_t length : allPassLengths) {
        allPasses.emplace_back(length);
    }
    // roomSize 0 gives a comb feedback of 0.7, roomSize 1 gives 0.98, and 0.5 gives 0.84.
    const double feedback = 0.7 + 0.28 * roomSize;
    Signal out(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double sum = 0.0;
        for (Comb& comb : combs) {
            sum += comb.process(dry[i] * 0.05, feedback, damping);
        }
        for (AllPass& allPass : allPasses) {
            sum = allPass.process(sum);
        }
        out[i] = dry[i] + wet * sum;
    }
    return out;
}

} // namespace synth
