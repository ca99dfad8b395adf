#include "ui/sound/Klang.h"

#include "ui/sound/Mixer.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <numbers>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kGameChannel = 0;
constexpr int kPollMs = 15;
constexpr int kFadeOutMs = 1200;

// The end of the music is reported on the mixer's thread, or inside the call that halts it.
std::mutex g_hookLock;
CKlang* g_hookTarget = nullptr;
QObject* g_hookReceiver = nullptr;

// Keeps what the sound library, the synthesizer and the sound servers they try write to
// standard error (a dozen lines of ALSA or JACK complaints when there is no sound device) off
// the terminal while it lives; the game tells what matters in its own words.
// KONTORIX_SOUND_DEBUG=1 lets it through.
class CQuietStderr {
public:
    CQuietStderr() {
        if (qEnvironmentVariableIsSet("KONTORIX_SOUND_DEBUG"))
            return;
        std::cerr.flush();
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        m_saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (null >= 0 && m_saved >= 0 && dup2(null, STDERR_FILENO) >= 0) {
            close(null);
            return;
        }
        if (null >= 0)
            close(null);
        if (m_saved >= 0)
            close(m_saved);
        m_saved = -1;
    }
    ~CQuietStderr() {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    CQuietStderr(const CQuietStderr&) = delete;
    CQuietStderr& operator=(const CQuietStderr&) = delete;

private:
    int m_saved = -1;
};

int MixerVolume(int percent) {
    return (std::clamp(percent, 0, 100) * MIX_MAX_VOLUME + 50) / 100;
}

void Append16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void Append32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Append16(out, static_cast<int>(value & 0xffff));
    Append16(out, static_cast<int>(value >> 16));
}

// A soft two-note chime as a wave file in memory, for sounds whose file cannot be read.
std::vector<std::uint8_t> ChimeWave() {
    constexpr int kRate = 22050;
    constexpr double kNoteSeconds = 0.14;
    const double notes[] = {1046.5, 1568.0};
    std::vector<std::int16_t> samples;
    for (double frequency : notes) {
        const int count = static_cast<int>(kNoteSeconds * kRate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double attack = std::min(1.0, t / 0.005);
            const double decay = std::exp(-t * 18.0);
            const double wave = std::sin(2.0 * std::numbers::pi * frequency * t) +
                                0.3 * std::sin(4.0 * std::numbers::pi * frequency * t);
            samples.push_back(static_cast<std::int16_t>(7000.0 * attack * decay * wave));
        }
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wave;
    for (char c : std::string("RIFF"))
        wave.push_back(static_cast<std::uint8_t>(c));
    Append32(wave, 36 + dataBytes);
    for (char c : std::string("WAVEfmt "))
        wave.push_back(static_cast<std::uint8_t>(c));
    Append32(wave, 16);
    Append16(wave, 1); // PCM
    Append16(wave, 1); // mono
    Append32(wave, kRate);
    Append32(wave, kRate * 2);
    Append16(wave, 2);
    Append16(wave, 16);
    for (char c : std::string("data"))
        wave.push_back(static_cast<std::uint8_t>(c));
    Append32(wave, dataBytes);
    for (std::int16_t s : samples)
        Append16(wave, s);
    return wave;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

} // namespace

const char* const CKlang::kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
    nullptr,
};

std::string CKlang::FindSoundFonts() {
    const char* named = std::getenv("SDL_SOUNDFONTS");
    if (named && *named) {
        std::string found;
        std::istringstream paths{std::string(named)};
        for (std::string path; std::getline(paths, path, ';');)
            if (Exists(path))
                found += (found.empty() ? "" : ";") + path;
        return found;
    }
    for (const char* const* font = kSoundFonts; *font; ++font)
        if (Exists(*font))
            return *font;
    return {};
}

CKlang::CKlang() = default;

bool CKlang::Open() {
    if (m_tried)
        return m_mixer != nullptr;
    m_tried = true;
    if (OpenDevice())
        return true;
    if (m_missingTold)
        m_missingTold();
    return false;
}

bool CKlang::OpenDevice() {
    const CMixer* mixer = CMixer::Load();
    if (!mixer)
        return false;
    // SDL would turn SIGINT and SIGTERM into a quit event nobody reads, and the program would
    // no longer end when told to (kill, the desktop session ending).
    mixer->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string problem;
    {
        const CQuietStderr quiet;
        if (mixer->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = std::string("no sound: ") + mixer->GetError();
        } else if (mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            problem = std::string("no sound device: ") + mixer->GetError();
            mixer->QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!problem.empty()) {
        std::cerr << "kontorix: " << problem << '\n';
        return false;
    }
    mixer->AllocateChannels(2);
    m_mixer = mixer;
    ApplyVolumes();
    return true;
}

void CKlang::OnMissing(std::function<void()> told) {
    m_missingTold = std::move(told);
    if (Missing() && m_missingTold)
        m_missingTold();
}

CKlang::~CKlang() {
    {
        std::lock_guard lock(g_hookLock);
        if (g_hookTarget == this) {
            g_hookTarget = nullptr;
            g_hookReceiver = nullptr;
        }
    }
    if (!m_mixer)
        return;
    m_mixer->HookMusicFinished(nullptr);
    FreeMusic();
    m_mixer->HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks)
        if (chunk)
            m_mixer->FreeChunk(chunk);
    if (m_chime)
        m_mixer->FreeChunk(m_chime);
    m_mixer->CloseAudio();
    m_mixer->QuitSubSystem(SDL_INIT_AUDIO);
}

