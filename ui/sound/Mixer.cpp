/*
 * Opens SDL2_mixer with dlopen on the first call to CMixer::Load and fills one static CMixer with
 * pointers looked up by name. Callers get either a table with every pointer set or nullptr. That
 * outcome, success or failure, is kept and returned to every later caller.
 */
#include "ui/sound/Mixer.h"

#include <dlfcn.h>
#include <iostream>

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// Stores dlsym's result in the given pointer member, cast from void*. A missing name leaves the
// member null, reports that name on stderr and returns false.
template <typename F> bool Resolve(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function)
        std::cerr << "kontorix: no sound: " << kLibrary << " lacks " << name << '\n';
    return function != nullptr;
}

// The SDL functions come from the library SDL2_mixer itself depends on.
bool ResolveAll(void* library, CMixer& m) {
    // The && chain stops at the first missing symbol, so only that name is reported and the
    // members after it stay null.
    return Resolve(library, m.SetHint, "SDL_SetHint") &&
           Resolve(library, m.InitSubSystem, "SDL_InitSubSystem") &&
           Resolve(library, m.QuitSubSystem, "SDL_QuitSubSystem") &&
           Resolve(library, m.GetError, "SDL_GetError") &&
           Resolve(library, m.RWFromFile, "SDL_RWFromFile") &&
           Resolve(library, m.RWFromConstMem, "SDL_RWFromConstMem") &&
           Resolve(library, m.OpenAudio, "Mix_OpenAudio") &&
           Resolve(library, m.CloseAudio, "Mix_CloseAudio") &&
           Resolve(library, m.AllocateChannels, "Mix_AllocateChannels") &&
           Resolve(library, m.LoadWAV_RW, "Mix_LoadWAV_RW") &&
           Resolve(library, m.FreeChunk, "Mix_FreeChunk") &&
           Resolve(library, m.PlayChannelTimed, "Mix_PlayChannelTimed") &&
           Resolve(library, m.HaltChannel, "Mix_HaltChannel") &&
           Resolve(library, m.Playing, "Mix_Playing") && Resolve(library, m.Volume, "Mix_Volume") &&
           Resolve(library, m.SetSoundFonts, "Mix_SetSoundFonts") &&
           Resolve(library, m.LoadMUS, "Mix_LoadMUS") &&
           Resolve(library, m.FreeMusic, "Mix_FreeMusic") &&
           Resolve(library, m.PlayMusic, "Mix_PlayMusic") &&
           Resolve(library, m.HaltMusic, "Mix_HaltMusic") &&
           Resolve(library, m.FadeOutMusic, "Mix_FadeOutMusic") &&
           Resolve(library, m.VolumeMusic, "Mix_VolumeMusic") &&
           Resolve(library, m.HookMusicFinished, "Mix_HookMusicFinished");
}

const CMixer* LoadOnce() {
    // RTLD_NOW binds all of the library's symbols at once, so an unmet dependency fails here
    // instead of at a later call into the library.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::cerr << "kontorix: no sound: " << dlerror() << '\n';
        return nullptr;
    }
    static CMixer mixer;
    return ResolveAll(library, mixer) ? &mixer : nullptr;
}

} // namespace

const CMixer* CMixer::Load() {
    // A function-local static is initialised once, even across threads, so a failed load is not
    // retried.
    static const CMixer* loaded = LoadOnce();
    return loaded;
}
