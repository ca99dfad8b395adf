/*
 * Writes a mono 16-bit PCM WAVE file by building the 44-byte header and every sample,
 * little-endian, in one byte string, and then writing that string in one go.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

namespace {

void putU32(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void putU16(std::string& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

} // namespace

bool writeWav(const std::string& path, const Signal& signal) {
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bits = 16;
    constexpr std::uint16_t blockAlign = channels * bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * blockAlign);

    std::string bytes = "RIFF";
    // The RIFF size counts everything after this field, which is 36 header bytes plus the data;
    // for example, 1000 samples give 2000 data bytes and a size of 2036.
    putU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    putU32(bytes, 16);
    putU16(bytes, 1); // PCM
    putU16(bytes, channels);
    putU32(bytes, kRate);
    putU32(bytes, kRate * blockAlign);
    putU16(bytes, blockAlign);
    putU16(bytes, bits);
    bytes += "data";
    putU32(bytes, dataBytes);
    for (double sample : signal) {
        // The sample is clamped and then scaled, so -1 maps to -32767 and 0.5 rounds to 16384; the
        // int16 cast keeps the two's-complement bits that putU16 writes.
        const double scaled = std::round(std::clamp(sample, -1.0, 1.0) * 32767.0);
        putU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(scaled)));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace synth
