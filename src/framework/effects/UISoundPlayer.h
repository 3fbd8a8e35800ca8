#pragma once

#include "framework/effects/AudioPlayer.h"

namespace Korvane {

/// Plays one clip at a time for the buttons and sliders that are bound to it. Silent until its first frame.
class UISoundPlayer : public AudioPlayer<UISoundPlayer> {
public:
    static void Describe(Fields<UISoundPlayer>& fields);

    void Play(const AudioClip* clip) { Play(clip, 1, 1); }
    void Play(const AudioClip* clip, float volume, float pitch);
    /// Only if that is the clip that is playing.
    void Stop(const AudioClip* clip);
    void Stop();
};

}  // namespace Korvane
