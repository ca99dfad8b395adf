#include "ui/sound/Klang.h"

#include "ui/sound/Mixer.h"

#include <QEventLoop>
#include <QTimer>
#include <iostream>

namespace {

constexpr int kGameChannel = 0;
constexpr int kPollMs = 15;

} // namespace

bool CKlang::Open() {
    if (m_tried)
        return m_mixer != nullptr;
    m_tried = true;
    const CMixer* mixer = CMixer::Load();
    if (!mixer)
        return false;
    // SDL would turn SIGINT and SIGTERM into a quit event nobody reads, and the program would
    // no longer end when told to (kill, the desktop session ending).
    mixer->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mixer->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "kontorix: no sound: " << mixer->GetError() << '\n';
        return false;
    }
    if (mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "kontorix: no sound device: " << mixer->GetError() << '\n';
        mixer->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer->AllocateChannels(2);
    m_mixer = mixer;
    return true;
}

CKlang::~CKlang() {
    if (!m_mixer)
        return;
    m_mixer->HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks)
        if (chunk)
            m_mixer->FreeChunk(chunk);
    m_mixer->CloseAudio();
    m_mixer->QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* CKlang::Chunk(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end())
        return it->second;
    Mix_Chunk* chunk = m_mixer->LoadWAV_RW(m_mixer->RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk)
        std::cerr << "kontorix: cannot play " << path << ": " << m_mixer->GetError() << '\n';
    m_chunks.emplace(path, chunk); // a file that failed is not tried again every turn
    return chunk;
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
