#pragma once

#include "gameplay/track/PatternActiveProp.h"

// The props that move a run from stage to stage.

namespace Korvane::Runvale {

class OnStageClearCinematicRoutine;

/// Asks for the player to be spawned where it stands, each time it is placed.
class StartSymbol : public PatternProp {
    void SubInitialize() override;
};

/// The line that begins the next stage. It lies on a stage's last piece, beyond the exit.
class StageStart : public PatternProp {
public:
    void ColliderActivate(bool value);

private:
    void SubInitialize() override { ColliderActivate(true); }
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }
    void DoSubscribeEvents() override { SubscribeEvent(&StageStart::OnStageStart); }
    void OnTriggerEnter(Collider& other) override;
    bool OnStageStart(const StageStartData& data);
};

/// The line that clears a stage.
class StageExit : public PatternActiveProp {
public:
    static void Describe(Fields<StageExit>& fields);

    void ColliderActivate(bool value);

    const OnStageClearCinematicRoutine* onStageClearCinematicRoutine = nullptr;

private:
    void SubInitialize() override { ColliderActivate(true); }
    /// An exit can be reached whichever stage is running, so it does not listen for stages.
    void OnEnable() override {}
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Korvane::Runvale
