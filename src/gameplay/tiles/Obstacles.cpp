/*
 * Shows an effect above an obstacle some time after it is smashed. Pot makes a copy of an effect
 * object that removes itself, while Smashable plays its effect data.
 */
#include "gameplay/tiles/Obstacles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "framework/effects/FXPlayData.h"
#include "framework/utilities/TimedDestroy.h"

namespace Korvane::Runvale {
namespace {

Vec3 EffectPosition(const SceneObject& obstacle) {
    constexpr float Height = 4;
    // Takes only x and z from the obstacle, so effects appear at one height however high it
    // stands.
    return {obstacle.Position().x, Height, obstacle.Position().z};
}

}  // namespace

void Pot::Describe(Fields<Pot>& fields) {
    fields.Require("destructionPE", &Pot::destructionPE);
}

void Pot::Smash(float delay) {
    After(delay, [this] { DestroyMe(); });
}

void Pot::DestroyMe() {
    const Ref<TimedDestroy> effect = Instantiate(*destructionPE, EffectPosition(Owner()), NoRotation);
    if (const Ref<ParticleSystem> particles = effect->Owner().FindInChildren<ParticleSystem>()) {
        // Keeps the effect for as long as its particles live. Without a particle system, the delay
        // authored in the prefab stands.
        effect->delay = particles->StartLifetime();
    }
}

void Smashable::Describe(Fields<Smashable>& fields) {
    fields.Require("onSmashFX", &Smashable::onSmashFX);
}

void Smashable::Smash(float delay) {
    After(delay, [this] { SmashNow(); });
}

void Smashable::SmashNow() {
    onSmashFX->Play(EffectPosition(Owner()), NoRotation);
}

}  // namespace Korvane::Runvale
