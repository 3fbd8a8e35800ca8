#pragma once

#include <span>

#include "engine/audio/AudioDevice.h"
#include "platform/audio/ClipCache.h"

namespace Korvane {

/// Sums the playing voices into one channel. Commands come from the game's thread and `Mix` from the sound card's.
/// A voice whose clip is still being synthesised starts when that is done.
class Mixer : public IAudioDevice {
public:
    static constexpr int Rate = 48000;

    explicit Mixer(ClipCache& cache) : clips(cache) {}

    void Play(VoiceId voice, const AudioClip& clip, VoiceSettings settings) override;
    void Fade(VoiceId voice, float volume, float seconds) override;
    void Stop(VoiceId voice, float seconds) override;
    void SetMuted(AudioBus bus, bool muted) override;

    /// Fills `output` with the next samples, all within [-1, 1].
    void Mix(std::span<float> output);

private:
    /// A gain that moves to its target sample by sample, and never so fast that it clicks.
    class Ramp {
    public:
        explicit Ramp(float start) : value(start), target(start) {}

        void MoveTo(float newTarget, float seconds);
        float Next();
        bool IsSilent() const { return value == 0 && target == 0; }

    private:
        double value;
        double target;
        double step = 0;
    };

    struct Voice {
        /// Returns false when the voice has ended.
        bool AddTo(std::span<float> output);

        VoiceId id;
        const ClipSamples* clip;
        AudioBus bus;
        double step;  ///< Samples of the clip to one of the output.
        Ramp volume;
        Ramp unmuted;
        double position = 0;
        bool stopping = false;
    };

    Voice* Find(VoiceId id);
    void Limit(std::span<float> output);

    ClipCache& clips;
    std::mutex mutex;
    std::vector<Voice> voices;
    std::map<AudioBus, bool> mutedBuses;
    float limiterGain = 1;
};

}  // namespace Korvane
