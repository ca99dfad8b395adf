/*
 * Parses a Standard MIDI File into a song of tracks whose events carry absolute ticks, and
 * measures how long it plays. readMidi loads the whole file, checks the 14-byte header, then hands
 * each MTrk chunk's byte range to readTrack through a Cursor bounded to that range. readTrack
 * decodes delta times, meta, sysex and channel events with running status, and stops at the
 * end-of-track event. durationSeconds works only on the parsed song.
 */
#include "midi_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace {

// Reads forward through one slice [at, end) of a string it only references, so the string must
// outlive the cursor; every read returns false rather than passing end.
class Cursor {
public:
    Cursor(const std::string& bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(end) {}
    bool done() const { return at_ >= end_; }
    bool byte(std::uint8_t& value) {
        if (at_ >= end_) {
            return false;
        }
        value = static_cast<std::uint8_t>(bytes_[at_++]);
        return true;
    }
    // Decodes a variable-length quantity of seven bits per byte, with the high bit set on every
    // byte but the last: 0x81 0x00 gives (1 << 7) | 0 = 128. Fails when bytes run out or a fourth
    // byte still has its high bit set.
    bool variableLength(std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) {
                return false;
            }
            value = (value << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }
    bool take(std::size_t count, std::vector<std::uint8_t>& out) {
        if (at_ + count > end_) {
            return false;
        }
        out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
        at_ += count;
        return true;
    }

private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// No bounds check, so the caller must first make sure that size bytes exist at at.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Program change (0xC_) and channel pressure (0xD_) carry one data byte and every other channel
// message carries two, so 0xC3 gives 1 and 0x93 gives 2.
int channelDataLength(int status) {
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool readTrack(Cursor cursor, MidiTrackData& track, std::string& error) {
    long tick = 0;
    // Zero means no status has been seen yet; each call starts fresh, so running status never
    // carries over from one track to the next.
    int runningStatus = 0;
    while (!cursor.done()) {
        std::uint32_t delta = 0;
        std::uint8_t first = 0;
        if (!cursor.variableLength(delta) || !cursor.byte(first)) {
            error = "truncated event";
            return false;
        }
        tick += delta;
        MidiEvent event;
        event.tick = tick;
        if (first == 0xFF) {
            std::uint8_t type = 0;
            std::uint32_t length = 0;
            if (!cursor.byte(type) || !cursor.variableLength(length) ||
                !cursor.take(length, event.data)) {
                error = "truncated meta event";
                return false;
            }
            event.status = 0xFF;
            event.metaType = type;
        } else if (first == 0xF0 || first == 0xF7) {
            std::uint32_t length = 0;
            if (!cursor.variableLength(length) || !cursor.take(length, event.data)) {
                error = "truncated sysex";
                return false;
            }
            event.status = first;
        } else {
            // A byte below 0x80 here is the first data byte of a message that reuses the previous
            // status: after 0x90 3C 40, the bytes 3E 40 are read as another 0x90 event.
            if (first & 0x80) {
                runningStatus = first;
            } else if (runningStatus == 0) {
                error = "data byte without status";
                return false;
            }
            const int needed = channelDataLength(runningStatus);
            std::uint8_t data[2] = {first, 0};
            for (int have = (first & 0x80) ? 0 : 1; have < needed; ++have) {
                if (!cursor.byte(data[have])) {
                    error = "truncated channel event";
                    return false;
                }
            }
            if (data[0] > 127 || data[needed - 1] > 127) {
                error = "data byte above 127";
                return false;
            }
            event.status = runningStatus;
            event.data.assign(data, data + needed);
        }
        track.events.push_back(event);
        // Non-meta events keep metaType -1, so only the end-of-track meta event (0x2F) ends the
        // loop, and it must be the chunk's last bytes.
        if (event.metaType == 0x2F) {
            if (!cursor.done()) {
                error = "bytes after end of track";
                return false;
            }
            return true;
        }
    }
    error = "track without end-of-track event";
    return false;
}

} // namespace

bool readMidi(const std::filesystem::path& path, MidiSong& song, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open";
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // The header chunk must be exactly 6 bytes long, which puts the first track at offset 14.
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0 || bigEndian(bytes, 4, 4) != 6) {
        error = "no MThd header of length 6";
        return false;
    }
    song.format = static_cast<int>(bigEndian(bytes, 8, 2));
    const std::uint32_t trackCount = bigEndian(bytes, 10, 2);
    const std::uint32_t division = bigEndian(bytes, 12, 2);
    // With the top bit set the division counts SMPTE frames, not ticks per quarter note, which
    // durationSeconds cannot use.
    if (division & 0x8000) {
        error = "SMPTE time division";
        return false;
    }
    song.ticksPerQuarter = static_cast<int>(division);
    std::size_t at = 14;
    for (std::uint32_t t = 0; t < trackCount; ++t) {
        if (at + 8 > bytes.size() || bytes.compare(at, 4, "MTrk") != 0) {
            error = "track " + std::to_string(t) + " has no MTrk header";
            return false;
        }
        const std::size_t length = bigEndian(bytes, at + 4, 4);
        if (at + 8 + length > bytes.size()) {
            error = "track " + std::to_string(t) + " runs past the end";
            return false;
        }
        MidiTrackData track;
        // The cursor stops at this chunk's declared length, so a track can never read into the
        // next chunk; the track's error is prefixed with its index.
        if (!readTrack(Cursor(bytes, at + 8, at + 8 + length), track, error)) {
            error = "track " + std::to_string(t) + ": " + error;
            return false;
        }
        song.tracks.push_back(track);
        at += 8 + length;
    }
    if (at != bytes.size()) {
        error = "bytes after the last track";
        return false;
    }
    return true;
}

// Merges tempo events from all tracks into one map, where a later track wins at the same tick,
// then sums each tempo span up to the latest final tick. At 480 ticks per quarter with end 960,
// and 500000 changing to 250000 at tick 480: 480 * 0.5 / 480 + 480 * 0.25 / 480 = 0.75 s.
double durationSeconds(const MidiSong& song) {
    std::map<long, double> tempoAt{{0, 500000.0}}; // the standard's default, 120 bpm
    long end = 0;
    for (const MidiTrackData& track : song.tracks) {
        for (const MidiEvent& event : track.events) {
            if (event.metaType == 0x51 && event.data.size() == 3) {
                tempoAt[event.tick] = event.data[0] << 16 | event.data[1] << 8 | event.data[2];
            }
        }
        if (!track.events.empty()) {
            end = std::max(end, track.events.back().tick);
        }
    }
    double seconds = 0.0;
    for (auto it = tempoAt.begin(); it != tempoAt.end() && it->first < end; ++it) {
        const auto next = std::next(it);
        const long until = next == tempoAt.end() ? end : std::min(end, next->first);
        seconds += static_cast<double>(until - it->first) * it->second / 1e6 / song.ticksPerQuarter;
    }
    return seconds;
}
