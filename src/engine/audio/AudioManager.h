#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"

namespace Korvane {

class SoundGroup;

/// Names a sound that was started. It may be kept and used after the sound has ended, and is false when none started.
class SoundHandle {
public:
    SoundHandle() = default;

    explicit operator bool() const { return voice != 0; }
    /// Seconds of the clip that started, or 0.
    float ClipLength() const { return clipLength; }
    bool IsPlaying() const;

    /// Has no effect on a sound that is fading out.
    void FadeTo(float volume, float seconds) const;
    /// The sound ends when it has become silent.
    void FadeOut(float seconds) const;
    void Stop() const { FadeOut(0); }

private:
    friend class AudioManager;

    SoundHandle(VoiceId started, float length) : voice(started), clipLength(length) {}

    VoiceId voice = 0;
    float clipLength = 0;
};

/// Plays the sound groups and the music of one world. Reach it with `FindService<AudioManager>()`: a world may have
/// none. It keeps its own books on the world's real time, so its answers depend neither on the device nor on muting.
class AudioManager {
public:
    /// Without a device nothing is heard.
    explicit AudioManager(IAudioDevice* output = nullptr) : device(output) {}

    /// Starts one variation of the `SoundGroup` with that id, never the same one twice in a row.
    SoundHandle Play(std::string_view groupName, float volume = 1);
    void StopGroup(std::string_view groupName);
    /// How many voices of the group are playing.
    int PlayingCount(std::string_view groupName) const;

    /// Plays a clip outside any group.
    SoundHandle PlayClip(const AudioClip& clip, VoiceSettings settings = {});

    /// Cross-fades from the music that is playing, unless that is `clip` already.
    void PlayMusic(const AudioClip& clip, float volume, float crossFadeSeconds);
    /// Null while no music plays.
    const AudioClip* CurrentMusic() const;

    bool PlaylistsMuted() const { return playlistsMuted; }
    void SetPlaylistsMuted(bool muted);
    /// The mixer carries everything but the music.
    bool MixerMuted() const { return mixerMuted; }
    void SetMixerMuted(bool muted);

private:
    friend class SoundHandle;

    struct Voice {
        const AudioClip* clip;
        const SoundGroup* group;
        double end;
        bool fadingOut = false;
    };

    struct LastStart {
        int variation;
        double time;
    };

    SoundHandle Start(const AudioClip& clip, const SoundGroup* group, VoiceSettings settings);
    int PickVariation(const SoundGroup& group);
    /// Oldest first.
    std::vector<VoiceId> VoicesOf(const SoundGroup* group) const;
    bool IsPlaying(VoiceId id) const;
    void FadeTo(VoiceId id, float volume, float seconds);
    void FadeOut(VoiceId id, float seconds);

    IAudioDevice* device;
    Random random;  ///< Not the game's, so that adding a sound never changes a run.
    std::map<VoiceId, Voice> voices;
    std::map<const SoundGroup*, LastStart> lastStarts;
    VoiceId lastId = 0;
    VoiceId music = 0;
    bool playlistsMuted = false;
    bool mixerMuted = false;
};

}  // namespace Korvane
