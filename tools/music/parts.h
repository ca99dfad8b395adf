// The band: each function plays one instrument through the whole song.
#pragma once

#include "chart.h"
#include "midi_file.h"

namespace music {

// General MIDI channels and programs of the band.
inline constexpr int kVibesChannel = 0;
inline constexpr int kTrumpetChannel = 1;
inline constexpr int kPianoChannel = 2;
inline constexpr int kBassChannel = 3;
inline constexpr int kDrumChannel = 9;

MidiTrack conductor(const Song& song);
MidiTrack walkingBass(const Song& song, Dice& dice);
MidiTrack brushDrums(const Song& song, Dice& dice);
MidiTrack pianoComping(const Song& song, Dice& dice);
// The tune on the vibraphone and the muted trumpet: the head, then variations on it.
std::vector<MidiTrack> melodyParts(const Song& song, Dice& dice);

} // namespace music
