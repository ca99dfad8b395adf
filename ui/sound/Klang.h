#pragma once

#include <map>
#include <string>

struct Mix_Chunk;
struct CMixer;

// Wave sounds on one channel: a new sound cuts off the one playing. The sound device is opened
// with the first sound. Without a sound device the game plays silently; standard error says
// why, once.
class CKlang {
public:
    CKlang() = default;
    ~CKlang();
    CKlang(const CKlang&) = delete;
    CKlang& operator=(const CKlang&) = delete;

    // Plays the file found at path. When waitForEnd is set, returns once the sound has ended;
    // events keep flowing meanwhile but user input is held back.
    void Play(const std::string& path, bool waitForEnd);
    void Stop();

private:
    bool Open();
    Mix_Chunk* Chunk(const std::string& path);

    const CMixer* m_mixer = nullptr;
    bool m_tried = false;
    std::map<std::string, Mix_Chunk*> m_chunks;
};
