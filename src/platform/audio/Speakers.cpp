#include "platform/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Korvane {

namespace {

/// About 20 ms: a hop sounds at once, and a busy machine still keeps up.
constexpr int BufferSamples = 1024;
constexpr int Channels = 1;
/// SDL converts to whatever the card wants.
constexpr int NoFormatChanges = 0;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

std::unique_ptr<Speakers> Speakers::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(Mixer::Rate, AUDIO_F32SYS, Channels, BufferSamples, nullptr, NoFormatChanges) == 0) {
        return std::unique_ptr<Speakers>(new Speakers());
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

// SDL_mixer's own channels cannot change pitch or fade to a volume, so our mix goes in as its music.
Speakers::Speakers() {
    Mix_HookMusic(FillBuffer, &mixer);
}

Speakers::~Speakers() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Prepare(std::vector<AudioClip*> wanted) {
    std::ranges::sort(wanted, {}, &AudioClip::Length);
    for (const AudioClip* clip : wanted) clips.Prepare(*clip);
}

}  // namespace Korvane
