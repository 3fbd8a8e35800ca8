#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Routine.h"

namespace Korvane {

/// Plays one sound group. Without an audio manager nothing plays and every duration is 0.
class SoundAsset : public Asset {
public:
    static void Describe(Fields<SoundAsset>& fields);
    void OnLoaded() override;

    /// Plays the group once; the result is false when no variation started.
    SoundHandle GetPlayResult(float volume) const;
    /// Plays the group once at full volume and returns the seconds of the clip that started.
    float GetPlayDuration() const { return GetPlayResult(1).ClipLength(); }
    void Play() const { GetPlayDuration(); }
    /// Stops every playing instance of the group.
    void Stop() const;
    /// Plays the group, swelling for one half of `duration` and dying away for the other.
    Routine Fade(float duration) const;

private:
    std::string soundGroup;
};

}  // namespace Korvane
