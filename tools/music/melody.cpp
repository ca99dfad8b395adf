#include "parts.h"

#include <algorithm>
#include <cstdlib>

namespace music {

namespace {

struct Note {
    int bar; // within the section
    double beat;
    double length;
    int pitch;
};

using Phrase = std::vector<Note>;

// The first six bars of the A strain: a sighing figure that climbs through IV7 and VI7.
Phrase strainOpening() {
    return {{0, 0.0, 1.5, 76}, {0, 1.5, 0.5, 77}, {0, 2.0, 1.0, 76}, {0, 3.0, 1.0, 72},
            {1, 0.0, 1.5, 74}, {1, 1.5, 0.5, 72}, {1, 2.0, 2.0, 68}, {2, 0.5, 0.5, 67},
            {2, 1.0, 0.5, 69}, {2, 1.5, 0.5, 72}, {2, 2.0, 1.5, 76}, {2, 3.5, 0.5, 74},
            {3, 0.0, 2.0, 78}, {3, 2.5, 0.5, 76}, {3, 3.0, 1.0, 74}, {4, 0.0, 1.5, 77},
            {4, 1.5, 0.5, 74}, {4, 2.0, 1.0, 70}, {4, 3.0, 1.0, 67}, {5, 0.0, 1.0, 76},
            {5, 1.0, 0.5, 74}, {5, 1.5, 0.5, 72}, {5, 2.0, 1.0, 70}, {5, 3.0, 0.5, 69},
            {5, 3.5, 0.5, 67}};
}

Phrase withEnding(Phrase phrase, const Phrase& ending) {
    phrase.insert(phrase.end(), ending.begin(), ending.end());
    return phrase;
}

// A1: settles on the turnaround.
Phrase firstStrain() {
    return withEnding(strainOpening(), {{6, 0.0, 2.0, 69},
                                        {6, 2.0, 2.0, 72},
                                        {7, 0.0, 1.0, 70},
                                        {7, 1.0, 1.0, 69},
                                        {7, 2.0, 1.5, 67}});
}

// A2: runs up to the top of the chord and hands over to the bridge.
Phrase secondStrain() {
    return withEnding(strainOpening(), {{6, 0.0, 0.5, 69},
                                        {6, 0.5, 0.5, 72},
                                        {6, 1.0, 0.5, 76},
                                        {6, 1.5, 2.5, 77},
                                        {7, 2.0, 0.5, 75},
                                        {7, 2.5, 0.5, 74},
                                        {7, 3.0, 1.0, 72}});
}

// A3: ends with a pickup that leads into the tune's first note when the song starts over.
Phrase lastStrain() {
    return withEnding(strainOpening(), {{6, 0.0, 2.0, 69},
                                        {6, 2.0, 2.0, 72},
                                        {7, 0.0, 1.5, 74},
                                        {7, 1.5, 0.5, 72},
                                        {7, 2.0, 1.0, 70},
                                        {7, 3.0, 0.5, 67},
                                        {7, 3.5, 0.5, 74}});
}

Phrase bridgeTune() {
    return {{0, 0.0, 1.5, 74}, {0, 1.5, 0.5, 77}, {0, 2.0, 2.0, 81}, {1, 0.0, 1.5, 79},
            {1, 1.5, 0.5, 77}, {1, 2.0, 1.0, 73}, {1, 3.0, 1.0, 70}, {2, 0.0, 1.5, 72},
            {2, 1.5, 0.5, 76}, {2, 2.0, 2.0, 79}, {3, 0.0, 1.5, 78}, {3, 1.5, 0.5, 76},
            {3, 2.0, 1.0, 72}, {3, 3.0, 1.0, 69}, {4, 0.0, 1.0, 70}, {4, 1.0, 0.5, 74},
            {4, 1.5, 0.5, 77}, {4, 2.0, 2.0, 81}, {5, 0.0, 1.5, 79}, {5, 1.5, 0.5, 76},
            {5, 2.0, 1.0, 74}, {5, 3.0, 1.0, 72}, {6, 0.0, 2.0, 70}, {6, 2.0, 1.0, 69},
            {6, 3.0, 1.0, 67}, {7, 0.0, 2.0, 77}, {7, 2.0, 2.0, 76}};
}

// The second time through, phrases that start on a downbeat are pushed an eighth early,
// as a player would.
Phrase anticipated(Phrase phrase) {
    for (std::size_t i = 1; i < phrase.size(); ++i) {
        Note& note = phrase[i];
        const Note& before = phrase[i - 1];
        const double beforeEnd = before.bar * 4 + before.beat + before.length;
        if (note.beat == 0.0 && note.bar % 2 == 0 && beforeEnd <= note.bar * 4 - 0.5) {
            note.bar -= 1;
            note.beat = 3.5;
            note.length += 0.5;
        }
    }
    return phrase;
}

struct Range {
    int low, high;
};

// Nearest pitch to `from` in the given direction that is a chord tone (or, with
// passing = true, any note of the chord's scale).
int step(int from, int direction, const Chord& chord, bool passing) {
    const std::vector<int> scale = chordScale(chord);
    for (int distance = 1; distance <= 12; ++distance) {
        const int pitch = from + direction * distance;
        const int interval = ((pitch - chord.root) % 12 + 12) % 12;
        const bool inScale = std::find(scale.begin(), scale.end(), interval) != scale.end();
        if (passing ? inScale : isTone(chord, pitch)) {
            return pitch;
        }
    }
    return from;
}

// A two-bar improvised phrase: a busy first bar that rises or falls through the changes, a
// second bar that comes to rest on a chord tone and leaves room to breathe.
Phrase improvisedPair(const Song& song, int sectionStartBar, int pairBar, int& pitch, Range range,
                      Dice& dice) {
    struct Rhythm {
        std::vector<std::pair<double, double>> notes;
    };
    const Rhythm busy[] = {
        {{{0, 0.5}, {0.5, 0.5}, {1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 0.5}, {3.5, 0.5}}},
        {{{0.5, 0.5}, {1, 0.5}, {1.5, 1}, {2.5, 0.5}, {3, 1}}},
        {{{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 1.5}}},
        {{{1, 0.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 0.5}, {3.5, 0.5}}},
    };
    const Rhythm resting[] = {{{{0, 2.5}}},
                              {{{0, 0.5}, {0.5, 0.5}, {1, 2}}},
                              {{{0, 1}, {1, 1.5}}},
                              {{{0.5, 0.5}, {1, 2}}}};
    Phrase phrase;
    int direction = pitch < (range.low + range.high) / 2 ? 1 : -1;
    for (int half = 0; half < 2; ++half) {
        const Rhythm& rhythm = half == 0 ? busy[dice.below(4)] : resting[dice.below(4)];
        const int bar = pairBar + half;
        for (std::size_t i = 0; i < rhythm.notes.size(); ++i) {
            const auto [beat, length] = rhythm.notes[i];
            const int absoluteBeat =
                (sectionStartBar + bar) * kBeatsPerBar + static_cast<int>(beat);
            const Chord chord = chordAt(song, absoluteBeat);
            const bool strong = beat == static_cast<int>(beat);
            const bool last = half == 1 && i + 1 == rhythm.notes.size();
            int next = step(pitch, direction, chord, !strong && !last);
            if (next > range.high || next < range.low) {
                // At the edge of the instrument's range the line turns back.
                direction = -direction;
                next = step(pitch, direction, chord, !strong && !last);
            }
            pitch = next;
            if (dice.chance(0.15)) {
                direction = -direction; // the line turns now and then
            }
            phrase.push_back({bar, beat, length, pitch});
        }
    }
    return phrase;
}

// Eight bars of variations; `pitch` carries the line on from where the player left off.
Phrase improvisedSection(const Song& song, int sectionStartBar, Range range, int& pitch,
                         Dice& dice) {
    Phrase section;
    for (int pair = 0; pair < 8; pair += 2) {
        const Phrase part = improvisedPair(song, sectionStartBar, pair, pitch, range, dice);
        section.insert(section.end(), part.begin(), part.end());
    }
    return section;
}

void play(MidiTrack& track, int channel, const Phrase& phrase, int sectionStartBar, int transpose,
          int loudness, Dice& dice) {
    for (const Note& note : phrase) {
        const double start = (sectionStartBar + note.bar) * kBeatsPerBar + note.beat;
        const int on = swingTick(start);
        // Short notes detached, long ones nearly full.
        const int gap = note.length <= 0.5 ? 50 : 30;
        const int off = swingTick(start + note.length) - gap;
        // Off-beats a touch stronger: the lilt of swing phrasing.
        const int accent = note.beat != static_cast<int>(note.beat) ? 6 : 0;
        track.note(on, off - on, channel, note.pitch + transpose,
                   loudness + accent + dice.between(-5, 5));
    }
}

void setUp(MidiTrack& track, int channel, int program, int volume, int pan) {
    track.program(0, channel, program);
    track.controller(0, channel, 7, volume);
    track.controller(0, channel, 10, pan);
    track.controller(0, channel, 91, 60);
}

} // namespace

std::vector<MidiTrack> melodyParts(const Song& song, Dice& dice) {
    MidiTrack vibes("Vibraphone");
    MidiTrack trumpet("Muted trumpet");
    setUp(vibes, kVibesChannel, 11, 100, 76);
    setUp(trumpet, kTrumpetChannel, 59, 92, 52);
    const Phrase strains[] = {firstStrain(), secondStrain(), bridgeTune(), lastStrain()};
    const Range trumpetRange{62, 79}, vibesRange{67, 86};
    int trumpetPitch = 69, vibesPitch = 77;
    for (int chorus = 0; chorus < 2; ++chorus) {
        for (int section = 0; section < 4; ++section) {
            const int start = (chorus * 4 + section) * 8;
            if (chorus == 0) {
                // The head on the vibraphone; the repeat of the A strain already leans forward.
                play(vibes, kVibesChannel,
                     section == 1 ? anticipated(strains[section]) : strains[section], start, 0, 84,
                     dice);
            } else if (section < 2) {
                play(trumpet, kTrumpetChannel,
                     improvisedSection(song, start, trumpetRange, trumpetPitch, dice), start, 0, 88,
                     dice);
            } else if (section == 2) {
                play(vibes, kVibesChannel,
                     improvisedSection(song, start, vibesRange, vibesPitch, dice), start, 0, 82,
                     dice);
            } else {
                // Out chorus: the tune in octaves, vibraphone above, trumpet below.
                play(vibes, kVibesChannel, strains[section], start, 0, 86, dice);
                play(trumpet, kTrumpetChannel, strains[section], start, -12, 80, dice);
            }
        }
    }
    return {vibes, trumpet};
}

} // namespace music
