#pragma once

#include <cstdint>

namespace Korvane {

class AudioClip;

/// Names one playing of a clip. No voice has the id 0, and no id is used twice.
using VoiceId = std::uint64_t;

/// The two halves of the mix, which are muted separately.
enum class AudioBus { Effects, Music };

struct VoiceSettings {
    AudioBus bus = AudioBus::Effects;
    float volume = 1;
    float pitch = 1;  ///< Playback speed: 2 is an octave higher and half as long.
};

/// Makes the audio manager's commands audible. No call may block, and one for a voice that has ended is ignored.
/// The device never answers, so the game runs the same with any device and with none.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    virtual void Play(VoiceId voice, const AudioClip& clip, VoiceSettings settings) = 0;
    virtual void Fade(VoiceId voice, float volume, float seconds) = 0;
    /// Fades to silence and ends the voice.
    virtual void Stop(VoiceId voice, float seconds) = 0;
    /// The voices of a muted bus go on unheard.
    virtual void SetMuted(AudioBus bus, bool muted) = 0;
};

}  // namespace Korvane
