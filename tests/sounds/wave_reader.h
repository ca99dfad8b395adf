// Reads RIFF/WAVE files the way a strict player would, for checking the generated sounds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct WaveFile {
    int format = 0; // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; // interleaved; filled for 16-bit PCM only

    double seconds() const;
};

// Parses the file; on failure returns false and says why in `error`.
bool readWave(const std::filesystem::path& path, WaveFile& wave, std::string& error);
