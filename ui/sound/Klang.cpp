#include "ui/sound/Klang.h"

#include <QEventLoop>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <iostream>

namespace {

constexpr int kGameChannel = 0;
constexpr int kPollMs = 15;

} // namespace

CKlang::CKlang() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "kontorix: no sound: " << SDL_GetError() << '\n';
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "kontorix: no sound device: " << Mix_GetError() << '\n';
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(2);
    m_open = true;
}

CKlang::~CKlang() {
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* CKlang::Chunk(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        std::cerr << "kontorix: cannot play " << path << ": " << Mix_GetError() << '\n';
    m_chunks.emplace(path, chunk); // a file that failed is not tried again every turn
    return chunk;
}

void CKlang::Play(const std::string& path, bool waitForEnd) {
    if (!m_open)
        return;
    Mix_Chunk* chunk = Chunk(path);
    if (!chunk)
        return;
    Mix_HaltChannel(kGameChannel);
    if (Mix_PlayChannel(kGameChannel, chunk, 0) < 0 || !waitForEnd)
        return;
    // Waiting for the end: a timer looks now and then, the CPU idles in between.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (!Mix_Playing(kGameChannel))
            loop.quit();
    });
    poll.start(kPollMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void CKlang::Stop() {
    if (m_open)
        Mix_HaltChannel(kGameChannel);
}
