#include "framework/effects/AudioPreferences.h"

#include "engine/scene/Services.h"
#include "platform/storage/Preferences.h"

namespace Korvane {

float AudioPreferences::Volume() const {
    return Service<Preferences>().Load(VolumeKey(), 1.f);
}

void AudioPreferences::SetVolume(float value) const {
    Service<Preferences>().Save(VolumeKey(), value);
}

float AudioPreferences::Pitch() const {
    return Service<Preferences>().Load(PitchKey(), 1.f);
}

void AudioPreferences::SetPitch(float value) const {
    Service<Preferences>().Save(PitchKey(), value);
}

bool AudioPreferences::Mute() const {
    return Service<Preferences>().Load(MuteKey(), 0) > 0;
}

void AudioPreferences::SetMute(bool value) const {
    Service<Preferences>().Save(MuteKey(), value ? 1 : 0);
}

}  // namespace Korvane
