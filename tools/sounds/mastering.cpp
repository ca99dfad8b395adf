/*
 * Mastering runs each sound through DC removal, then trimming and fading, then four rounds of
 * loudness gain followed by peak limiting, and reports the result. loudnessDb weights the signal
 * with a high shelf and a low-cut, then averages the power of the overlapping 100 ms blocks that
 * are not far below the loudest. limitPeaks turns each overshoot into a required gain, spreads it
 * with a sliding minimum and smooths it with a moving average before applying it. All filters and
 * windows depend on kRate through toSamples.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace synth {

namespace {

// RBJ cookbook biquad, used only for the fixed weighting filters.
class Biquad {
public:
    // The shelf gain is spread as a = 10^(gainDb/40), so 4 dB gives a ≈ 1.259, and alpha uses a
    // fixed shelf slope of one.
    static Biquad highShelf(double hz, double gainDb) {
        const double a = std::pow(10.0, gainDb / 40.0);
        const double w = kTwoPi * hz / kRate;
        const double alpha = std::sin(w) / 2.0 * std::sqrt(2.0);
        const double c = std::cos(w);
        const double root = 2.0 * std::sqrt(a) * alpha;
        return Biquad(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root,
                      2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - root);
    }
    static Biquad highPass(double hz, double q) {
        const double w = kTwoPi * hz / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    double process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    // Every coefficient is divided by a0 here, so process needs no division and a0 itself is not
    // kept.
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void removeDc(Signal& signal) {
    OnePole dc;
    for (double& sample : signal) {
        sample = dc.highPass(sample, 15.0);
    }
}

// The threshold sits 50 dB below the peak. 64 samples of lead-in are kept before the first sample
// above it, and 10 ms after the last one.
void trimAndFade(Signal& signal, double maxSeconds) {
    const double threshold = peakOf(signal) * dbToGain(-50.0);
    const auto loud = [threshold](double sample) { return std::abs(sample) > threshold; };
    const auto first = std::find_if(signal.begin(), signal.end(), loud);
    // Clamping at zero keeps the start intact when the first loud sample lies within the first 64
    // samples.
    const std::size_t lead = std::max<std::ptrdiff_t>(0, first - signal.begin() - 64);
    signal.erase(signal.begin(), signal.begin() + static_cast<std::ptrdiff_t>(lead));
    const auto last = std::find_if(signal.rbegin(), signal.rend(), loud);
    std::size_t end = static_cast<std::size_t>(signal.rend() - last) + toSamples(0.01);
    // cut is decided before clamping to the signal size, so the long fade is used only when the
    // loud part reaches past maxSeconds.
    const bool cut = end > toSamples(maxSeconds);
    end = std::min({end, signal.size(), toSamples(maxSeconds)});
    signal.resize(end);
    // A tail that rings past the limit is faded out gently rather than cut.
    fadeOut(signal, cut ? 0.25 : 0.04);
    // A millisecond and a half of fade-in: too short to blunt an attack, long enough that a
    // sound starting on a loud sample does not click.
    const std::size_t fadeIn = std::min(signal.size(), toSamples(0.0015));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        signal[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
    }
}

} // namespace

double loudnessDb(const Signal& signal) {
    Biquad shelf = Biquad::highShelf(1500.0, 4.0);
    Biquad rumble = Biquad::highPass(38.0, 0.5);
    Signal weighted(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        weighted[i] = rumble.process(shelf.process(signal[i]));
    }
    // Blocks of 100 ms overlap by half. A signal shorter than one block falls through to the mean
    // power of the whole signal.
    const std::size_t block = toSamples(0.1);
    const std::size_t hop = block / 2;
    std::vector<double> powers;
    for (std::size_t start = 0; start + block <= weighted.size(); start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + block; ++i) {
            sum += weighted[i] * weighted[i];
        }
        powers.push_back(sum / static_cast<double>(block));
    }
    if (powers.empty()) {
        double sum = 0.0;
        for (double sample : weighted) {
            sum += sample * sample;
        }
        return 10.0 * std::log10(std::max(sum / std::max<double>(1, weighted.size()), 1e-20));
    }
    const double loudest = *std::max_element(powers.begin(), powers.end());
    double sum = 0.0;
    int count = 0;
    // Blocks more than 20 dB below the loudest one are tails and gaps, not the sound.
    for (double power : powers) {
        // A factor of 0.01 in power is 20 dB. The loudest block always passes this test, so count
        // is at least one.
        if (power >= loudest * 0.01) {
            sum += power;
            ++count;
        }
    }
    return 10.0 * std::log10(std::max(sum / count, 1e-20));
}

void limitPeaks(Signal& signal, double ceilingDb) {
    const double ceiling = dbToGain(ceilingDb);
    const std::size_t look = toSamples(0.003);
    const std::size_t n = signal.size();
    std::vector<double> needed(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double magnitude = std::abs(signal[i]);
        // With a -1.2 dB ceiling (about 0.871), a sample of magnitude 1.2 needs a gain of about
        // 0.726. Samples under the ceiling need 1.
        needed[i] = magnitude > ceiling ? ceiling / magnitude : 1.0;
    }
    // Sliding minimum over +-look samples, then a moving average over look + 1 samples:
    // every sample in the averaging window of a peak already carries that peak's gain.
    std::vector<double> minimum(n);
    std::deque<std::size_t> window;
    // The loop runs look samples past the end so the last centres still get a value. The deque
    // keeps indices with rising needed gains, so its front is the minimum over centre ± look.
    for (std::size_t i = 0; i < n + look; ++i) {
        if (i < n) {
            while (!window.empty() && needed[window.back()] >= needed[i]) {
                window.pop_back();
            }
            window.push_back(i);
        }
        if (i >= look) {
            const std::size_t centre = i - look;
            while (window.front() + 2 * look < i) {
                window.pop_front();
            }
            minimum[centre] = needed[window.front()];
        }
    }
    // The average spans 2 * half + 1 samples, which is narrower near the ends. Because the minimum
    // already covers ± look, every averaged value near a peak is at most that peak's gain.
    const std::size_t half = look / 2;
    double running = 0.0;
    std::vector<double> prefix(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        running += minimum[i];
        prefix[i + 1] = running;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i >= half ? i - half : 0;
        const std::size_t to = std::min(n, i + half + 1);
        const double gain = (prefix[to] - prefix[from]) / static_cast<double>(to - from);
        // The clamp catches any overshoot the smoothed gain leaves.
        signal[i] = std::clamp(signal[i] * gain, -ceiling, ceiling);
    }
}

MasteringResult master(Signal& signal, double targetLoudnessDb, double ceilingDb,
                       double maxSeconds) {
    removeDc(signal);
    trimAndFade(signal, maxSeconds);
    double reduction = 0.0;
    // Limiting lowers the loudness a little; a few rounds settle on the target.
    for (int round = 0; round < 4; ++round) {
        // Each round measures the loudness left after the previous limiting and rescales to the
        // target again.
        const double gain = dbToGain(targetLoudnessDb - loudnessDb(signal));
        for (double& sample : signal) {
            sample *= gain;
        }
        const double before = peakOf(signal);
        limitPeaks(signal, ceilingDb);
        // The reduction is the largest amount the peak stood above the ceiling before limiting. It
        // is floored at zero in the result.
        reduction = std::max(reduction, gainToDb(before) - ceilingDb);
    }
    return {loudnessDb(signal), gainToDb(peakOf(signal)), std::max(0.0, reduction)};
}

} // namespace synth
