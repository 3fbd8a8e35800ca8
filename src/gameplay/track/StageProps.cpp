/*
 * Turns placement and touches of the stage props into broadcasts, leaving the consequences to
 * whoever receives them. The start and exit lines share one helper that switches their collider.
 */
#include "gameplay/track/StageProps.h"

#include "engine/physics/Collider.h"
#include "gameplay/session/StageClearCinematic.h"
#include "messages/HitMessages.h"

namespace Korvane::Runvale {
namespace {

void SwitchCollider(const SceneObject& prop, bool value) {
    // The search includes inactive objects, so a hidden collider can be switched too; a prop
    // without one is left alone.
    if (const Ref<Collider> boxCollider = prop.FindInChildren<Collider>(Search::IncludeInactive)) {
        boxCollider->SetEnabled(value);
    }
}

}  // namespace

void StartSymbol::SubInitialize() {
    Broadcast(SpawnPlayerRequest{Owner().Position()});
}

void StageStart::ColliderActivate(bool value) {
    SwitchCollider(Owner(), value);
}

void StageStart::OnTriggerEnter(Collider& other) {
    Broadcast(StageStartHitData{this, other});
}

bool StageStart::OnStageStart(const StageStartData& data) {
    // The line belongs to the stage it ends: on a piece of stage 2 it reacts only to the start of
    // stage 3.
    if (data.stageIndex != StageIndex() + 1) return false;
    // Stops further touches from announcing the same start; SubInitialize switches the collider on
    // again.
    ColliderActivate(false);
    return true;
}

void StageExit::Describe(Fields<StageExit>& fields) {
    fields.Inherit<PatternActiveProp>().Require("onStageClearCinematicRoutine",
                                                &StageExit::onStageClearCinematicRoutine);
}

void StageExit::ColliderActivate(bool value) {
    SwitchCollider(Owner(), value);
}

void StageExit::OnTriggerEnter(Collider& other) {
    Broadcast(StageExitHitData{this, other});
}

}  // namespace Korvane::Runvale
