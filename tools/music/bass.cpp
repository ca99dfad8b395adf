#include "parts.h"

#include <algorithm>
#include <cstdlib>

namespace music {

namespace {

constexpr int kLowest = 31;  // G1
constexpr int kHighest = 53; // F3
constexpr int kMiddle = 41;

// The pitch of the given class nearest to `around`, kept inside the bass range.
int nearest(int pitchClass, int around) {
    int best = -1;
    for (int pitch = kLowest; pitch <= kHighest; ++pitch) {
        if (pitch % 12 == pitchClass &&
            (best < 0 || std::abs(pitch - around) < std::abs(best - around))) {
            best = pitch;
        }
    }
    return best;
}

// The last note before a chord change leads into the new root: a half step below or above,
// a whole step above, or from the fifth below; never a repeat of the note before it.
int approach(int target, int before, Dice& dice) {
    const int steps[] = {-1, 1, 2, -5, 7};
    const int first = dice.below(4);
    for (int k = 0; k < 5; ++k) {
        const int pitch = target + steps[(first + k) % 5];
        if (pitch >= kLowest && pitch <= kHighest && pitch != before) {
            return pitch;
        }
    }
    return target;
}

// One chord's worth of walking quarter notes, from its root towards the next root. Every
// note takes the octave nearest to the one before, so the line moves in small steps.
std::vector<int> walk(const Chord& chord, int beats, int nextRoot, int previous, Dice& dice) {
    const int root = nearest(chord.root, (previous + kMiddle) / 2);
    if (beats == 2) {
        return {root, approach(nearest(nextRoot, root), root, dice)};
    }
    const std::vector<int> tones = chordTones(chord);
    const std::vector<int> scale = chordScale(chord);
    const int upward = nearest(nextRoot, root) >= root;
    int second = 0, third = 0;
    switch (dice.below(3)) {
    case 0: // through the chord
        second = tones[1];
        third = tones[2];
        break;
    case 1: // stepwise through the scale, towards the next root
        second = upward ? scale[1] : scale[5];
        third = upward ? scale[2] : scale[4];
        break;
    default: // fifth, then back to the third
        second = tones[2];
        third = tones[1];
        break;
    }
    const int two = nearest((chord.root + second) % 12, root);
    const int three = nearest((chord.root + third) % 12, two);
    return {root, two, three, approach(nearest(nextRoot, three), three, dice)};
}

} // namespace

MidiTrack walkingBass(const Song& song, Dice& dice) {
    MidiTrack track("Walking bass");
    track.program(0, kBassChannel, 32); // acoustic bass
    track.controller(0, kBassChannel, 7, 108);
    track.controller(0, kBassChannel, 10, 64);
    track.controller(0, kBassChannel, 91, 30);
    int previous = 41;
    int beat = 0;
    for (const Bar& bar : song) {
        // The head's first strain floats in two; after that the bass walks.
        const bool inTwo = bar.chorus == 0 && bar.sectionIndex == 0;
        for (const ChordSpan& span : bar.chords) {
            const int nextRoot = chordAt(song, beat + span.beats).root;
            const std::vector<int> line = walk(span.chord, span.beats, nextRoot, previous, dice);
            if (inTwo) {
                const int step = span.beats == 4 ? 2 : 1;
                // Half notes: the root, then the fifth (or, in a short chord, the root only).
                const int fifth = nearest((span.chord.root + 7) % 12, line.front());
                for (int i = 0; i < span.beats; i += step) {
                    const int pitch = i == 0 ? line.front() : fifth;
                    track.note((beat + i) * kTicksPerBeat, step * kTicksPerBeat - 40, kBassChannel,
                               pitch, 86 + dice.between(-4, 4));
                }
            } else {
                for (int i = 0; i < span.beats; ++i) {
                    const int accent = (beat + i) % 2 == 0 ? 90 : 82;
                    track.note((beat + i) * kTicksPerBeat, kTicksPerBeat - 50, kBassChannel,
                               line[i], accent + dice.between(-4, 4));
                }
                // Now and then a ghosted skip note on the late eighth.
                if (dice.chance(0.12)) {
                    const int last = beat + span.beats - 1;
                    track.note(swingTick(last + 0.5), 100, kBassChannel, line.back(), 52);
                }
            }
            previous = line.back();
            beat += span.beats;
        }
    }
    return track;
}

} // namespace music
