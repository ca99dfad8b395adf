#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

// Wave sounds on one channel: a new sound cuts off the one playing. Without a sound device the
// game plays silently; standard error says why, once.
class CKlang {
public:
    CKlang();
    ~CKlang();
    CKlang(const CKlang&) = delete;
    CKlang& operator=(const CKlang&) = delete;

    bool Available() const { return m_open; }
    // Plays the file found at path. When waitForEnd is set, returns once the sound has ended;
    // events keep flowing meanwhile but user input is held back.
    void Play(const std::string& path, bool waitForEnd);
    void Stop();

private:
    Mix_Chunk* Chunk(const std::string& path);

    bool m_open = false;
    std::map<std::string, Mix_Chunk*> m_chunks;
};
