#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct CMixer;
class QObject;
typedef struct _Mix_Music Mix_Music;

// Wave sounds on one channel: a new sound cuts off the one playing. Beside them the background
// music, a MIDI file played through the synthesizer with a General MIDI sound font. The sound
// device is opened with the first sound or music. Without a sound device or a sound font the
// game plays silently; standard error says why in one line, and what the sound library and the
// sound servers it tries would write there is kept off it.
class CKlang {
public:
    CKlang();
    ~CKlang();
    CKlang(const CKlang&) = delete;
    CKlang& operator=(const CKlang&) = delete;

    // Plays the file found at path. When waitForEnd is set, returns once the sound has ended;
    // events keep flowing meanwhile but user input is held back. A file that cannot be read
    // plays a short chime instead, so the moment is still heard.
    void Play(const std::string& path, bool waitForEnd);
    void Stop();

    // Plays the MIDI file from its beginning, and again from the beginning each time it has
    // played to its end. False when it cannot start: no device, no sound font, or a file that
    // cannot be read (the reason on standard error).
    bool PlayMusic(const std::string& path);
    // The music fades out.
    void StopMusic();

    // Loudness of the sounds and of the music, 0 (silent) to 100 (full).
    void SetVolumes(int sound, int music);

    // No sound can be played: there is no sound device (or no sound library). Known once the
    // first sound or the music was tried.
    bool Missing() const { return m_tried && !m_mixer; }
    // Called once when it turns out that no sound can be played; at once when that is known.
    void OnMissing(std::function<void()> told);

    // The sound fonts looked for when SDL_SOUNDFONTS names none, best first: Debian's choice of
    // General MIDI font, then the fonts of its packages and of other systems.
    static const char* const kSoundFonts[];
    // The sound fonts to hand to the synthesizer, separated by semicolons; empty when none of
    // them exists. SDL_SOUNDFONTS (same form), when set, names the only ones looked at.
    static std::string FindSoundFonts();

private:
    bool Open();
    bool OpenDevice();
    void ApplyVolumes();
    Mix_Chunk* Chunk(const std::string& path);
    Mix_Chunk* Chime();
    void FreeMusic();
    // The end of the music, reported on the user-interface thread.
    void MusicEnded(int run);
    static void OnMusicFinished();

    const CMixer* m_mixer = nullptr;
    bool m_tried = false;
    std::map<std::string, Mix_Chunk*> m_chunks;
    Mix_Chunk* m_chime = nullptr;
    int m_soundVolume = 100;
    int m_musicVolume = 100;

    Mix_Music* m_music = nullptr;
    std::string m_musicPath;
    // Counts starts and stops, so that the end of a music already stopped or replaced starts
    // nothing.
    std::atomic<int> m_musicRun{0};
    bool m_musicWanted = false;
    std::function<void()> m_missingTold;
    std::unique_ptr<QObject> m_receiver; // lives on the user-interface thread
};
