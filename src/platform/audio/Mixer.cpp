/*
 * Resamples the voices, sums them into one buffer and limits the result. Mix holds the mutex that
 * the commands take too, so a command takes effect between two buffers. AddTo tells Mix whether a
 * voice goes on, and Mix erases it if not.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr float ShortestFade = 0.008f;
constexpr float LimiterCeiling = 0.95f;
/// The share of the way back to full gain that the limiter goes with each sample: most of it in a quarter second.
constexpr float LimiterRecovery = 4.f / Mixer::Rate;

float SampleAt(const ClipSamples& clip, std::ptrdiff_t index) {
    const std::ptrdiff_t count = std::ssize(clip.samples);
    if (index >= 0 && index < count) return clip.samples[index];
    // Adding `count` first keeps the index before the start positive: in a loop of 100 samples, -1
    // becomes 99 and 101 becomes 1.
    return clip.loops ? clip.samples[(index + count) % count] : 0;
}

/// A cubic through the four samples around `position`.
float Interpolate(const ClipSamples& clip, double position) {
    const auto index = static_cast<std::ptrdiff_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const float a = SampleAt(clip, index - 1), b = SampleAt(clip, index);
    const float c = SampleAt(clip, index + 1), d = SampleAt(clip, index + 2);
    // The curve gives `b` at t = 0 and `c` at t = 1, so neighbouring sections join without a jump.
    return (b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))) / FullScale;
}

}  // namespace

void Mixer::Ramp::MoveTo(float newTarget, float seconds) {
    target = newTarget;
    // The lower bound also keeps a fade of zero seconds from dividing by zero. It makes 0.008 *
    // 48000 = 384 samples, so going from 1 to 0 takes steps of 1/384.
    step = std::abs(target - value) / (std::max(seconds, ShortestFade) * Rate);
}

float Mixer::Ramp::Next() {
    // The clamp lands exactly on the target instead of passing it, and IsSilent relies on that
    // when it compares with 0.
    value = std::clamp(target, value - step, value + step);
    return static_cast<float>(value);
}

bool Mixer::Voice::AddTo(std::span<float> output) {
    // A waiting voice keeps its position, so it will play from the start. One that is stopped
    // while it waits is dropped unheard.
    if (!clip->ready) return !stopping;
    const auto length = static_cast<double>(clip->samples.size());
    for (float& sample : output) {
        sample += Interpolate(*clip, position) * volume.Next() * unmuted.Next();
        position += step;
        if (position < length) continue;
        if (!clip->loops) return false;
        // The remainder carries over, so a loop keeps its timing: 100.25 in a clip of 100 goes on
        // at 0.25.
        position = std::fmod(position, length);
    }
    return !(stopping && volume.IsSilent());
}

void Mixer::Play(VoiceId voice, const AudioClip& clip, VoiceSettings settings) {
    // This comes before the lock, so that Mix is not held up while the clip is looked up.
    const ClipSamples& samples = clips.Get(clip);
    const std::scoped_lock lock(mutex);
    voices.push_back({.id = voice,
                      .clip = &samples,
                      .bus = settings.bus,
                      .step = static_cast<double>(settings.pitch) * SynthRate / Rate,
                      .volume = Ramp(settings.volume),
                      .unmuted = Ramp(mutedBuses[settings.bus] ? 0 : 1)});
}

void Mixer::Fade(VoiceId voice, float volume, float seconds) {
    const std::scoped_lock lock(mutex);
    if (Voice* found = Find(voice)) found->volume.MoveTo(volume, seconds);
}

void Mixer::Stop(VoiceId voice, float seconds) {
    const std::scoped_lock lock(mutex);
    if (Voice* found = Find(voice)) {
        found->volume.MoveTo(0, seconds);
        found->stopping = true;
    }
}

void Mixer::SetMuted(AudioBus bus, bool muted) {
    const std::scoped_lock lock(mutex);
    mutedBuses[bus] = muted;
    for (Voice& voice : voices) {
        if (voice.bus == bus) voice.unmuted.MoveTo(muted ? 0 : 1, ShortestFade);
    }
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.f);
    const std::scoped_lock lock(mutex);
    for (auto voice = voices.begin(); voice != voices.end();) {
        voice = voice->AddTo(output) ? voice + 1 : voices.erase(voice);
    }
    Limit(output);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found == voices.end() ? nullptr : &*found;
}

/// Turns the whole mix down when it would clip, and slowly up again.
void Mixer::Limit(std::span<float> output) {
    for (float& sample : output) {
        limiterGain += (1 - limiterGain) * LimiterRecovery;
        // The gain drops at once, within the same sample: at gain 1, a sample of 1.9 sets it to
        // 0.5 and comes out as 0.95.
        if (std::abs(sample) * limiterGain > LimiterCeiling) limiterGain = LimiterCeiling / std::abs(sample);
        sample *= limiterGain;
    }
}

}  // namespace Korvane
