// The tune's chord chart, time grid and the shared helpers of the parts that play it.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace music {

inline constexpr int kTicksPerBeat = 480;
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kTempoBpm = 126;

enum class Quality { Major7, Major6, Minor7, Dominant7, Suspended7 };

struct Chord {
    int root; // pitch class, C = 0
    Quality quality;
};

struct ChordSpan {
    Chord chord;
    int beats;
};

// One bar of the arrangement: its chords and where it sits in the form.
struct Bar {
    std::vector<ChordSpan> chords;
    int chorus;       // 0 = the head, 1 = the variations
    char section;     // 'A' or 'B'
    int sectionIndex; // 0..3: A1, A2, B, A3
    int barInSection; // 0..7
};

using Song = std::vector<Bar>;

// Two choruses of a 32-bar AABA tune in F; the last bar turns back to the first.
Song songChart();

int barCount(const Song& song);
int songEndTick(const Song& song);

// Chord sounding at a beat counted from the start of the song.
Chord chordAt(const Song& song, int beat);
// Semitones above the root: root, third, fifth, seventh (or sixth).
std::vector<int> chordTones(const Chord& chord);
// The notes a line may use over the chord, as semitones above its root, within an octave.
std::vector<int> chordScale(const Chord& chord);
// Whether a MIDI pitch is one of the chord's four tones.
bool isTone(const Chord& chord, int pitch);

// Swing: an off-beat eighth comes late, about two thirds into the beat.
int swingTick(double beat);

// Reproducible choices for the composer (the standard Mersenne Twister's output is fixed by
// the language standard; the helpers avoid the library's distributions, which differ between
// implementations).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double probability) { return engine_() < probability * 4294967296.0; }

private:
    std::mt19937 engine_;
};

} // namespace music
