// A minimal Standard MIDI File writer: tracks of timed events, written as format 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

class MidiTrack {
public:
    explicit MidiTrack(std::string name);

    void note(int tick, int length, int channel, int key, int velocity);
    void program(int tick, int channel, int program);
    void controller(int tick, int channel, int number, int value);
    void tempo(int tick, int microsecondsPerQuarter);
    void timeSignature(int tick, int numerator, int denominatorPower);
    void keySignature(int tick, int sharps, bool minor);

    // The track's bytes ("MTrk" chunk), with its end marked at endTick.
    std::string encode(int endTick) const;

private:
    struct Event {
        int tick;
        int order; // note-offs before everything else at the same tick
        int sequence;
        std::string bytes;
    };
    void add(int tick, int order, std::string bytes);

    std::string name_;
    std::vector<Event> events_;
};

// Writes a format-1 file with the given ticks per quarter note. Returns false on failure.
bool writeMidiFile(const std::string& path, int ticksPerQuarter,
                   const std::vector<MidiTrack>& tracks, int endTick);

} // namespace music
