#include "framework/effects/AudioPreferences.h"

#include "engine/scene/Services.h"
#include "platform/storage/Preferences.h"

namespace Korvane {
namespace {

constexpr char SAVE_KEY_MASTER_VOLUME[] = "Korvane.ZentorAudioSystem.Master.Volume";
constexpr char SAVE_KEY_MASTER_PITCH[] = "Korvane.ZentorAudioSystem.Master.Pitch";
constexpr char SAVE_KEY_MASTER_MUTE[] = "Korvane.ZentorAudioSystem.Master.Mute";

}  // namespace

float AudioPreferences::Volume() const {
    return Service<Preferences>().Load(Key(SAVE_KEY_MASTER_VOLUME), 1.f);
}

void AudioPreferences::SetVolume(float value) const {
    Service<Preferences>().Save(Key(SAVE_KEY_MASTER_VOLUME), value);
}

float AudioPreferences::Pitch() const {
    return Service<Preferences>().Load(Key(SAVE_KEY_MASTER_PITCH), 1.f);
}

void AudioPreferences::SetPitch(float value) const {
    Service<Preferences>().Save(Key(SAVE_KEY_MASTER_PITCH), value);
}

bool AudioPreferences::Mute() const {
    return Service<Preferences>().Load(Key(SAVE_KEY_MASTER_MUTE), 0) > 0;
}

void AudioPreferences::SetMute(bool value) const {
    Service<Preferences>().Save(Key(SAVE_KEY_MASTER_MUTE), value ? 1 : 0);
}

std::string AudioPreferences::Key(std::string masterKey) const {
    return masterKey.replace(masterKey.find(MasterName), std::string_view(MasterName).size(), name);
}

}  // namespace Korvane
