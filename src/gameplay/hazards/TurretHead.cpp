/*
 * Launches one bullet of a randomly picked kind from the muzzle, after starting the shooting
 * motion. Fire relies on the muzzle and the projectile list that CanFire asks for, which Turret
 * checks when it loads.
 */
#include "gameplay/hazards/TurretHead.h"

#include "engine/core/Random.h"
#include "framework/animation/AnimatorStateData.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/hazards/TurretData.h"

namespace Korvane::Runvale {

void TurretHead::Describe(Fields<TurretHead>& fields) {
    fields.Add("muzzle", &TurretHead::muzzle).Add("shootMotion", &TurretHead::shootMotion);
}

bool TurretHead::CanFire(const TurretData& data) const {
    return muzzle && !data.availableProjectileData.empty();
}

bool TurretHead::Fire(const TurretData& data, int stageIndex) {
    const Ref<Animator> animator = Owner().Find<Animator>();
    // The motion is optional: without an animator or a motion the bullet still leaves.
    if (animator && shootMotion) shootMotion->ApplyTo(*animator);
    Bullet::Launch(*Rng().Pick(data.availableProjectileData), stageIndex, *muzzle);
    return true;
}

}  // namespace Korvane::Runvale
