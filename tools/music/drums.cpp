#include "parts.h"

namespace music {

namespace {

// General MIDI percussion keys.
constexpr int kKick = 36;
constexpr int kSnare = 38;
constexpr int kPedalHat = 44;
constexpr int kLowTom = 45;
constexpr int kMidTom = 47;
constexpr int kCrash = 49;
constexpr int kRide = 51;

void hit(MidiTrack& track, double beat, int key, int velocity) {
    track.note(swingTick(beat), 60, kDrumChannel, key, velocity);
}

void hitAtTick(MidiTrack& track, int tick, int key, int velocity) {
    track.note(tick, 60, kDrumChannel, key, velocity);
}

// Snare triplets into the next section; toms as well before the song starts over.
void fill(MidiTrack& track, int barStart, bool big, Dice& dice) {
    const int beat3 = (barStart + 2) * kTicksPerBeat;
    const int beat4 = (barStart + 3) * kTicksPerBeat;
    if (big) {
        hitAtTick(track, beat3, kSnare, 50);
        hitAtTick(track, beat3 + 160, kSnare, 55);
        hitAtTick(track, beat3 + 320, kMidTom, 60);
        hitAtTick(track, beat4, kMidTom, 64);
        hitAtTick(track, beat4 + 160, kLowTom, 68);
        hitAtTick(track, beat4 + 320, kLowTom, 72);
        return;
    }
    hitAtTick(track, beat4, kSnare, 45 + dice.between(0, 8));
    hitAtTick(track, beat4 + 320, kSnare, 58 + dice.between(0, 8));
}

} // namespace

MidiTrack brushDrums(const Song& song, Dice& dice) {
    MidiTrack track("Brushes");
    // The brush kit where the synthesiser has one; players without it fall back to the
    // standard kit, which the keys below also suit.
    track.program(0, kDrumChannel, 40);
    track.controller(0, kDrumChannel, 7, 92);
    track.controller(0, kDrumChannel, 10, 64);
    track.controller(0, kDrumChannel, 91, 40);
    for (int b = 0; b < barCount(song); ++b) {
        const Bar& bar = song[b];
        const int start = b * kBeatsPerBar;
        const int lift = bar.chorus == 1 ? 8 : 0;
        const bool sectionStart = bar.barInSection == 0;
        if (sectionStart && (bar.sectionIndex == 0 || bar.section == 'B')) {
            hit(track, start, kCrash, (bar.sectionIndex == 0 ? 64 : 56) + lift);
            hit(track, start, kKick, 60);
        }
        // Ride: "ding, ding-a ding, ding-a".
        const double rideBeats[] = {0.0, 1.0, 1.5, 2.0, 3.0, 3.5};
        const int rideVelocity[] = {58, 72, 48, 60, 72, 48};
        for (int i = 0; i < 6; ++i) {
            hit(track, start + rideBeats[i], kRide, rideVelocity[i] + lift + dice.between(-4, 4));
        }
        hit(track, start + 1, kPedalHat, 62);
        hit(track, start + 3, kPedalHat, 62);
        for (int beat = 0; beat < 4; ++beat) {
            hit(track, start + beat, kKick, 26 + lift / 2);
        }
        const bool lastOfSection = bar.barInSection == 7;
        if (lastOfSection) {
            fill(track, start, b == barCount(song) - 1, dice);
            continue;
        }
        // Light snare comments on the late eighths.
        for (int beat = 0; beat < 4; ++beat) {
            if (dice.chance(bar.chorus == 1 ? 0.16 : 0.08)) {
                hit(track, start + beat + 0.5, kSnare, 34 + dice.between(0, 12));
            }
        }
    }
    return track;
}

} // namespace music
