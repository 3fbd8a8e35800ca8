#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/effects/AudioPreferences.h"
#include "framework/objects/MonoSingleton.h"

namespace Korvane {

/// Plays plain clips through the audio source of its object, and keeps its own and the master's volume, pitch and mute
/// values in the device preferences.
template <class TAudioPlayer>
class AudioPlayer : public MonoSingleton<TAudioPlayer> {
public:
    static void Describe(Fields<AudioPlayer>& fields) {
        fields.Add("saveKey", &AudioPlayer::saveKey)
            .Bind("SetVolume", &AudioPlayer::SetVolume)
            .Bind("SetPitch", &AudioPlayer::SetPitch)
            .Bind("SetMute", &AudioPlayer::SetMute)
            .Bind("SetMasterVolume", &AudioPlayer::AsMember<SetMasterVolume, float>)
            .Bind("SetMasterPitch", &AudioPlayer::AsMember<SetMasterPitch, float>)
            .Bind("SetMasterMute", &AudioPlayer::AsMember<SetMasterMute, bool>);
    }

    static float MasterVolume() { return Master().Volume(); }
    static void SetMasterVolume(float value) { Master().SetVolume(value); }
    static float MasterPitch() { return Master().Pitch(); }
    static void SetMasterPitch(float value) { Master().SetPitch(value); }
    static bool MasterMute() { return Master().Mute(); }
    static void SetMasterMute(bool value) { Master().SetMute(value); }

    float Volume() const { return Own().Volume(); }
    void SetVolume(float value) { Own().SetVolume(value); }
    float Pitch() const { return Own().Pitch(); }
    void SetPitch(float value) { Own().SetPitch(value); }
    bool Mute() const { return Own().Mute(); }
    void SetMute(bool value) { Own().SetMute(value); }

protected:
    virtual void OnAwakeSubRoutine() {}
    virtual void OnStartSubRoutine() {}

    /// Taken on the first frame.
    Ref<AudioSource> source;

private:
    /// Events call member functions only.
    template <auto Setter, class Value>
    void AsMember(Value value) const {
        Setter(value);
    }

    static AudioPreferences Master() { return AudioPreferences(AudioPreferences::MasterName); }
    AudioPreferences Own() const { return AudioPreferences(saveKey); }

    void OnAwakeRoutine() final { OnAwakeSubRoutine(); }
    void OnStartRoutine() final {
        source = this->Owner().template Find<AudioSource>();
        OnStartSubRoutine();
    }

    std::string saveKey;
};

}  // namespace Korvane
