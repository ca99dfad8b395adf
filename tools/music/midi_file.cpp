/*
 * Builds a Standard MIDI File in memory and writes it out. Each MidiTrack collects events with an
 * absolute tick in any order. encode sorts them by tick, then order, then insertion sequence, and
 * turns absolute ticks into the delta times the format stores, closing the MTrk chunk at a
 * caller-chosen tick. writeMidiFile puts a format-1 MThd header with the track count and ticks per
 * quarter in front of every track's chunk.
 */
#include "midi_file.h"

#include <algorithm>
#include <fstream>
#include <tuple>
#include <utility>

namespace music {

namespace {

// MIDI variable-length quantity: seven bits per byte, the most significant group first, with the
// top bit set on every byte but the last. Example: 200 gives 0x48 first, then 200>>7 = 1 is
// inserted in front as 0x81, so the result is 0x81 0x48.
std::string variableLength(std::uint32_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0) {
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    }
    return bytes;
}

std::string bigEndian(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = size - 1; i >= 0; --i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return bytes;
}

std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

std::string metaEvent(int type, const std::string& data) {
    return bytesOf({0xFF, type}) + variableLength(static_cast<std::uint32_t>(data.size())) + data;
}

} // namespace

MidiTrack::MidiTrack(std::string name) : name_(std::move(name)) {}

void MidiTrack::add(int tick, int order, std::string bytes) {
    // The running event count becomes the sequence, so events with equal tick and order keep the
    // order in which they were added.
    events_.push_back({tick, order, static_cast<int>(events_.size()), std::move(bytes)});
}

void MidiTrack::note(int tick, int length, int channel, int key, int velocity) {
    const int clampedVelocity = std::clamp(velocity, 1, 127);
    add(tick, 2, bytesOf({0x90 | channel, key, clampedVelocity}));
    // A length under one tick still ends one tick later, so a note never stops at the tick it
    // starts. Note-offs get order 0 and note-ons order 2, so a key that ends where it starts again
    // is released before it sounds.
    add(tick + std::max(length, 1), 0, bytesOf({0x80 | channel, key, 0x40}));
}

void MidiTrack::program(int tick, int channel, int program) {
    add(tick, 1, bytesOf({0xC0 | channel, program}));
}

void MidiTrack::controller(int tick, int channel, int number, int value) {
    add(tick, 1, bytesOf({0xB0 | channel, number, value}));
}

void MidiTrack::tempo(int tick, int microsecondsPerQuarter) {
    add(tick, 1, metaEvent(0x51, bigEndian(static_cast<std::uint32_t>(microsecondsPerQuarter), 3)));
}

void MidiTrack::timeSignature(int tick, int numerator, int denominatorPower) {
    add(tick, 1, metaEvent(0x58, bytesOf({numerator, denominatorPower, 24, 8})));
}

void MidiTrack::keySignature(int tick, int sharps, bool minor) {
    add(tick, 1, metaEvent(0x59, bytesOf({sharps & 0xFF, minor ? 1 : 0})));
}

std::string MidiTrack::encode(int endTick) const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order, a.sequence) < std::tie(b.tick, b.order, b.sequence);
    });
    std::string body = variableLength(0) + metaEvent(0x03, name_);
    int now = 0;
    for (const Event& event : sorted) {
        body += variableLength(static_cast<std::uint32_t>(event.tick - now)) + event.bytes;
        now = event.tick;
    }
    // If the last event lies beyond endTick, the gap is clamped to zero, so the end-of-track
    // marker never steps back in time.
    body += variableLength(static_cast<std::uint32_t>(std::max(0, endTick - now)));
    body += metaEvent(0x2F, "");
    return "MTrk" + bigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

bool writeMidiFile(const std::string& path, int ticksPerQuarter,
                   const std::vector<MidiTrack>& tracks, int endTick) {
    std::string bytes = "MThd" + bigEndian(6, 4) + bigEndian(1, 2) +
                        bigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                        bigEndian(static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const MidiTrack& track : tracks) {
        bytes += track.encode(endTick);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace music
