#pragma once

#include "engine/assets/Asset.h"

namespace Korvane {

class SceneObject;
class SoundAsset;
class TimedParticle;

/// A sound and a particle that play together. Either may be missing.
class FXPlayData : public Asset {
public:
    static void Describe(Fields<FXPlayData>& fields);

    /// Returns the seconds that the effect lasts: the longer of the sound and the particle's yield duration.
    float Play(Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) const;

private:
    Ref<TimedParticle> particlePrefab;
    const SoundAsset* soundAsset = nullptr;
};

}  // namespace Korvane
