#pragma once

#include <string>

namespace Korvane {

/// The volume, pitch and mute values that the device preferences keep under one name.
class AudioPreferences {
public:
    explicit AudioPreferences(const std::string& name) : prefix("Korvane.ZentorAudioSystem." + name) {}

    float Volume() const;
    void SetVolume(float value) const;
    float Pitch() const;
    void SetPitch(float value) const;
    bool Mute() const;
    void SetMute(bool value) const;

private:
    std::string VolumeKey() const { return prefix + ".Volume"; }
    std::string PitchKey() const { return prefix + ".Pitch"; }
    std::string MuteKey() const { return prefix + ".Mute"; }

    std::string prefix;
};

}  // namespace Korvane
