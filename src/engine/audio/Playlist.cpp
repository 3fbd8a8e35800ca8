/*
 * Hands its music to the audio manager when it is created. `music` is a required field, so it is
 * dereferenced without a test.
 */
#include "engine/audio/Playlist.h"

#include "engine/audio/AudioManager.h"
#include "engine/scene/Services.h"

namespace Korvane {

void Playlist::Describe(Fields<Playlist>& fields) {
    fields.Require("music", &Playlist::music).Add("volume", &Playlist::volume).Add("crossFade", &Playlist::crossFade);
}

void Playlist::OnCreate() {
    if (auto* manager = FindService<AudioManager>()) manager->PlayMusic(*music, volume, crossFade);
}

}  // namespace Korvane
