/*
 * Plays a component's clip through the audio manager and keeps the handle, so that the next Play
 * or Stop can end it. The volume is scaled by the distance to the listener once, at the start;
 * later movement does not change it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Services.h"

namespace Korvane {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("hearingDistance", &AudioSource::hearingDistance)
        .Bind("Play", &AudioSource::Play)
        .Bind("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    Stop();
    auto* manager = FindService<AudioManager>();
    if (manager && clip && IsLive())
        sound = manager->PlayClip(*clip, {.volume = volume * Audibility(), .pitch = pitch});
}

void AudioSource::Stop() {
    sound.Stop();
}

float AudioSource::Audibility() const {
    const Ref<AudioListener> listener = AudioListener::Current();
    if (!hearingDistance || !listener) return 1;
    const float distance = Distance(Owner().Position(), listener->Owner().Position());
    // With a hearing distance of 20, a source 5 away plays at 0.75. A hearing distance of 0 gives
    // silence without dividing by it.
    return distance < *hearingDistance ? 1 - distance / *hearingDistance : 0;
}

}  // namespace Korvane
