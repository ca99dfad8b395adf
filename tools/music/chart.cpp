/*
 * Builds the tune as a flat list of bars, each tagged with its chorus and place in the AABA form,
 * and answers questions the parts ask of it. chordAt turns an absolute beat into the sounding
 * chord, chordTones and chordScale give intervals above the root, and swingTick maps beats to
 * delayed-eighth ticks.
 */
#include "chart.h"

#include <cmath>

namespace music {

namespace {

// Pitch classes of the roots used, in semitones above C.
constexpr int C = 0, D = 2, Eb = 3, F = 5, G = 7, A = 9, Bb = 10;

// A chord held for the whole four-beat bar; half below lasts two beats.
ChordSpan bar(int root, Quality quality) {
    return {{root, quality}, 4};
}
ChordSpan half(int root, Quality quality) {
    return {{root, quality}, 2};
}

using Q = Quality;
using Chart = std::vector<std::vector<ChordSpan>>;

// I - IV7 - iii - VI7 - ii - V - I VI - ii V: the A strain.
Chart strainA(bool intoBridge) {
    Chart chart = {{bar(F, Q::Major7)},
                   {bar(Bb, Q::Dominant7)},
                   {bar(A, Q::Minor7)},
                   {bar(D, Q::Dominant7)},
                   {bar(G, Q::Minor7)},
                   {bar(C, Q::Dominant7)},
                   {half(F, Q::Major7), half(D, Q::Dominant7)},
                   {half(G, Q::Minor7), half(C, Q::Dominant7)}};
    // Only the last two bars change, turning the strain's cadence towards the bridge.
    if (intoBridge) {
        // Towards B flat: F turns into its dominant.
        chart[6] = {bar(F, Q::Major6)};
        chart[7] = {half(C, Q::Minor7), half(F, Q::Dominant7)};
    }
    return chart;
}

// The bridge visits B flat, then walks the ii-V chain home and waits on the dominant.
Chart bridge() {
    return {{bar(Bb, Q::Major7)}, {bar(Eb, Q::Dominant7)},
            {bar(A, Q::Minor7)},  {bar(D, Q::Dominant7)},
            {bar(G, Q::Minor7)},  {bar(C, Q::Dominant7)},
            {bar(G, Q::Minor7)},  {half(C, Q::Suspended7), half(C, Q::Dominant7)}};
}

} // namespace

Song songChart() {
    Song song;
    for (int chorus = 0; chorus < 2; ++chorus) {
        // Both choruses rebuild the same sections, so they differ only in the chorus number stored
        // in each bar.
        const Chart sections[] = {strainA(false), strainA(true), bridge(), strainA(false)};
        for (int index = 0; index < 4; ++index) {
            for (int b = 0; b < 8; ++b) {
                // Two choruses of four sections of eight bars give 64 bars; only section index 2
                // is marked 'B'.
                song.push_back({sections[index][b], chorus, index == 2 ? 'B' : 'A', index, b});
            }
        }
    }
    return song;
}

int barCount(const Song& song) {
    return static_cast<int>(song.size());
}

int songEndTick(const Song& song) {
    return barCount(song) * kBeatsPerBar * kTicksPerBeat;
}

Chord chordAt(const Song& song, int beat) {
    // The bar index wraps, so a beat past the end reads from the start; beat 256 is bar 64 % 64 =
    // 0, giving the first chord again.
    const Bar& current = song[(beat / kBeatsPerBar) % song.size()];
    int within = beat % kBeatsPerBar;
    for (const ChordSpan& span : current.chords) {
        if (within < span.beats) {
            return span.chord;
        }
        within -= span.beats;
    }
    // Reached only if a bar's spans cover fewer beats than the bar holds.
    return current.chords.back().chord;
}

std::vector<int> chordTones(const Chord& chord) {
    switch (chord.quality) {
    case Quality::Major7:
        return {0, 4, 7, 11};
    case Quality::Major6:
        return {0, 4, 7, 9};
    case Quality::Minor7:
        return {0, 3, 7, 10};
    case Quality::Dominant7:
        return {0, 4, 7, 10};
    case Quality::Suspended7:
        return {0, 5, 7, 10};
    }
    // Fallback triad for a quality value outside the listed cases.
    return {0, 4, 7};
}

std::vector<int> chordScale(const Chord& chord) {
    switch (chord.quality) {
    case Quality::Major7:
    case Quality::Major6:
        return {0, 2, 4, 7, 9, 11}; // major pentatonic plus the seventh: no clashing fourth
    case Quality::Minor7:
        return {0, 2, 3, 5, 7, 9, 10}; // dorian
    case Quality::Dominant7:
    case Quality::Suspended7:
        return {0, 2, 4, 5, 7, 9, 10}; // mixolydian
    }
    return {0, 2, 4, 5, 7, 9, 11};
}

bool isTone(const Chord& chord, int pitch) {
    // The second modulo keeps the interval non-negative when the pitch class is below the root:
    // pitch 2 over root 5 gives -3, then 9.
    const int interval = ((pitch - chord.root) % 12 + 12) % 12;
    for (int tone : chordTones(chord)) {
        if (tone == interval) {
            return true;
        }
    }
    return false;
}

int swingTick(double beat) {
    // Of the 480 ticks in a beat, the off-beat eighth falls at tick 310.
    constexpr int kLateEighth = 310;
    const double whole = std::floor(beat);
    const double fraction = beat - whole;
    // Fractions up to one half stretch linearly over 0 to 310 ticks, the rest over 310 to 480;
    // beat 2.5 gives 960 + 310 = 1270 and beat 2.25 gives 960 + 155 = 1115.
    const double within =
        fraction <= 0.5 ? fraction * 2.0 * kLateEighth
                        : kLateEighth + (fraction - 0.5) * 2.0 * (kTicksPerBeat - kLateEighth);
    return static_cast<int>(whole) * kTicksPerBeat + static_cast<int>(std::lround(within));
}

} // namespace music
