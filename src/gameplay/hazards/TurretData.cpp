/*
 * Ties turret data to its authored fields and, on loading, rejects a reload bound of 0 or less and
 * a projectile kind without prefabs. An empty projectile list passes, because whether a head needs
 * projectiles is for its CanFire to say.
 */
#include "gameplay/hazards/TurretData.h"

#include "gameplay/combat/BulletData.h"

namespace Korvane::Runvale {

void TurretData::Describe(Fields<TurretData>& fields) {
    fields.Add("availableProjectileData", &TurretData::availableProjectileData)
        .Add("reloadDurationMin", &TurretData::reloadDurationMin)
        .Add("reloadDurationMax", &TurretData::reloadDurationMax)
        .Add("notifyDurationMin", &TurretData::notifyDurationMin)
        .Add("notifyDurationMax", &TurretData::notifyDurationMax);
}

void TurretData::OnLoaded() {
    // The notice bounds are not held to this: with a notice of 0 a turret fires on the frame after
    // the one that notifies.
    if (reloadDurationMin <= 0 || reloadDurationMax <= 0) throw InvalidData("a reload must take longer than 0");
    for (const BulletData* kind : availableProjectileData) {
        if (kind->availableProjectilePrefabs.empty())
            throw InvalidData("every projectile must have a template to fire");
    }
}

void RotaryTurretData::Describe(Fields<RotaryTurretData>& fields) {
    fields.Inherit<TurretData>()
        .Add("standCycle", &RotaryTurretData::standCycle)
        .Add("rotateClockwise", &RotaryTurretData::rotateClockwise)
        .Add("rotateInSingleDirection", &RotaryTurretData::rotateInSingleDirection);
}

}  // namespace Korvane::Runvale
