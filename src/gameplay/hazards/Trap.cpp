/*
 * Moves a blade between a released and an attacking pose when its turret fires. Calls to Fire
 * alternate between the two movements, and a call during a movement is refused. A shared routine
 * runs both, while the derived traps decide how a value becomes a pose. The flags attacking and
 * stateChanging record where the blade is and whether it is on its way.
 */
#include "gameplay/hazards/Trap.h"

#include "framework/effects/SoundAsset.h"
#include "gameplay/hazards/Earshot.h"

namespace Korvane::Runvale {

void Trap::Describe(Fields<Trap>& fields) {
    fields.Require("handle", &Trap::handle)
        .Add("attackValue", &Trap::attackValue)
        .Add("attackSpeed", &Trap::attackSpeed)
        .Add("attackSound", &Trap::attackSound)
        .Add("releaseValue", &Trap::releaseValue)
        .Add("releaseSpeed", &Trap::releaseSpeed)
        .Add("releaseSound", &Trap::releaseSound)
        .Add("hearingDistance", &Trap::hearingDistance);
}

// The pool may have cut a movement short.
void Trap::OnEnable() {
    attacking = false;
    stateChanging = false;
    // With both ends equal, the blade is put straight into its released pose.
    Pose(*handle, releaseValue, releaseValue, 1);
}

bool Trap::Fire(const TurretData&, int) {
    if (stateChanging) return false;
    if (attacking) {
        Release();
        // A release does not count as a shot, so true is returned only when an attack begins.
        return false;
    }
    Play(attackSound);
    StartRoutine(ChangeStateRoutine(releaseValue, attackValue, attackSpeed));
    return true;
}

void Trap::StandDown() {
    // A movement under way is left to finish, since a second routine would pose the same blade.
    if (attacking && !stateChanging) Release();
}

void Trap::Release() {
    Play(releaseSound);
    StartRoutine(ChangeStateRoutine(attackValue, releaseValue, releaseSpeed));
}

void Trap::Play(const SoundAsset* sound) const {
    if (sound && IsInEarshot(Owner(), hearingDistance)) sound->Play();
}

Routine Trap::ChangeStateRoutine(float from, float to, float speed) {
    stateChanging = true;
    for (float t = 0; t < speed; t += Time().delta * speed) {
        Pose(*handle, from, to, t);
        co_await NextFrame();
    }
    // Lands exactly on the end value, wherever the last frame's step fell.
    Pose(*handle, from, to, 1);
    // Flipped only at the end, so during an attack's movement it still says false.
    attacking = !attacking;
    stateChanging = false;
}

void ChoppingBlock::Pose(SceneObject& blade, float from, float to, float t) const {
    // Here the authored values are angles, while for spikes they are heights.
    blade.SetLocalRotation(Lerp(Yaw(from), Yaw(to), t));
}

void Spikes::Pose(SceneObject& blade, float from, float to, float t) const {
    // Replaces the whole local position: from 0 to 2 at t 0.25 gives a height of 0.5, with no
    // sideways offset.
    blade.SetLocalPosition(Axis::Up * Lerp(from, to, t));
}

}  // namespace Korvane::Runvale
