#pragma once

#include "dsp.h"

#include <vector>

namespace synth {

struct SoundEntry {
    const char* file;
    double maxSeconds;
    Signal (*make)();
};

// Every wave file the game plays, with the longest it may last.
const std::vector<SoundEntry>& soundCatalogue();

} // namespace synth
