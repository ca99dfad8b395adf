#pragma once

#include "dsp.h"

#include <string>

namespace synth {

// Writes a mono 16-bit PCM RIFF/WAVE file; samples are expected in [-1, 1].
// Returns false when the file cannot be written.
bool writeWav(const std::string& path, const Signal& signal);

} // namespace synth
