#include "TestPaths.h"
#include "TestWindow.h"
#include "core/texts/Klang.h"
#include "ui/settings/MyPropertySheet.h"
#include "ui/settings/SoundPage.h"
#include "ui/sound/Klang.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Once a sound has played, a request to end the program (kill, the desktop session ending)
// still ends it: the sound library must not take the signal for itself.
TEST(SoundTest, TerminationStillEndsTheProgramAfterASound) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        CKlang sound;
        sound.Play(KONTORIX_DATA_DIR "/Geld3.wav", false);
        std::raise(SIGTERM);
        _exit(0); // only when the signal was swallowed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the program went on after SIGTERM";
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
    }
}

constexpr int kRate = 44100;
constexpr int kWindow = kRate / 100; // 10 ms
constexpr int kQuiet = 64;           // the synthesizer's dither stays below this
constexpr int kLoud = 1500;

// Environment variables set for the life of the object, then as they were.
class CEnvironment {
public:
    void Set(const char* name, const QByteArray& value) {
        m_old.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~CEnvironment() {
        for (auto it = m_old.rbegin(); it != m_old.rend(); ++it)
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
    }

private:
    struct COld {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<COld> m_old;
};

// SDL writes everything it plays to a file, a few times faster than real time.
class CRecording {
public:
    CRecording() {
        m_env.Set("SDL_AUDIODRIVER", "disk");
        m_env.Set("SDL_DISKAUDIOFILE", QFile::encodeName(Path()));
        m_env.Set("SDL_DISKAUDIODELAY", "5");
    }
    QString Path() const { return m_folder.filePath(QStringLiteral("played.raw")); }
    CEnvironment& Environment() { return m_env; }

    // The left channel so far: 16-bit stereo frames at 44.1 kHz.
    std::vector<int> Left() const {
        std::vector<int> left;
        ReadFrom(0, [&left](int sample) { left.push_back(sample); });
        return left;
    }
    // The loudest sample of each 10 ms so far, read on from where the last call stopped.
    const std::vector<int>& Peaks() {
        m_read += ReadFrom(m_read, [this](int sample) {
            m_peak = std::max(m_peak, std::abs(sample));
            if (++m_inWindow < kWindow)
                return;
            m_peaks.push_back(m_peak);
            m_peak = m_inWindow = 0;
        });
        return m_peaks;
    }

private:
    template <typename Take> qint64 ReadFrom(qint64 offset, Take take) const {
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
            return 0;
        const QByteArray bytes = file.read((file.size() - offset) / 4 * 4);
        const auto* frames = reinterpret_cast<const std::int16_t*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size() / 2; i += 2)
            take(frames[i]);
        return bytes.size();
    }

    QTemporaryDir m_folder;
    CEnvironment m_env;
    qint64 m_read = 0;
    std::vector<int> m_peaks;
    int m_peak = 0;
    int m_inWindow = 0;
};

// How often the sound sets in after at least a fifth of a second of silence (its rise may take
// a few milliseconds).
int Onsets(const std::vector<int>& peaks) {
    int onsets = 0;
    int quietWindows = 20;
    bool armed = true;
    for (int peak : peaks) {
        if (peak < kQuiet) {
            armed = armed || ++quietWindows >= 20;
            continue;
        }
        quietWindows = 0;
        if (peak >= kLoud && armed) {
            ++onsets;
            armed = false;
        }
    }
    return onsets;
}

int LoudWindows(const std::vector<int>& peaks) {
    return static_cast<int>(
        std::count_if(peaks.begin(), peaks.end(), [](int p) { return p >= kLoud; }));
}

// The samples of a mono 16-bit wave file.
std::vector<int> WaveSamples(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    std::vector<int> samples;
    if (data < 0)
        return samples;
    const auto* s = reinterpret_cast<const std::int16_t*>(bytes.constData() + data + 8);
    for (qsizetype i = 0; i < (bytes.size() - data - 8) / 2; ++i)
        samples.push_back(s[i]);
    return samples;
}

// Where the wave, scaled by the volume, was played whole; -1 when nowhere. A sample may be off
// by the rounding of the conversion from mono to stereo.
long Played(const std::vector<int>& recording, const std::vector<int>& wave, double scale) {
    auto near = [scale](int recorded, int original) {
        return std::abs(recorded - original * scale) <= 2.5;
    };
    const auto first = std::find_if(wave.begin(), wave.end(), [](int s) { return s > kLoud; });
    if (first == wave.end())
        return -1;
    const size_t lead = first - wave.begin();
    for (size_t at = lead; at + wave.size() - lead <= recording.size(); ++at) {
        if (!near(recording[at], *first))
            continue;
        size_t k = 0;
        while (k < wave.size() && near(recording[at - lead + k], wave[k]))
            ++k;
        if (k == wave.size())
            return static_cast<long>(at - lead);
    }
    return -1;
}

// A Standard MIDI File of one note: program, note, how long it sounds and where the piece ends,
// in ticks of 480 to the beat at 120 beats a minute (one second is 960 ticks).
void WritePiece(const std::string& path, int program, int note, int soundTicks, int endTicks) {
    auto delta = [](std::vector<std::uint8_t>& t, int ticks) {
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(ticks & 0x7f)};
        for (ticks >>= 7; ticks > 0; ticks >>= 7)
            bytes.insert(bytes.begin(), static_cast<std::uint8_t>(0x80 | (ticks & 0x7f)));
        t.insert(t.end(), bytes.begin(), bytes.end());
    };
    std::vector<std::uint8_t> track;
    delta(track, 0);
    track.insert(track.end(), {0xC0, static_cast<std::uint8_t>(program)});
    delta(track, 0);
    track.insert(track.end(), {0x90, static_cast<std::uint8_t>(note), 110});
    delta(track, soundTicks);
    track.insert(track.end(), {0x80, static_cast<std::uint8_t>(note), 0});
    delta(track, endTicks - soundTicks);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> file{'M', 'T', 'h',  'd',  0,   0,   0,   6,   0, 0,
                                   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0};
    file.push_back(static_cast<std::uint8_t>(track.size() >> 8));
    file.push_back(static_cast<std::uint8_t>(track.size() & 0xff));
    file.insert(file.end(), track.begin(), track.end());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
}

