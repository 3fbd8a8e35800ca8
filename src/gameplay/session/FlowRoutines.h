#pragma once

#include "framework/routines/TagRoutines.h"
#include "messages/HitMessages.h"
#include "messages/SessionMessages.h"

// The routines that carry a run from one state to the next.

namespace Korvane {
class UIAction;
}

namespace Korvane::Runvale {

/// Ends at once, without effect.
template <class TRoutineData>
class EmptyRoutine : public GameRoutine<TRoutineData> {
public:
    Routine Run(TRoutineData) const override { co_return; }
};

class OnPlayerActivateRoutine : public EmptyRoutine<PlayerActivateData> {};
class OnPlayerDeactivateRoutine : public EmptyRoutine<PlayerDeactivateData> {};

class OnCharacterFallOutRoutine : public GameRoutine<CharacterFallOutData> {};

class OnCharacterRingOutRoutine : public EmptyRoutine<CharacterRingOutData> {};

// A bot that has fallen or dropped out of view is simply disposed.

class OnEnemyFallOutRoutine : public OnCharacterFallOutRoutine {
public:
    Routine Run(CharacterFallOutData data) const override;
};
class OnFollowerFallOutRoutine : public OnEnemyFallOutRoutine {};

class OnEnemyRingOutRoutine : public OnCharacterRingOutRoutine {
public:
    Routine Run(CharacterRingOutData data) const override;
};
class OnFollowerRingOutRoutine : public OnEnemyRingOutRoutine {};

// For the player, the run ends first.

class OnPlayerFallOutRoutine : public OnCharacterFallOutRoutine {
public:
    Routine Run(CharacterFallOutData data) const override;
};

class OnPlayerRingOutRoutine : public OnCharacterRingOutRoutine {
public:
    Routine Run(CharacterRingOutData data) const override;
};

/// Lifts a pause that is still in force.
class OnGameStartRoutine : public GameRoutine<GameStartData> {
public:
    Routine Run(GameStartData data) const override;
};

/// Hands over to the game-over scoreboard.
class OnGameOverCinematicRoutine : public GameRoutine<GameOverData> {
public:
    Routine Run(GameOverData data) const override;
};

/// Opens a scoreboard by an authored action. The session itself runs only the cinematic above.
class OnGameOverRoutine : public GameRoutine<GameOverData> {
public:
    static void Describe(Fields<OnGameOverRoutine>& fields);

    Routine Run(GameOverData data) const override;

private:
    const UIAction* scoreBoardOpenAction = nullptr;
};

class OnStageExitHitRoutine : public TagValidationRoutine<StageExitHitData> {
    Routine SubRoutine(StageExitHitData data) const override;
};

class OnStageStartHitRoutine : public TagValidationRoutine<StageStartHitData> {
    Routine SubRoutine(StageStartHitData data) const override;
};

}  // namespace Korvane::Runvale
