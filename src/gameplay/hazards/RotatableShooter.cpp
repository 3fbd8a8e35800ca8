/*
 * Throws a bullet from a tile in time with the rests of its rotator. OnFrame watches the rotator's
 * clock and starts the throw animation at half time, and the animation calls back through the
 * model to Shoot, which releases the bullet. The flag fireBullet links the two: the first half of
 * a rest sets it and Shoot clears it. The parts must be assigned before the first frame.
 */
#include "gameplay/hazards/RotatableShooter.h"

#include "engine/animation/Animator.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/hazards/StandTurn.h"
#include "gameplay/hazards/WeaponRotator.h"
#include "gameplay/tiles/Markers.h"
#include "messages/IGameObjectData.h"

namespace Korvane::Runvale {

void RotatableShooter::Describe(Fields<RotatableShooter>& fields) {
    fields.Require("bullet", &RotatableShooter::bullet)
        .Add("bulletDistance", &RotatableShooter::bulletDistance)
        .Add("bulletMinSpeed", &RotatableShooter::bulletMinSpeed)
        .Add("halfPhase", &RotatableShooter::halfPhase);
}

void RotatableShooter::OnLoaded() {
    if (!bullet->Data()) throw InvalidData("\"bullet\" must carry its data");
    if (!Owner().Find<WeaponRotator>()) throw InvalidData("its object needs a WeaponRotator");
    const Ref<ShooterModel> model = Owner().FindInChildren<ShooterModel>();
    // These checks let AssignParts and Fire use the model, the rotator and the animator without
    // testing them again.
    if (!model || !model->Owner().Find<Animator>())
        throw InvalidData("it needs a child with a ShooterModel and an Animator");
}

void RotatableShooter::AssignParts() {
    const Ref<ShooterModel> model = Owner().FindInChildren<ShooterModel>();
    model->shooter = this;
    weaponRotator = Owner().Find<WeaponRotator>();
    weaponRotator->stand = model->Owner();
    // The muzzle is not demanded on loading. Without one, OnFrame does nothing.
    barrel = ObjectOf(Owner().FindInChildren<MuzzlePivot>());
}

void RotatableShooter::SubInitialize() {
    AssignParts();
    if (!halfPhase) return;
    weaponRotator->currentTimeInPosition = weaponRotator->PhaseTime() / 2;
    // The clock already stands at half time, so a throw would start at once if this stayed true.
    // The next turn puts the clock back and arms it again.
    fireBullet = false;
}

// Its bullets are its children, and would fly on from wherever it is placed next.
void RotatableShooter::OnDisposeRoutine() {
    PatternTile::OnDisposeRoutine();
    for (const Ref<Bullet>& thrown : Owner().FindAllInChildren<Bullet>()) thrown->Dispose();
}

void RotatableShooter::OnFrame() {
    if (!barrel) return;
    // A turn sets the time to 0, which also tells of one that ended at once.
    if (weaponRotator->currentTimeInPosition < weaponRotator->PhaseTime() / 2) {
        // With a PhaseTime of 3, times below 1.5 arm the throw and later ones start it.
        fireBullet = true;
    } else if (fireBullet) {
        // Fire leaves the flag set, so it is called on each frame until the animation reaches
        // Shoot.
        Fire();
    }
}

void RotatableShooter::Fire() {
    weaponRotator->stand->Find<Animator>()->Play("Throw");
}

void RotatableShooter::Shoot() {
    // A bullet flies along its forward axis but leaves along the barrel's x axis, hence the
    // quarter turn: a yaw of 30 becomes 120. Pitch and roll are dropped, which keeps the flight
    // level.
    const Quat heading = Yaw(EulerAngles(barrel->Rotation()).y + QuarterTurn);
    // Spawned under this tile so that OnDisposeRoutine can find it. It is not initialized with a
    // kind, but keeps its authored data and takes only its range and speed from here.
    bullet->Spawn(barrel->Position(), heading, Owner()).As<Bullet>()->SetFlight(bulletDistance, bulletMinSpeed);
    fireBullet = false;
}

}  // namespace Korvane::Runvale
