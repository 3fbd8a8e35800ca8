/*
 * Starts, fades and ends sounds, and notes for each voice the real time at which it ends. Groups,
 * single clips and music all go through Start, which enters the voice in `voices` and then tells
 * the device. IsPlaying compares the noted end with the clock, so nobody has to report that a
 * sound is over. Ended voices stay in the map until the next Start clears them out. Handles hold
 * an id and look the manager up again for each call.
 */
#include "engine/audio/AudioManager.h"

#include <limits>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/synth/Pitch.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Services.h"

namespace Korvane {

namespace {

const SoundGroup* FindGroup(std::string_view name) {
    const SoundGroup* group = Assets().Find<SoundGroup>(name);
    if (!group) Log::Error("There is no sound group '{}'", name);
    return group;
}

}  // namespace

bool SoundHandle::IsPlaying() const {
    const AudioManager* manager = FindService<AudioManager>();
    return manager && manager->IsPlaying(voice);
}

void SoundHandle::FadeTo(float volume, float seconds) const {
    if (auto* manager = FindService<AudioManager>()) manager->FadeTo(voice, volume, seconds);
}

void SoundHandle::FadeOut(float seconds) const {
    if (auto* manager = FindService<AudioManager>()) manager->FadeOut(voice, seconds);
}

SoundHandle AudioManager::Play(std::string_view groupName, float volume) {
    const SoundGroup* group = FindGroup(groupName);
    if (!group) return {};
    const auto last = lastStarts.find(group);
    // A dropped start leaves `lastStarts` alone, so the interval runs from the last start that
    // went through.
    if (last != lastStarts.end() && Time().realNow - last->second.time < group->minInterval) return {};

    const std::vector<VoiceId> playing = VoicesOf(group);
    // A fade of 0 seconds moves the end of the oldest voice to now, and from then on it no longer
    // counts as playing.
    if (std::ssize(playing) >= group->voices) FadeOut(playing.front(), 0);

    // Must come before `lastStarts` is overwritten, since PickVariation reads the previous
    // variation there.
    const int variation = PickVariation(*group);
    lastStarts[group] = {variation, Time().realNow};
    const float pitch = SemitoneRatio(random.Range(-group->detune, group->detune));
    return Start(*group->variations[variation], group, {.volume = volume, .pitch = pitch});
}

void AudioManager::StopGroup(std::string_view groupName) {
    for (const VoiceId id : VoicesOf(FindGroup(groupName))) FadeOut(id, 0);
}

int AudioManager::PlayingCount(std::string_view groupName) const {
    return static_cast<int>(VoicesOf(FindGroup(groupName)).size());
}

SoundHandle AudioManager::PlayClip(const AudioClip& clip, VoiceSettings settings) {
    return Start(clip, nullptr, settings);
}

void AudioManager::PlayMusic(const AudioClip& clip, float volume, float crossFadeSeconds) {
    if (CurrentMusic() == &clip) return;
    // Before the first music the id is 0, which no voice has, so this does nothing.
    FadeOut(music, crossFadeSeconds);
    music = PlayClip(clip, {.bus = AudioBus::Music, .volume = 0}).voice;
    FadeTo(music, volume, crossFadeSeconds);
}

const AudioClip* AudioManager::CurrentMusic() const {
    return IsPlaying(music) ? voices.at(music).clip : nullptr;
}

void AudioManager::SetPlaylistsMuted(bool muted) {
    playlistsMuted = muted;
    if (device) device->SetMuted(AudioBus::Music, muted);
}

void AudioManager::SetMixerMuted(bool muted) {
    mixerMuted = muted;
    if (device) device->SetMuted(AudioBus::Effects, muted);
}

SoundHandle AudioManager::Start(const AudioClip& clip, const SoundGroup* group, VoiceSettings settings) {
    constexpr float SlowestPitch = 0.1f;
    // A pitch of 0 or less would give the division below an infinite end or one in the past.
    settings.pitch = std::max(settings.pitch, SlowestPitch);
    const double now = Time().realNow;
    std::erase_if(voices, [now](const auto& entry) { return entry.second.end <= now; });

    // A clip of 2 seconds at pitch 0.5 ends after 4. A loop goes on until FadeOut gives it an end.
    const double end = clip.Loops() ? std::numeric_limits<double>::infinity() : now + clip.Length() / settings.pitch;
    voices.emplace(++lastId, Voice{&clip, group, end});
    if (device) device->Play(lastId, clip, settings);
    return {lastId, clip.Length()};
}

int AudioManager::PickVariation(const SoundGroup& group) {
    const int count = static_cast<int>(group.variations.size());
    const auto last = lastStarts.find(&group);
    if (last == lastStarts.end()) return random.Integer(0, count);
    // Moves on by at least 1 and less than a full round: with 3 variations and 2 played last, 2 +
    // 1 and 2 + 2 wrap to 0 and 1.
    return (last->second.variation + random.Integer(1, count)) % count;
}

std::vector<VoiceId> AudioManager::VoicesOf(const SoundGroup* group) const {
    std::vector<VoiceId> found;
    for (const auto& [id, voice] : voices) {
        // Clips played outside any group have a null group, so without the first test an unknown
        // group name would match them all.
        if (group && voice.group == group && IsPlaying(id)) found.push_back(id);
    }
    return found;
}

bool AudioManager::IsPlaying(VoiceId id) const {
    const auto found = voices.find(id);
    return found != voices.end() && Time().realNow < found->second.end;
}

void AudioManager::FadeTo(VoiceId id, float volume, float seconds) {
    // A voice that is fading out is left alone, because a new fade could bring it back after its
    // end is settled.
    if (device && IsPlaying(id) && !voices.at(id).fadingOut) device->Fade(id, volume, seconds);
}

void AudioManager::FadeOut(VoiceId id, float seconds) {
    if (!IsPlaying(id)) return;
    Voice& voice = voices.at(id);
    const double end = Time().realNow + seconds;
    // A second fade-out can only bring the end nearer: with 0.5 seconds left, a fade of 2 seconds
    // is ignored and one of 0 cuts the voice off.
    if (voice.fadingOut && voice.end <= end) return;
    voice.fadingOut = true;
    voice.end = std::min(voice.end, end);
    if (device) device->Stop(id, seconds);
}

}  // namespace Korvane
