#include "framework/effects/FXPlayData.h"

#include "framework/effects/SoundAsset.h"
#include "framework/effects/TimedParticle.h"

namespace Korvane {

void FXPlayData::Describe(Fields<FXPlayData>& fields) {
    fields.Add("particlePrefab", &FXPlayData::particlePrefab).Add("soundAsset", &FXPlayData::soundAsset);
}

float FXPlayData::Play(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    const float soundDuration = soundAsset ? soundAsset->GetPlayDuration() : 0;
    if (!particlePrefab) return soundDuration;
    particlePrefab->Spawn(position, rotation, parent);
    return std::max(soundDuration, particlePrefab->YieldDuration());
}

}  // namespace Korvane
