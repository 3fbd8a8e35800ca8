/*
 * Alternates between a rest of `phaseTime` seconds and a turn of the stand toward the target that
 * is given the same time. OnFrame counts the rest only while `inPosition` is true, and
 * TurnToTarget lowers that flag until the turn is done.
 */
#include "gameplay/hazards/WeaponRotator.h"

#include "gameplay/characters/Player.h"
#include "gameplay/hazards/StandTurn.h"
#include "gameplay/session/Blackboard.h"

namespace Korvane::Runvale {

void WeaponRotator::Describe(Fields<WeaponRotator>& fields) {
    fields.Add("phaseTime", &WeaponRotator::phaseTime);
}

void WeaponRotator::OnLoaded() {
    if (phaseTime <= 0) throw InvalidData("\"phaseTime\" must be above 0");
}

void WeaponRotator::OnCreate() {
    if (Blackboard::IsInitialized()) target = ObjectOf(Blackboard::i()->activePlayer);
}

void WeaponRotator::OnDisable() {
    turn.Cancel();
    // A cancelled turn never reaches its last line. Without this the rest would no longer be
    // counted and no further turn would start.
    inPosition = true;
}

void WeaponRotator::OnFrame() {
    if (!target || !stand) return;
    if (inPosition) currentTimeInPosition += Time().delta;
    if (currentTimeInPosition < phaseTime) return;
    turn = StartRoutine(TurnToTarget());
    currentTimeInPosition = 0;
}

Routine WeaponRotator::TurnToTarget() {
    constexpr Vec3 Level(1, 0, 1);
    // Dropping y from both vectors leaves a turn about the vertical alone: facing (0, 0, 1), a
    // target offset of (3, 5, 0) counts as (3, 0, 0), a quarter turn.
    const float degrees =
        SignedAngle(stand->Forward() * Level, (target->Position() - stand->Position()) * Level, Axis::Up);
    inPosition = false;
    co_await TurnStand(stand, degrees, phaseTime);
    inPosition = true;
}

}  // namespace Korvane::Runvale
