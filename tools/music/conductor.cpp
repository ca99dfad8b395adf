/*
 * Builds the meter, F major key and tempo at tick 0; 60,000,000 / 126 truncates to 476,190 per
 * beat.
 */
#include "parts.h"

namespace music {

MidiTrack conductor(const Song&) {
    MidiTrack track("Timewas");
    track.timeSignature(0, 4, 2);
    track.keySignature(0, -1, false); // F major
    track.tempo(0, 60'000'000 / kTempoBpm);
    return track;
}

} // namespace music
