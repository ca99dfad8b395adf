/*
 * Plays the electric-piano comping over the song's chords. For each chord span, pianoComping
 * decides whether a dominant takes a flat nine. voice then picks, from the rootless shapes in
 * voicings, the one whose mean pitch stays closest to the previous chord, and rhythm picks when it
 * is struck. previousCentre carries from chord to chord, so the hands move in small steps. Bars of
 * the first section of the first chorus are held rather than struck.
 */
#include "parts.h"

#include <cmath>
#include <cstdlib>

namespace music {

namespace {

struct Hit {
    double beat;
    double length;
};

// Rootless left-hand voicings (the bass has the root): two shapes per chord, one with the
// third at the bottom and one with the seventh.
std::vector<std::vector<int>> voicings(const Chord& chord, bool flatNine) {
    switch (chord.quality) {
    case Quality::Major7:
        return {{4, 7, 11, 14}, {11, 14, 16, 19}};
    case Quality::Major6:
        return {{4, 7, 9, 14}, {9, 14, 16, 19}};
    case Quality::Minor7:
        return {{3, 7, 10, 14}, {10, 14, 15, 19}};
    case Quality::Dominant7:
        if (flatNine) {
            return {{4, 9, 10, 13}, {10, 13, 16, 21}};
        }
        return {{4, 9, 10, 14}, {10, 14, 16, 21}};
    case Quality::Suspended7:
        return {{5, 7, 10, 14}, {10, 14, 17, 19}};
    }
    return {{4, 7, 11, 14}};
}

// Mean pitch of a voicing, the measure that voice and pianoComping use to compare chords.
double centre(const std::vector<int>& notes) {
    double sum = 0.0;
    for (int note : notes) {
        sum += note;
    }
    return sum / static_cast<double>(notes.size());
}

// Picks the shape and octave that moves least from the previous chord (smooth voice leading),
// with the lowest note between D3 and C#4.
std::vector<int> voice(const Chord& chord, bool flatNine, double previousCentre) {
    std::vector<int> best;
    for (const std::vector<int>& shape : voicings(chord, flatNine)) {
        // Each shape is tried in four octaves. At most one octave per shape passes the bottom-note
        // test below, because the allowed span of 50 to 61 is exactly twelve keys wide.
        for (int base = 36; base <= 72; base += 12) {
            std::vector<int> notes;
            for (int interval : shape) {
                notes.push_back(base + chord.root + interval);
            }
            if (notes.front() < 50 || notes.front() > 61) {
                continue;
            }
            // On a tie the earlier candidate stays, so the first shape wins when both are equally
            // close.
            if (best.empty() || std::abs(centre(notes) - previousCentre) <
                                    std::abs(centre(best) - previousCentre)) {
                best = notes;
            }
        }
    }
    return best;
}

std::vector<Hit> rhythm(int beats, bool sustained, Dice& dice) {
    if (sustained) {
        // A held chord stops half a beat before the span ends, so a four-beat span rings for 3.5
        // beats.
        return {{0.0, beats - 0.5}};
    }
    if (beats == 2) {
        const std::vector<Hit> choices[] = {{{0.0, 1.3}}, {{0.5, 1.2}}, {{0.0, 0.4}, {1.5, 0.4}}};
        return choices[dice.below(3)];
    }
    // Every span length other than two uses these two-hit patterns, and each of them ends within
    // four beats (the latest at 3.0 + 0.6).
    const std::vector<Hit> choices[] = {
        {{0.0, 1.3}, {1.5, 0.4}}, // Charleston
        {{0.0, 0.4}, {1.5, 1.5}},
        {{1.0, 0.4}, {2.5, 1.0}},
        {{1.5, 0.4}, {3.0, 0.6}},
    };
    return choices[dice.below(4)];
}

} // namespace

MidiTrack pianoComping(const Song& song, Dice& dice) {
    MidiTrack track("Electric piano");
    track.program(0, kPianoChannel, 4); // electric piano 1
    track.controller(0, kPianoChannel, 7, 84);
    track.controller(0, kPianoChannel, 10, 44);
    track.controller(0, kPianoChannel, 91, 50);
    double previousCentre = 62.0;
    int beat = 0;
    for (int b = 0; b < barCount(song); ++b) {
        const Bar& bar = song[b];
        const bool sustained = bar.chorus == 0 && bar.sectionIndex == 0;
        for (const ChordSpan& span : bar.chords) {
            // The chord on the beat right after this span, used to see where a dominant resolves.
            const Chord next = chordAt(song, beat + span.beats);
            // True only for the span that ends exactly on the song's final barline, the chord just
            // before the song starts over.
            const bool lastChord = b == barCount(song) - 1 && beat + span.beats == (b + 1) * 4;
            // A dominant falling onto a minor chord, and the last one before the top, get the
            // darker flat nine.
            const bool intoMinor =
                next.quality == Quality::Minor7 && (span.chord.root + 5) % 12 == next.root;
            const bool flatNine =
                span.chord.quality == Quality::Dominant7 && (intoMinor || lastChord);
            const std::vector<int> notes = voice(span.chord, flatNine, previousCentre);
            // The chosen voicing becomes the reference for the next chord, whatever rhythm is
            // drawn for it.
            previousCentre = centre(notes);
            for (const Hit& hit : rhythm(span.beats, sustained, dice)) {
                const int on = swingTick(beat + hit.beat);
                const int off = swingTick(beat + hit.beat + hit.length);
                const int velocity = (sustained ? 50 : 62) + dice.between(-5, 5);
                for (int note : notes) {
                    track.note(on, off - on, kPianoChannel, note, velocity);
                }
            }
            beat += span.beats;
        }
    }
    return track;
}

} // namespace music
