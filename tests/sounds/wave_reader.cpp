/*
 * Reads a RIFF/WAVE file into a WaveFile, keeping samples only for 16-bit PCM. readWave loads the
 * whole file, checks the RIFF size against the file length, then walks the chunks in order: a fmt
 * chunk must come before data, and its rates must agree with each other. seconds() derives the
 * length from the sample count.
 */
#include "wave_reader.h"

#include <fstream>
#include <iterator>

namespace {

// Reads size bytes low byte first, so 0x44 0xAC gives 0xAC44.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

} // namespace

// Samples are interleaved across channels, so 88200 stereo samples at 44100 Hz give 1.0 s.
double WaveFile::seconds() const {
    if (channels == 0 || sampleRate == 0) {
        return 0.0;
    }
    return static_cast<double>(samples.size()) / channels / sampleRate;
}

bool readWave(const std::filesystem::path& path, WaveFile& wave, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open";
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "no RIFF/WAVE header";
        return false;
    }
    if (littleEndian(bytes, 4, 4) != bytes.size() - 8) {
        error = "RIFF size does not match the file";
        return false;
    }
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            error = "chunk '" + id + "' runs past the end";
            return false;
        }
        if (id == "fmt " && size >= 16) {
            wave.format = static_cast<int>(littleEndian(bytes, body, 2));
            wave.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            wave.sampleRate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            const std::uint32_t byteRate = littleEndian(bytes, body + 8, 4);
            const std::uint32_t blockAlign = littleEndian(bytes, body + 12, 2);
            wave.bitsPerSample = static_cast<int>(littleEndian(bytes, body + 14, 2));
            // For 16-bit stereo: 2 * 16 / 8 = 4 bytes per frame, and 44100 * 4 = 176400 bytes per
            // second.
            const std::uint32_t expectedAlign = wave.channels * wave.bitsPerSample / 8;
            if (blockAlign != expectedAlign || byteRate != wave.sampleRate * expectedAlign) {
                error = "inconsistent byte rate or block alignment";
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data before fmt";
                return false;
            }
            if (wave.format == 1 && wave.bitsPerSample == 16) {
                // An odd trailing byte is dropped; other formats leave samples empty but still
                // succeed, and a second data chunk appends.
                for (std::size_t i = 0; i + 1 < size; i += 2) {
                    wave.samples.push_back(
                        static_cast<std::int16_t>(littleEndian(bytes, body + i, 2)));
                }
            }
            haveData = true;
        }
        // A 5-byte chunk moves the next chunk to body + 6.
        at = body + size + (size % 2); // chunks are padded to even length
    }
    if (!haveFormat || !haveData) {
        error = "missing fmt or data chunk";
        return false;
    }
    return true;
}