void CKlang::SetVolumes(int sound, int music) {
    m_soundVolume = std::clamp(sound, 0, 100);
    m_musicVolume = std::clamp(music, 0, 100);
    if (m_mixer)
        ApplyVolumes();
}

void CKlang::ApplyVolumes() {
    m_mixer->Volume(-1, MixerVolume(m_soundVolume));
    m_mixer->VolumeMusic(MixerVolume(m_musicVolume));
}

Mix_Chunk* CKlang::Chunk(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end())
        return it->second ? it->second : Chime();
    Mix_Chunk* chunk = m_mixer->LoadWAV_RW(m_mixer->RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk)
        std::cerr << "kontorix: cannot play " << path << ": " << m_mixer->GetError() << '\n';
    m_chunks.emplace(path, chunk); // a file that failed is not tried again every turn
    return chunk ? chunk : Chime();
}

Mix_Chunk* CKlang::Chime() {
    if (!m_chime) {
        const std::vector<std::uint8_t> wave = ChimeWave();
        m_chime = m_mixer->LoadWAV_RW(
            m_mixer->RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    }
    return m_chime;
}

void CKlang::Play(const std::string& path, bool waitForEnd) {
    if (!Open())
        return;
    Mix_Chunk* chunk = Chunk(path);
    if (!chunk)
        return;
    m_mixer->HaltChannel(kGameChannel);
    if (m_mixer->PlayChannelTimed(kGameChannel, chunk, 0, -1) < 0 || !waitForEnd)
        return;
    // Waiting for the end: a timer looks now and then, the CPU idles in between.
    QEventLoop loop;
    QTimer poll;
    const CMixer* mixer = m_mixer;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, mixer] {
        if (!mixer->Playing(kGameChannel))
            loop.quit();
    });
    poll.start(kPollMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void CKlang::Stop() {
    if (m_mixer)
        m_mixer->HaltChannel(kGameChannel);
}

void CKlang::FreeMusic() {
    if (!m_music)
        return;
    m_mixer->HaltMusic();
    ++m_musicRun; // after the halt, whose end report is then out of date
    m_mixer->FreeMusic(m_music);
    m_music = nullptr;
}

// The piece is loaded anew for every start: the synthesizer has no way back to the beginning of
// a piece it was stopped in. The new one is loaded before the old one goes, so the sound font
// stays in memory.
bool CKlang::PlayMusic(const std::string& path) {
    m_musicWanted = false;
    ++m_musicRun;
    if (!Open())
        return false;
    const std::string fonts = FindSoundFonts();
    if (fonts.empty()) {
        const char* named = std::getenv("SDL_SOUNDFONTS");
        if (named && *named)
            std::cerr << "kontorix: no music: SDL_SOUNDFONTS names no sound font that exists: "
                      << named << '\n';
        else
            std::cerr << "kontorix: no music: no General MIDI sound font found (Debian's package "
                         "timgm6mb-soundfont installs "
                      << kSoundFonts[0] << ")\n";
        FreeMusic();
        return false;
    }
    m_mixer->SetSoundFonts(fonts.c_str());
    Mix_Music* music = nullptr;
    {
        const CQuietStderr quiet; // the synthesizer reports every sound font it looks at
        music = m_mixer->LoadMUS(path.c_str());
    }
    FreeMusic();
    if (!music) {
        std::cerr << "kontorix: cannot play the music " << path << ": " << m_mixer->GetError()
                  << '\n';
        return false;
    }
    m_music = music;
    m_musicPath = path;
    if (!m_receiver)
        m_receiver = std::make_unique<QObject>();
    {
        std::lock_guard lock(g_hookLock);
        g_hookTarget = this;
        g_hookReceiver = m_receiver.get();
    }
    m_mixer->HookMusicFinished(&CKlang::OnMusicFinished);
    if (m_mixer->PlayMusic(m_music, 0) != 0) {
        std::cerr << "kontorix: cannot play the music " << path << ": " << m_mixer->GetError()
                  << '\n';
        return false;
    }
    m_musicWanted = true;
    return true;
}

void CKlang::StopMusic() {
    m_musicWanted = false;
    ++m_musicRun;
    if (m_mixer && m_music)
        m_mixer->FadeOutMusic(kFadeOutMs);
}

void CKlang::OnMusicFinished() {
    std::lock_guard lock(g_hookLock);
    if (!g_hookTarget)
        return;
    CKlang* target = g_hookTarget;
    const int run = target->m_musicRun.load();
    QMetaObject::invokeMethod(
        g_hookReceiver, [target, run] { target->MusicEnded(run); }, Qt::QueuedConnection);
}

void CKlang::MusicEnded(int run) {
    if (run != m_musicRun.load() || !m_musicWanted || !m_music)
        return;
    PlayMusic(std::string(m_musicPath));
}
