#pragma once

#include "framework/utilities/ZentorActionAssets.h"

namespace Korvane {

class TimedParticle;

/// At the object that owns the trigger, or at the one that entered it.
enum class ParticleSpawnMethod { SelfPivot, TargetPivot };

/// Spawns one of its particles when something with one of its tags enters a trigger.
class SpawnParticleByTrigger : public ZentorTriggerActionAsset {
public:
    static void Describe(Fields<SpawnParticleByTrigger>& fields);

    void Invoke(Ref<SceneObject> self, Ref<Collider> other) const override;

private:
    std::vector<std::string> validTags;
    ParticleSpawnMethod method = ParticleSpawnMethod::SelfPivot;
    std::vector<Ref<TimedParticle>> availableParticlePrefabs;
};

}  // namespace Korvane
