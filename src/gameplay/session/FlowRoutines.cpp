/*
 * Turns falls, ring-outs, stage gates and the start and end of a run into broadcasts, disposals
 * and a time-scale change. No routine here waits, so each runs through in one go, and none keeps
 * state of the run. The player's routines and the stage routines only send requests; GameManager's
 * handlers for them change the counts and the stage.
 */
#include "gameplay/session/FlowRoutines.h"

#include "framework/actions/UIAction.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/session/GameOverContextData.h"

namespace Korvane::Runvale {
namespace {

void DisposeCharacter(const SceneObject& object) {
    if (const Ref<Character> character = object.Find<Character>()) character->Dispose();
}

// The cast is used unchecked, so the controller passed in must be the player's.
const PlayerData& DataOf(Ref<CharacterController> player) {
    return player.As<PlayerController>()->Data();
}

}  // namespace

Routine OnEnemyFallOutRoutine::Run(CharacterFallOutData data) const {
    DisposeCharacter(*data.TargetGameObject());
    co_return;
}

Routine OnEnemyRingOutRoutine::Run(CharacterRingOutData data) const {
    DisposeCharacter(*data.TargetGameObject());
    co_return;
}

Routine OnPlayerFallOutRoutine::Run(CharacterFallOutData data) const {
    const PlayerData& player = DataOf(data.character);
    // Built before the disposal, because the request takes its pose from the character's owner.
    Broadcast(
        MakeGameOverRequest(data.character->Owner(), player.onFallOutCinematicRoutine, player.fallOutContextData));
    DisposeCharacter(*data.TargetGameObject());
    co_return;
}

Routine OnPlayerRingOutRoutine::Run(CharacterRingOutData data) const {
    const PlayerData& player = DataOf(data.character);
    Broadcast(
        MakeGameOverRequest(data.character->Owner(), player.onRingOutCinematicRoutine, player.ringOutContextData));
    DisposeCharacter(*data.TargetGameObject());
    co_return;
}

Routine OnGameStartRoutine::Run(GameStartData) const {
    SetTimeScale(1);
    co_return;
}

Routine OnGameOverCinematicRoutine::Run(GameOverData data) const {
    // Only the wallpaper, sound and message travel on; the distance and score stay behind.
    Broadcast(GameOverCinematicFinishData{data.wallpaper, data.sound, data.message});
    co_return;
}

void OnGameOverRoutine::Describe(Fields<OnGameOverRoutine>& fields) {
    // Run calls the action without a null check, hence a required field.
    fields.Require("scoreBoardOpenAction", &OnGameOverRoutine::scoreBoardOpenAction);
}

Routine OnGameOverRoutine::Run(GameOverData) const {
    scoreBoardOpenAction->Execute();
    co_return;
}

Routine OnStageExitHitRoutine::SubRoutine(StageExitHitData data) const {
    Broadcast(StageClearRequest{Blackboard::i()->StageIndex(), data.prop});
    co_return;
}

Routine OnStageStartHitRoutine::SubRoutine(StageStartHitData) const {
    // StageIndex still names the stage just cleared, since clearing does not change it: with 2
    // stored, this asks for stage 3, which OnRequestStageStart then stores.
    Broadcast(StageStartRequest{Blackboard::i()->StageIndex() + 1});
    co_return;
}

}  // namespace Korvane::Runvale