// Waits, with the events flowing, until the recording shows what is looked for.
template <typename Condition>
bool WaitFor(CRecording& recording, Condition condition, int seconds = 20) {
    QElapsedTimer clock;
    clock.start();
    while (!condition(recording.Peaks())) {
        if (clock.elapsed() > seconds * 1000)
            return false;
        QTest::qWait(25);
    }
    return true;
}

// Standard error while it lives.
class CErrors {
public:
    CErrors() : m_old(std::cerr.rdbuf(m_text.rdbuf())) {}
    ~CErrors() { std::cerr.rdbuf(m_old); }
    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_old;
};

struct CVolumeRow {
    const char* name;
    int volume;
};

class RollSoundTest : public ::testing::TestWithParam<CVolumeRow> {};

// A roll on the board plays the dice sound whole, at the sound volume of the settings.
TEST_P(RollSoundTest, TheRollPlaysTheDiceSoundWhole) {
    CRecording recording;
    {
        CTestWindow w;
        w.doc.soundOn = true;
        w.doc.soundPlayFully = true; // the roll waits for the end of the sound
        w.ui.SetVolumes(GetParam().volume, 100);
        w.Roll();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.engine.Busy(); }, 60000));
    }
    const std::vector<int> played = recording.Left();
    const std::vector<int> dice = WaveSamples(QStringLiteral(KONTORIX_DATA_DIR "/Wuerfel.wav"));
    ASSERT_GT(dice.size(), size_t{kRate / 4});
    const double scale = ((GetParam().volume * 128 + 50) / 100) / 128.0;
    EXPECT_GE(Played(played, dice, scale), 0) << "Wuerfel.wav is not in what was played";
}

INSTANTIATE_TEST_SUITE_P(Volumes, RollSoundTest,
                         ::testing::Values(CVolumeRow{"Full", 100}, CVolumeRow{"Low", 40}),
                         [](const auto& row) { return std::string(row.param.name); });

