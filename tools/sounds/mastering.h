// Final touches shared by every sound: trimming, loudness matching and peak limiting.
#pragma once

#include "dsp.h"

namespace synth {

// Perceived loudness in dB: K-weighted mean power of the 100 ms blocks that are not far
// below the rest, so short clicks and silent tails do not drag the figure down.
double loudnessDb(const Signal& signal);

// Look-ahead limiter: the gain starts falling a little before a peak and recovers smoothly,
// so no sample exceeds the ceiling and nothing clicks.
void limitPeaks(Signal& signal, double ceilingDb);

struct MasteringResult {
    double loudnessDb;
    double peakDb;
    double limiterReductionDb; // deepest gain reduction of the limiter
};

// Removes DC and silent ends, cuts to maxSeconds with a fade, brings the loudness to the
// target and limits the peaks to the ceiling.
MasteringResult master(Signal& signal, double targetLoudnessDb, double ceilingDb,
                       double maxSeconds);

} // namespace synth
