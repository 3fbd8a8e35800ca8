#pragma once

#include <string>

namespace Korvane {

/// The volume, pitch and mute values that the device preferences keep under one name.
class AudioPreferences {
public:
    static constexpr char MasterName[] = "Master";

    explicit AudioPreferences(std::string saveKey) : name(std::move(saveKey)) {}

    float Volume() const;
    void SetVolume(float value) const;
    float Pitch() const;
    void SetPitch(float value) const;
    bool Mute() const;
    void SetMute(bool value) const;

private:
    /// The master's key with this name in place of the master's.
    std::string Key(std::string masterKey) const;

    std::string name;
};

}  // namespace Korvane