// The music starts with the window and, having played to its end, starts again from its
// beginning, until the window goes.
TEST(MusicTest, PlaysAndStartsOverAtItsEnd) {
    CRecording recording;
    QTemporaryDir folder;
    const std::string piece = folder.filePath(QStringLiteral("Kurz.mid")).toStdString();
    WritePiece(piece, 0, 72, 240, 480);
    {
        CTestWindow w;
        w.doc.backgroundMusic = true;
        w.doc.musicFile = piece;
        w.ui.Attach(nullptr);
        w.ui.Attach(&w.Frame());
        EXPECT_TRUE(WaitFor(recording, [](const auto& peaks) { return Onsets(peaks) >= 3; }))
            << "onsets: " << Onsets(recording.Peaks());
    }
}

// Switched off in the settings the music fades out and stays off; switched on again it starts
// from its beginning.
TEST(MusicTest, SwitchedOffItFadesOutSwitchedOnItStartsAgain) {
    CRecording recording;
    QTemporaryDir folder;
    const std::string piece = folder.filePath(QStringLiteral("Orgel.mid")).toStdString();
    WritePiece(piece, 19, 60, 960 * 8, 960 * 8); // an organ note held for eight seconds
    CTestWindow w;
    const std::string oldFile = w.doc.musicFile;
    w.doc.backgroundMusic = true;
    w.doc.musicFile = piece;
    w.ui.ApplyMusicSettings(false, oldFile);
    EXPECT_TRUE(w.answers.Messages().empty());
    // Half a second of steady sound.
    ASSERT_TRUE(WaitFor(recording, [](const auto& peaks) { return LoudWindows(peaks) > 50; }));
    const size_t stoppedAt = recording.Peaks().size();
    w.doc.backgroundMusic = false;
    w.ui.ApplyMusicSettings(true, piece);
    ASSERT_TRUE(WaitFor(recording,
                        [stoppedAt](const auto& peaks) { return peaks.size() > stoppedAt + 300; }));
    const std::vector<int>& peaks = recording.Peaks();
    const std::vector<int> after(peaks.begin() + static_cast<long>(stoppedAt), peaks.end());
    // Not cut off at once, but softer and softer, then silent for good.
    const int early = *std::max_element(after.begin(), after.begin() + 10);
    const int middle = *std::max_element(after.begin() + 60, after.begin() + 70);
    EXPECT_GE(early, kLoud);
    EXPECT_LT(middle, early * 3 / 4);
    EXPECT_GT(middle, kQuiet);
    EXPECT_LT(*std::max_element(after.begin() + 150, after.end()), kQuiet);

    const int onsets = Onsets(recording.Peaks());
    w.doc.backgroundMusic = true;
    w.ui.ApplyMusicSettings(false, piece);
    EXPECT_TRUE(WaitFor(recording, [onsets](const auto& all) { return Onsets(all) > onsets; }));
    EXPECT_TRUE(w.answers.Messages().empty());
}

struct CNoMusicRow {
    const char* name;
    const char* soundFonts; // SDL_SOUNDFONTS
    bool pieceExists;
    const char* reason; // on standard error
};

class NoMusicTest : public ::testing::TestWithParam<CNoMusicRow> {};

// Music that cannot start: the player is told, the music is switched off, the game goes on and
// standard error says why.
TEST_P(NoMusicTest, SwitchingItOnTellsThePlayerAndSwitchesItOff) {
    const CNoMusicRow& row = GetParam();
    CRecording recording;
    recording.Environment().Set("SDL_SOUNDFONTS", row.soundFonts);
    QTemporaryDir folder;
    const std::string piece = folder.filePath(QStringLiteral("Stueck.mid")).toStdString();
    if (row.pieceExists)
        WritePiece(piece, 0, 60, 240, 480);
    CTestWindow w;
    CErrors errors;
    w.doc.backgroundMusic = true;
    w.doc.musicFile = piece;
    w.ui.ApplyMusicSettings(false, piece);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.answers.Messages().empty(); }, 5000));
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{QString::fromStdString(w.doc.LoadText(kOffsetMusicFailed))});
    EXPECT_FALSE(w.doc.backgroundMusic);
    EXPECT_NE(errors.Text().find(row.reason), std::string::npos) << errors.Text();
}

