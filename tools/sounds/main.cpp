// Synthesises every wave file of the game into the folder given on the command line.
// With --report it prints each file's length, peak, RMS and loudness.

#include "catalogue.h"
#include "mastering.h"
#include "wav_file.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// All sounds share one loudness; the limiter keeps the peaks under the ceiling.
constexpr double kTargetLoudnessDb = -17.0;
constexpr double kCeilingDb = -1.2;

double rmsDb(const synth::Signal& signal) {
    double sum = 0.0;
    for (double sample : signal) {
        sum += sample * sample;
    }
    return synth::gainToDb(std::sqrt(sum / static_cast<double>(signal.size())));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [--report]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool report = argc > 2 && std::string(argv[2]) == "--report";
    if (report) {
        std::printf("%-14s %8s %9s %9s %10s %9s\n", "file", "seconds", "peak dB", "RMS dB",
                    "loudness", "limited");
    }
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        synth::Signal signal = entry.make();
        const synth::MasteringResult result =
            synth::master(signal, kTargetLoudnessDb, kCeilingDb, entry.maxSeconds);
        const std::string path = folder + "/" + entry.file;
        if (!synth::writeWav(path, signal)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        if (report) {
            std::printf("%-14s %8.3f %9.2f %9.2f %10.2f %9.2f\n", entry.file,
                        synth::seconds(signal), result.peakDb, rmsDb(signal), result.loudnessDb,
                        result.limiterReductionDb);
        }
    }
    return 0;
}
