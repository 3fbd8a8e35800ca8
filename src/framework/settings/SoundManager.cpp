/*
 * Applies the stored sound choice to playlists and mixer, at the start and after each toggle
 * request.
 */
#include "framework/settings/SoundManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/scene/Services.h"
#include "framework/settings/DeviceFlag.h"

namespace Korvane {

void SoundManager::RefreshVolume() {
    AudioManager* audio = FindService<AudioManager>();
    if (!audio) return;
    const bool off = !UseSoundFlag.Get();
    audio->SetPlaylistsMuted(off);
    audio->SetMixerMuted(off);
}

void SoundManager::DoSubscribeEvents() {
    SubscribeEvent(&SoundManager::OnRequestVolumeChange);
}

void SoundManager::OnRequestVolumeChange(const Runvale::SoundToggleRequest& request) {
    // Saved first, because RefreshVolume reads the flag back. The choice is kept even when no
    // audio manager is found.
    UseSoundFlag.Set(request.value);
    RefreshVolume();
}

}  // namespace Korvane
