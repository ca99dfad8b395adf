/*
 * Builds instrument sounds from the dsp primitives: struck bars by modal synthesis, a plucked
 * string as a tuned delay loop, additive piano and steel-pan notes, filtered-saw brass,
 * two-operator FM, and a formant voice. Bars go through barNote, which hands its modes to strike;
 * strike builds a contactPulse and rings it through modal. Each function renders a fresh Signal at
 * kRate. The ones that need noise take a Random by reference, so they advance the caller's
 * generator, and the same seed and call order give the same sound.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {

Signal contactPulse(double duration) {
    const std::size_t n = std::max<std::size_t>(2, toSamples(duration));
    Signal pulse(n);
    for (std::size_t i = 0; i < n; ++i) {
        pulse[i] = std::sin(kPi * (static_cast<double>(i) + 0.5) / static_cast<double>(n));
    }
    return pulse;
}

Signal modal(const Signal& excitation, const std::vector<Mode>& modes, double length) {
    Signal out(toSamples(length), 0.0);
    for (const Mode& mode : modes) {
        if (mode.hz >= 0.45 * kRate) {
            continue;
        }
        Resonator resonator(mode.hz, mode.decay);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double x = i < excitation.size() ? excitation[i] : 0.0;
            out[i] += mode.gain * resonator.process(x);
        }
    }
    return out;
}

void strike(Signal& target, double at, const std::vector<Mode>& modes, double contact,
            double gain) {
    double longest = 0.0;
    for (const Mode& mode : modes) {
        longest = std::max(longest, mode.decay);
    }
    // Dividing by the pulse's area makes `gain` the amplitude of the low modes whatever the
    // contact time; a longer contact only takes away the highs.
    const Signal pulse = contactPulse(contact);
    // For example, a contact of 0.0012 s is 53 samples, whose area is about 2n/pi, roughly 33.7.
    double area = 0.0;
    for (double sample : pulse) {
        area += sample;
    }
    // The render lasts the contact time plus six times the longest decay, with that second part
    // capped at 3 s. A longest decay of 1.1 s hits the cap (6.6 s becomes 3 s); 0.45 s gives 2.7
    // s.
    const double length = contact + std::min(6.0 * longest, 3.0);
    mixInto(target, modal(pulse, modes, length), at, gain / area);
}

// The delay line starts filled with low-passed noise, whose cutoff rises with brightness. On each
// pass through the loop, a sample is averaged with the one before, scaled by loopGain, tuned by
// the all-pass and written back, so the tone both decays and darkens.
Signal pluck(double hz, double length, double brightness, double decay, Random& random) {
    // Loop delay: integer part plus a first-order all-pass for the fraction; the two-point
    // average adds half a sample.
    const double period = static_cast<double>(kRate) / hz - 0.5;
    const auto whole = static_cast<std::size_t>(std::floor(period - 0.1));
    const double fraction = period - static_cast<double>(whole);
    const double allPassCoefficient = (1.0 - fraction) / (1.0 + fraction);
    // Each pass through the loop multiplies by 10^(-3/(hz*decay)). After hz*decay passes, which
    // take decay seconds, the level has fallen to 10^-3, or -60 dB.
    const double loopGain = std::pow(10.0, -3.0 / (hz * decay));

    Signal line(whole, 0.0);
    Svf tone;
    for (double& sample : line) {
        sample = tone.lowPass(random.noise(), 300.0 + brightness * 6000.0, 0.7);
    }
    Signal out(toSamples(length));
    std::size_t index = 0;
    double previous = 0.0;
    double allPassIn = 0.0, allPassOut = 0.0;
    for (double& sample : out) {
        const double current = line[index];
        const double averaged = 0.5 * (current + previous) * loopGain;
        previous = current;
        const double tuned = allPassCoefficient * (averaged - allPassOut) + allPassIn;
        allPassIn = averaged;
        allPassOut = tuned;
        line[index] = tuned;
        index = (index + 1) % line.size();
        // The output is the sample read before its slot is overwritten, so the first pass through
        // the line plays the initial noise.
        sample = current;
    }
    // The finger or plectrum needs a moment to let go: no step from silence.
    const std::size_t attack = std::min(out.size(), toSamples(0.0015));
    for (std::size_t i = 0; i < attack; ++i) {
        out[i] *= static_cast<double>(i) / static_cast<double>(attack);
    }
    return out;
}

// Sums up to 40 partials. Each one is stretched by a stiffness that grows with pitch, shaped by a
// hammer low-pass that opens with velocity, weighted by the strike position, and decays faster the
// higher it is. Each partial is made of two slightly detuned sines. The function then adds a noise
// thump, damps the sound after holdSeconds, ramps in the first 2 ms, scales everything by velocity
// and fades out the tail.
Signal pianoNote(double midiNote, double velocity, double holdSeconds, double length) {
    const double f0 = noteToHz(midiNote);
    // At 262 Hz the stiffness is 0.0003, so partial 10 lies at about 2659 Hz instead of 2620 Hz.
    const double stiffness = 0.0003 * std::pow(f0 / 262.0, 0.5);
    const double baseDecay = 2.2 * std::pow(262.0 / f0, 0.6);
    const double hammerCutoff = 900.0 + 3500.0 * velocity;
    Signal out(toSamples(length), 0.0);
    for (int n = 1; n <= 40; ++n) {
        const double partial = n * f0 * std::sqrt(1.0 + stiffness * n * n);
        // The partial frequencies only rise with n, so the loop stops at the first one above 12
        // kHz.
        if (partial > 12000.0) {
            break;
        }
        // A partial at hammerCutoff gets half weight. At velocity 1 that cutoff is 4400 Hz; at
        // velocity 0 it is 900 Hz.
        const double hammer = 1.0 / (1.0 + std::pow(partial / hammerCutoff, 2.0));
        // Struck at an eighth of the string: every eighth partial is weak.
        const double position = std::abs(std::sin(kPi * n / 8.0)) + 0.05;
        const double amplitude = hammer * position / std::pow(n, 0.7);
        const double decay = baseDecay / (1.0 + 0.35 * (n - 1));
        const double detune = 1.0 + 0.0004 * std::sqrt(static_cast<double>(n));
        const double phase = 0.3 * n;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Three quarters of each partial decays with its own time constant, and the remaining
            // quarter decays four times more slowly.
            const double body = 0.75 * std::exp(-t / decay) + 0.25 * std::exp(-t / (4.0 * decay));
            const double strings = std::sin(kTwoPi * partial * t + phase) +
                                   std::sin(kTwoPi * partial * detune * t + 2.0 * phase);
            out[i] += amplitude * body * strings * 0.5;
        }
    }
    // Hammer and key thump.
    Random random(static_cast<std::uint64_t>(midiNote * 131.0 + velocity * 977.0));
    Svf thump;
    for (std::size_t i = 0; i < out.size() && i < toSamples(0.03); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] += 0.08 * velocity * std::exp(-t / 0.006) * thump.lowPass(random.noise(), 1800, 0.7);
    }
    // Dampers after the key is let go.
    for (std::size_t i = toSamples(holdSeconds); i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate - holdSeconds;
        out[i] *= std::exp(-t / 0.12);
    }
    // 0.002 s is 88 samples.
    const double attack = toSamples(0.002);
    for (std::size_t i = 0; i < out.size() && i < attack; ++i) {
        out[i] *= static_cast<double>(i) / attack;
    }
    for (double& sample : out) {
        sample *= velocity;
    }
    fadeOut(out, 0.03);
    return out;
}

Signal barNote(Bar bar, double midiNote, double velocity, double length) {
    const double f = noteToHz(midiNote);
    std::vector<Mode> modes;
    double contact = 0.0;
    switch (bar) {
    case Bar::Vibraphone:
        modes = {{f, 1.1, 1.0}, {f * 3.93, 0.25, 0.35}, {f * 9.54, 0.06, 0.12}};
        contact = 0.0012;
        break;
    case Bar::Marimba:
        modes = {{f, 0.45, 1.0}, {f * 3.99, 0.10, 0.3}, {f * 9.87, 0.025, 0.1}};
        contact = 0.0015;
        break;
    case Bar::Glockenspiel:
        modes = {
            {f, 1.2, 1.0}, {f * 2.76, 0.5, 0.45}, {f * 5.40, 0.25, 0.25}, {f * 8.93, 0.12, 0.12}};
        contact = 0.0004;
        break;
    }
    Signal out;
    // strike grows the empty output to its own render length. The resize then cuts it to length,
    // or pads it with zeros, before the fade.
    strike(out, 0.0, modes, contact, velocity);
    out.resize(toSamples(length), 0.0);
    fadeOut(out, 0.05);
    if (bar == Bar::Vibraphone) {
        // The motor-driven discs give the vibraphone its slow tremolo.
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The tremolo factor swings between 1 at the cycle's start and 0.78 at its middle, 5.2
            // times a second.
            out[i] *= 1.0 - 0.22 * (1.0 - std::cos(kTwoPi * 5.2 * t)) * 0.5;
        }
    }
    return out;
}

// Five near-harmonic partials, each with its own phase accumulator and decay. The pitch bend is
// accumulated into the phase rather than applied to the time, so the frequency can change from
// sample to sample without clicks.
Signal steelPanNote(double midiNote, double velocity, double length) {
    const double f = noteToHz(midiNote);
    struct Partial {
        double ratio, gain, decay;
    };
    constexpr Partial partials[] = {{1.0, 1.0, 0.55},
                                    {2.004, 0.75, 0.35},
                                    {2.997, 0.35, 0.22},
                                    {4.12, 0.12, 0.08},
                                    {5.03, 0.06, 0.05}};
    Signal out(toSamples(length), 0.0);
    for (const Partial& p : partials) {
        double phase = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The struck note starts a little sharp and settles within a few milliseconds.
            const double bend = 1.0 + 0.012 * std::exp(-t / 0.012);
            phase += f * p.ratio * bend / kRate;
            out[i] += p.gain * strikeEnvelope(t, 0.002, p.decay) * std::sin(kTwoPi * phase);
        }
    }
    for (double& sample : out) {
        sample *= velocity * 0.5;
    }
    fadeOut(out, 0.05);
    return out;
}

// Each sample combines a saw (optionally mixed half and half with a pulse) and breath noise. The
// mix passes through two cascaded low-passes whose cutoff follows the pitch and opens with
// amplitude^1.5 times brightness. For example, with brightness 4 the cutoff is 5f at full
// amplitude and 1.5f at amplitude 0.25. The vibrato multiplies the frequency before everything
// else.
Signal brass(const Envelope& hz, const Envelope& amplitude, double length, const BrassTone& tone,
             Random& random) {
    Signal out(toSamples(length));
    Oscillator saw, pulse, vibrato;
    Svf first, second;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double a = amplitude(t);
        const double wobble = 1.0 + tone.vibratoDepth * vibrato.sine(tone.vibratoRate);
        const double f = hz(t) * wobble;
        double source = saw.saw(f);
        if (tone.pulseWidth > 0.0) {
            source = 0.5 * source + 0.5 * pulse.pulse(f, tone.pulseWidth);
        }
        source += tone.breath * random.noise();
        const double cutoff = f * (1.0 + tone.brightness * std::pow(a, 1.5));
        const double filtered = second.lowPass(first.lowPass(source, cutoff, 0.7), cutoff, 0.9);
        out[i] = a * filtered;
    }
    return out;
}

// Two phase accumulators are kept in [0, 1). The modulator runs at ratio times the carrier
// frequency, and its sine, scaled by index(t), is added to the carrier's phase in radians. An
// index of 0 gives a pure sine.
Signal fmTone(const Envelope& hz, const Envelope& amplitude, const Envelope& index, double ratio,
              double length) {
    Signal out(toSamples(length));
    double carrier = 0.0, modulator = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = hz(t);
        modulator += ratio * f / kRate;
        carrier += f / kRate;
        modulator -= std::floor(modulator);
        carrier -= std::floor(carrier);
        const double m = index(t) * std::sin(kTwoPi * modulator);
        out[i] = amplitude(t) * std::sin(kTwoPi * carrier + m);
    }
    return out;
}

// A two-pole resonator. Its gain a = 1 - b - c makes a constant input pass at unit gain, because y
// = a x + b y + c y then gives y = x. hz and bandwidth may change on every sample.
double FormantFilter::process(double x, double hz, double bandwidth) {
    const double c = -std::exp(-kTwoPi * bandwidth / kRate);
    const double b = 2.0 * std::exp(-kPi * bandwidth / kRate) * std::cos(kTwoPi * hz / kRate);
    const double a = 1.0 - b - c;
    const double y = a * x + b * y1_ + c * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
}

namespace {

// Klatt's anti-resonator: the inverse of a formant resonator, a notch for nasal sounds.
class AntiFormantFilter {
public:
    // Solves the resonator equation for its input, using the input history instead of the output
    // history, so the notch has zeros where the resonator has poles. The DC gain stays 1.
    double process(double x, double hz, double bandwidth) {
        const double c = -std::exp(-kTwoPi * bandwidth / kRate);
        const double b = 2.0 * std::exp(-kPi * bandwidth / kRate) * std::cos(kTwoPi * hz / kRate);
        const double a = 1.0 - b - c;
        const double y = (x - b * x1_ - c * x2_) / a;
        x2_ = x1_;
        x1_ = x;
        return y;
    }

private:
    double x1_ = 0.0, x2_ = 0.0;
};

} // namespace

// For each sample: the pitch, with smoothed jitter and vibrato, drives a saw as the glottal
// source, softened by a 5 kHz low-pass and, when roughness is set, amplitude-modulated at half the
// pitch. The voicing and breath envelopes mix this source with high-passed noise. The mix then
// passes through the formants in series and then the anti-formants in series. There is one filter
// object per shape entry, so each filter keeps its own state.
Signal voice(const VoiceShape& shape, double length, Random& random) {
    Signal out(toSamples(length));
    std::vector<FormantFilter> formants(shape.formants.size());
    std::vector<AntiFormantFilter> antiFormants(shape.antiFormants.size());
    Oscillator glottis, subharmonic, vibrato;
    OnePole jitterSmoothing, breathTilt, sourceTilt;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double jitter = jitterSmoothing.lowPass(random.noise(), 30.0) * shape.jitter * 6.0;
        const double f =
            shape.pitch(t) * (1.0 + jitter + shape.vibratoDepth * vibrato.sine(shape.vibratoRate));
        double source = sourceTilt.lowPass(glottis.saw(f), 5000.0);
        if (shape.roughness > 0.0) {
            source *= 1.0 + shape.roughness * subharmonic.sine(0.5 * f);
        }
        const double breath = breathTilt.highPass(random.noise(), 300.0);
        double x = shape.voicing(t) * source + shape.breath(t) * breath;
        for (std::size_t k = 0; k < formants.size(); ++k) {
            x = formants[k].process(x, shape.formants[k].hz(t), shape.formants[k].bandwidth(t));
        }
        for (std::size_t k = 0; k < antiFormants.size(); ++k) {
            x = antiFormants[k].process(x, shape.antiFormants[k].hz(t),
                                        shape.antiFormants[k].bandwidth(t));
        }
        out[i] = x;
    }
    return out;
}

} // namespace synth
