// Reads Standard MIDI Files strictly enough to check the generated music.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct MidiEvent {
    long tick = 0;  // absolute
    int status = 0; // 0x80..0xEF for channel events, 0xFF meta, 0xF0/0xF7 sysex
    int metaType = -1;
    std::vector<std::uint8_t> data;
};

struct MidiTrackData {
    std::vector<MidiEvent> events;
};

struct MidiSong {
    int format = 0;
    int ticksPerQuarter = 0;
    std::vector<MidiTrackData> tracks;
};

// Parses header and every track chunk (running status included); false and a reason when the
// file is malformed.
bool readMidi(const std::filesystem::path& path, MidiSong& song, std::string& error);

// Playing time up to the last track's end, following every tempo change.
double durationSeconds(const MidiSong& song);
