// The wave files the game plays by name: all there, plain 16-bit PCM, short, audible, never
// clipping, free of clicks and about equally loud.

#include "wave_reader.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kDataFolder = KONTORIX_DATA_DIR;

struct Sound {
    const char* name;
    double maxSeconds;
};

void PrintTo(const Sound& sound, std::ostream* out) {
    *out << sound.name;
}

// Dice and card sounds come with every roll and every card: they must be over within a second.
constexpr double kQuick = 1.0;
constexpr double kLong = 2.0;

const Sound kSounds[] = {
    {"Wuerfel.wav", kQuick}, {"Verlierer.wav", kLong}, {"Geld4.wav", kLong},
    {"Karte.wav", kQuick},   {"Jipee.wav", kLong},     {"Leider.wav", kLong},
    {"Pop.wav", kLong},      {"Rang.wav", kLong},      {"Hmm.wav", kLong},
    {"Info.wav", kLong},     {"Richtig.wav", kLong},   {"Falsch.wav", kLong},
    {"Geld1.wav", kLong},    {"Niesen.wav", kLong},    {"Frage.wav", kLong},
    {"Krank.wav", kLong},    {"Geld2.wav", kLong},     {"Hund.wav", kLong},
    {"Saege.wav", kLong},    {"Auto.wav", kLong},      {"Geld3.wav", kLong},
    {"Dusche.wav", kLong},   {"Tastatur.wav", kLong},  {"Klavier.wav", kLong},
    {"Urlaub.wav", kLong},   {"Drucker.wav", kLong},   {"Wuerfeln.wav", kQuick},
    {"Karten.wav", kQuick},  {"Meer.wav", kLong},      {"Tennis.wav", kLong},
};

constexpr double kFullScale = 32768.0;

double toDb(double level) {
    return 20.0 * std::log10(std::max(level, 1e-9));
}

double peakDb(const WaveFile& wave) {
    int peak = 0;
    for (std::int16_t sample : wave.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return toDb(peak / kFullScale);
}

double rmsDb(const WaveFile& wave) {
    double sum = 0.0;
    for (std::int16_t sample : wave.samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return toDb(std::sqrt(sum / static_cast<double>(wave.samples.size())) / kFullScale);
}

// Loudness as a listener hears it: the mean power of the 50 ms stretches that sound, leaving
// out gaps and fading tails more than 20 dB under the loudest stretch.
double gatedLoudnessDb(const WaveFile& wave) {
    const std::size_t window = static_cast<std::size_t>(wave.sampleRate * wave.channels / 20);
    std::vector<double> powers;
    for (std::size_t start = 0; start + window <= wave.samples.size(); start += window) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            sum += static_cast<double>(wave.samples[i]) * wave.samples[i];
        }
        powers.push_back(sum / static_cast<double>(window) / (kFullScale * kFullScale));
    }
    const double loudest = *std::max_element(powers.begin(), powers.end());
    double sum = 0.0;
    int count = 0;
    for (double power : powers) {
        if (power >= loudest / 100.0) {
            sum += power;
            ++count;
        }
    }
    return 10.0 * std::log10(sum / count);
}

WaveFile load(const Sound& sound) {
    WaveFile wave;
    std::string error;
    EXPECT_TRUE(readWave(kDataFolder / sound.name, wave, error)) << sound.name << ": " << error;
    return wave;
}

class SoundFile : public testing::TestWithParam<Sound> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(readWave(kDataFolder / GetParam().name, wave_, error)) << error;
        ASSERT_EQ(wave_.format, 1) << "not PCM";
        ASSERT_EQ(wave_.bitsPerSample, 16);
        ASSERT_FALSE(wave_.samples.empty());
    }
    WaveFile wave_;
};

TEST_P(SoundFile, IsMonoOrStereoAtACommonRate) {
    EXPECT_TRUE(wave_.channels == 1 || wave_.channels == 2) << wave_.channels;
    EXPECT_TRUE(wave_.sampleRate == 22050 || wave_.sampleRate == 44100) << wave_.sampleRate;
}

TEST_P(SoundFile, IsShort) {
    EXPECT_GT(wave_.seconds(), 0.05);
    if (GetParam().maxSeconds == kQuick) {
        EXPECT_LT(wave_.seconds(), kQuick);
    } else {
        EXPECT_LE(wave_.seconds(), GetParam().maxSeconds);
    }
}

TEST_P(SoundFile, IsClearlyAudible) {
    EXPECT_GT(rmsDb(wave_), -30.0);
}

TEST_P(SoundFile, PeaksStayAtLeastOneDecibelBelowFullScale) {
    EXPECT_LE(peakDb(wave_), -1.0);
}

TEST_P(SoundFile, StartsAndEndsNearSilence) {
    // A sound cut off mid-wave clicks when it starts or stops.
    constexpr int kQuiet = 1000;
    EXPECT_LT(std::abs(static_cast<int>(wave_.samples.front())), kQuiet);
    EXPECT_LT(std::abs(static_cast<int>(wave_.samples.back())), kQuiet);
}

TEST_P(SoundFile, HasNoDcOffset) {
    double sum = 0.0;
    for (std::int16_t sample : wave_.samples) {
        sum += sample;
    }
    EXPECT_LT(std::abs(sum / static_cast<double>(wave_.samples.size())), 0.01 * kFullScale);
}

INSTANTIATE_TEST_SUITE_P(GameSounds, SoundFile, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<Sound>& sound) {
                             std::string name = sound.param.name;
                             return name.substr(0, name.find('.'));
                         });

TEST(SoundSet, AllSoundsAreAboutEquallyLoud) {
    // The generator matches a frequency-weighted loudness; this plain measure lets bright
    // sounds (coins) read a little lower and short thumps a little higher.
    constexpr double kAllowedSpreadDb = 8.0;
    std::vector<std::pair<double, std::string>> loudness;
    for (const Sound& sound : kSounds) {
        const WaveFile wave = load(sound);
        ASSERT_FALSE(wave.samples.empty()) << sound.name;
        loudness.push_back({gatedLoudnessDb(wave), sound.name});
    }
    std::sort(loudness.begin(), loudness.end());
    std::ostringstream table;
    for (const auto& [db, name] : loudness) {
        table << name << ' ' << db << '\n';
    }
    EXPECT_LE(loudness.back().first - loudness.front().first, kAllowedSpreadDb) << table.str();
}

} // namespace