INSTANTIATE_TEST_SUITE_P(Causes, NoMusicTest,
                         ::testing::Values(CNoMusicRow{"NoSoundFont", "/nowhere/none.sf2", true,
                                                       "sound font"},
                                           CNoMusicRow{"NoFile", "", false, "Stueck.mid"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A sound whose file cannot be read still sounds, as a short chime, and standard error names
// the file.
TEST(SoundTest, AMissingFilePlaysAChime) {
    CRecording recording;
    CErrors errors;
    {
        CKlang sound;
        sound.Play("/nowhere/Fehlt.wav", true);
    }
    EXPECT_GE(LoudWindows(recording.Peaks()), 5);
    EXPECT_NE(errors.Text().find("Fehlt.wav"), std::string::npos) << errors.Text();
}

// ALSA with a configuration that knows no device, whatever the machine has: opening the sound
// fails, and the library complains on standard error unless it is kept quiet.
void UseNoDevice(CEnvironment& env) {
    env.Set("SDL_AUDIODRIVER", "alsa");
    env.Set("ALSA_CONFIG_PATH", "/dev/null");
}

struct CNoDeviceRow {
    const char* name;
    bool debug; // KONTORIX_SOUND_DEBUG lets the library's own lines through
};

class NoDeviceTest : public ::testing::TestWithParam<CNoDeviceRow> {};

// Without a sound device the game hears of it once, and standard error carries only the game's
// own line: what the library says (shown for debugging) stays off it.
TEST_P(NoDeviceTest, ToldOnceAndTheLibraryKeepsQuiet) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(channel[0]);
        dup2(channel[1], STDERR_FILENO);
        CEnvironment env;
        UseNoDevice(env);
        if (GetParam().debug)
            env.Set("KONTORIX_SOUND_DEBUG", "1");
        int told = 0;
        bool missing = false;
        {
            CKlang sound;
            sound.OnMissing([&told] { ++told; });
            sound.Play(KONTORIX_DATA_DIR "/Geld3.wav", false);
            sound.Play(KONTORIX_DATA_DIR "/Geld3.wav", false);
            missing = sound.Missing();
        }
        _exit(missing && told == 1 ? 0 : 1);
    }
    close(channel[1]);
    std::string written;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        written.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not told exactly once";
    std::vector<std::string> lines;
    std::istringstream in(written);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("kontorix: no sound", 0), 0u) << written;
    if (GetParam().debug) {
        EXPECT_GT(lines.size(), 1u) << "the library said nothing: the test provokes nothing";
    } else {
        EXPECT_EQ(lines.size(), 1u) << written;
    }
}

INSTANTIATE_TEST_SUITE_P(Output, NoDeviceTest,
                         ::testing::Values(CNoDeviceRow{"Quiet", false},
                                           CNoDeviceRow{"Debugging", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The window says it in the status bar, and the sound page says it too.
TEST(SoundTest, NoDeviceIsToldInTheStatusBarAndOnTheSoundPage) {
    CEnvironment env;
    UseNoDevice(env);
    CTestWindow w;
    const QString note = QString::fromStdString(w.doc.LoadText(kOffsetNoSoundDevice));
    EXPECT_NE(w.Frame().statusBar()->currentMessage(), note);
    {
        CMyPropertySheet sheet(w.doc, w.ui, w.settings);
        auto* page = dynamic_cast<CSoundPage*>(sheet.Page(ESeite::Sound));
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->NoDeviceNote()->isHidden()) << "nothing known yet";
    }
    w.doc.soundOn = true;
    w.ui.PlayWave(KONTORIX_DATA_DIR "/Geld3.wav", false);
    EXPECT_TRUE(w.ui.SoundMissing());
    EXPECT_EQ(w.Frame().statusBar()->currentMessage(), note);
    CMyPropertySheet sheet(w.doc, w.ui, w.settings);
    auto* page = dynamic_cast<CSoundPage*>(sheet.Page(ESeite::Sound));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->NoDeviceNote()->isHidden());
    EXPECT_EQ(page->NoDeviceNote()->text(), note);
}

} // namespace
