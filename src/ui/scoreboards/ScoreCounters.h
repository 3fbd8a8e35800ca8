#pragma once

#include "ui/scoreboards/UIAbstractScoreCounter.h"

// The rows of the stage-clear scoreboard, from the top.
namespace Korvane::Runvale {

class UIStageIndexScoreCounter : public UIAbstractScoreCounter {
    void OnInitialize(const StageClearScoreboardOpenRequest& request) override { SetValue(request.stageIndex); }
};

/// Adds the distance to the stage score, and then lets the run's score on display catch up.
class UIDistanceScoreCounter : public UIAbstractScoreCounter {
    void OnInitialize(const StageClearScoreboardOpenRequest& request) override { SetValue(request.stageDistance); }
    Routine OnAggregate(StageClearScoreboardOpenRequest request) override;
};

/// Adds the stage score so far once more for each follower.
class UIFollowerScoreCounter : public UIAbstractScoreCounter {
    void OnInitialize(const StageClearScoreboardOpenRequest& request) override { SetValue(request.stageFollower); }
    Routine OnAggregate(StageClearScoreboardOpenRequest request) override;
};

class UIStageScoreCounter : public UIAbstractScoreCounter {
public:
    /// Adds `points` times `factor`, one unit of the leading decimal place in each frame.
    Routine Tally(int points, float factor);

private:
    void OnInitialize(const StageClearScoreboardOpenRequest&) override { SetValue(0); }
};

}  // namespace Korvane::Runvale
