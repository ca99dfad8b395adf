#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

// SDL2_mixer, loaded when the first sound plays rather than at start: the library and what it
// pulls in (the synthesizer, the sound servers) cost about a fifth of the start-up time, and a
// game that starts without its start picture plays no sound for a while.
struct CMixer {
    SDL_bool (*SetHint)(const char*, const char*) = nullptr;
    int (*InitSubSystem)(Uint32) = nullptr;
    void (*QuitSubSystem)(Uint32) = nullptr;
    const char* (*GetError)() = nullptr;
    SDL_RWops* (*RWFromFile)(const char*, const char*) = nullptr;
    SDL_RWops* (*RWFromConstMem)(const void*, int) = nullptr;
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    int (*Playing)(int) = nullptr;
    int (*Volume)(int, int) = nullptr;
    int (*SetSoundFonts)(const char*) = nullptr;
    Mix_Music* (*LoadMUS)(const char*) = nullptr;
    void (*FreeMusic)(Mix_Music*) = nullptr;
    int (*PlayMusic)(Mix_Music*, int) = nullptr;
    int (*HaltMusic)() = nullptr;
    int (*FadeOutMusic)(int) = nullptr;
    int (*VolumeMusic)(int) = nullptr;
    void (*HookMusicFinished)(void (*)()) = nullptr;

    // The library's functions, or nothing when it cannot be loaded (the reason on stderr).
    static const CMixer* Load();
};
