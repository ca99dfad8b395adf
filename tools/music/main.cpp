// Composes the background music "Timewas.mid": a light swing tune for vibraphone, muted
// trumpet, electric piano, walking bass and brushes, two choruses of AABA in F. Its last bar
// turns back to the first, so the endless repeat runs on without a seam.

#include "chart.h"
#include "midi_file.h"
#include "parts.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    using namespace music;
    const Song song = songChart();
    // Each player has its own fixed seed, so changing one part leaves the others as they are.
    Dice bassDice(1), drumDice(2), pianoDice(3), melodyDice(4);
    std::vector<MidiTrack> tracks = {conductor(song)};
    for (MidiTrack& melody : melodyParts(song, melodyDice)) {
        tracks.push_back(std::move(melody));
    }
    tracks.push_back(pianoComping(song, pianoDice));
    tracks.push_back(walkingBass(song, bassDice));
    tracks.push_back(brushDrums(song, drumDice));
    if (!writeMidiFile(argv[1], kTicksPerBeat, tracks, songEndTick(song))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
