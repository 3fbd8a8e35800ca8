#include "framework/effects/SpawnParticleByTrigger.h"

#include "engine/core/Random.h"
#include "framework/effects/TimedParticle.h"

namespace Korvane {

void SpawnParticleByTrigger::Describe(Fields<SpawnParticleByTrigger>& fields) {
    fields.Inherit<ZentorTriggerActionAsset>()
        .Add("validTags", &SpawnParticleByTrigger::validTags)
        .Add("method", &SpawnParticleByTrigger::method)
        .Add("availableParticlePrefabs", &SpawnParticleByTrigger::availableParticlePrefabs);
}

void SpawnParticleByTrigger::Invoke(Ref<SceneObject> self, Ref<Collider> other) const {
    if (!other || !other->Owner().HasAnyTag(validTags) || availableParticlePrefabs.empty()) return;
    const SceneObject& place = method == ParticleSpawnMethod::TargetPivot ? other->Owner() : *self;
    Rng().Pick(availableParticlePrefabs)->Spawn(place.Position(), place.Rotation());
}

}  // namespace Korvane
