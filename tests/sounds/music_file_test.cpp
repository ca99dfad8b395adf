// The background music: a well-formed Standard MIDI File for General MIDI that lasts one to
// two and a half minutes and leaves no note hanging when it starts over.

#include "midi_reader.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

namespace {

const std::filesystem::path kMusic = std::filesystem::path(KONTORIX_DATA_DIR) / "Timewas.mid";

constexpr int kDrumChannel = 9; // channel 10 as musicians count

// Called on every event, but the && short-circuit reads data[1] only for 0x9_ status, and
// readTrack gives such events two data bytes.
bool isNoteOn(const MidiEvent& event) {
    return (event.status & 0xF0) == 0x90 && event.data[1] > 0;
}

// A note-on with velocity zero also counts as a release.
bool isNoteOff(const MidiEvent& event) {
    return (event.status & 0xF0) == 0x80 || ((event.status & 0xF0) == 0x90 && event.data[1] == 0);
}

class MusicFile : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(readMidi(kMusic, song_, error)) << error;
    }
    // back() needs no empty check because readMidi accepts only tracks that end in an end-of-track
    // event.
    long endTick() const {
        long end = 0;
        for (const MidiTrackData& track : song_.tracks) {
            end = std::max(end, track.events.back().tick);
        }
        return end;
    }
    MidiSong song_;
};

TEST_F(MusicFile, IsFormatOneWithTheBandInSeparateTracks) {
    EXPECT_EQ(song_.format, 1);
    EXPECT_GE(song_.tracks.size(), 3u);
    EXPECT_GT(song_.ticksPerQuarter, 0);
}

TEST_F(MusicFile, PlaysBetweenOneAndTwoAndAHalfMinutes) {
    const double seconds = durationSeconds(song_);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 150.0);
}

// Tempo is looked for only in the first track, at tick 0.
TEST_F(MusicFile, SetsItsTempoAtTheVeryStart) {
    // Otherwise every repeat would begin at the player's default tempo.
    bool tempoAtStart = false;
    for (const MidiEvent& event : song_.tracks.front().events) {
        tempoAtStart |= event.metaType == 0x51 && event.tick == 0;
    }
    EXPECT_TRUE(tempoAtStart);
}

TEST_F(MusicFile, EveryNoteIsReleasedBeforeTheEnd) {
    const long end = endTick();
    for (std::size_t t = 0; t < song_.tracks.size(); ++t) {
        // Counted separately for each track, so a note must be released in the same track that
        // started it; counts allow overlapping presses of one key.
        std::map<std::pair<int, int>, int> sounding; // (channel, key) -> open notes
        for (const MidiEvent& event : song_.tracks[t].events) {
            // The key is built for every event; the empty check guards meta events with no data,
            // and those never match either note test.
            const std::pair<int, int> key{event.status & 0x0F,
                                          event.data.empty() ? 0 : event.data[0]};
            if (isNoteOn(event)) {
                ++sounding[key];
            } else if (isNoteOff(event)) {
                EXPECT_GT(sounding[key], 0) << "release without a note, track " << t;
                --sounding[key];
                EXPECT_LE(event.tick, end);
            }
        }
        for (const auto& [note, open] : sounding) {
            EXPECT_EQ(open, 0) << "track " << t << " leaves key " << note.second << " hanging";
        }
    }
}

TEST_F(MusicFile, UsesGeneralMidiInstrumentsAndDrums) {
    std::set<int> programmed, melodic;
    bool drums = false;
    for (const MidiTrackData& track : song_.tracks) {
        for (const MidiEvent& event : track.events) {
            const int channel = event.status & 0x0F;
            // Program changes on the drum channel are not counted; in General MIDI that channel
            // sounds as drums without one.
            if ((event.status & 0xF0) == 0xC0 && channel != kDrumChannel) {
                programmed.insert(channel);
            }
            if (isNoteOn(event) && channel == kDrumChannel) {
                drums = true;
            } else if (isNoteOn(event)) {
                melodic.insert(channel);
            }
        }
    }
    EXPECT_TRUE(drums) << "no drums on channel 10";
    EXPECT_GE(melodic.size(), 3u);
    // Each melodic channel needs a program change somewhere in the file, in any track and at any
    // tick.
    for (int channel : melodic) {
        EXPECT_TRUE(programmed.count(channel)) << "channel " << channel << " has no instrument";
    }
}

} // namespace
