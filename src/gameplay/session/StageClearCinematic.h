#pragma once

#include "framework/routines/GameRoutine.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

/// Takes the player's line over and releases its followers one by one, each to a pivot of the exit's piece.
class OnStageClearCinematicRoutine : public GameRoutine<StageClearData> {
public:
    static void Describe(Fields<OnStageClearCinematicRoutine>& fields);

    Routine Run(StageClearData data) const override;

private:
    void Release(const FollowerConsumeQueue& entry) const;

    float followerReleaseInterval = 0.8f;
};

}  // namespace Korvane::Runvale
