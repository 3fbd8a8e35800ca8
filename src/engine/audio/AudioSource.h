#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/scene/Component.h"

namespace Korvane {

/// Plays one clip at a time, and falls silent when it is disabled. Clip, volume and pitch count from the next `Play`.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Starts the clip from its beginning. Does nothing without a clip or an audio manager, or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return sound.IsPlaying(); }

    const AudioClip* Clip() const { return clip; }
    void SetClip(const AudioClip* value) { clip = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }

protected:
    void OnDisable() override { Stop(); }

private:
    float Audibility() const;

    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    /// The sound is softer the farther from the `AudioListener` it starts, and silent from this distance on.
    /// Without it, or without a listener, it is heard everywhere.
    std::optional<float> hearingDistance;
    SoundHandle sound;
};

}  // namespace Korvane
