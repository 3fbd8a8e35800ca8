#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane::Runvale {

/// Announces a stage. It outstays the last stage's tally by a moment, and then closes itself.
class UIStageStartScoreboard
    : public UISingleton<UIStageStartScoreboard, StageStartScoreboardOpenRequest, StageStartScoreboardCloseRequest> {
public:
    static void Describe(Fields<UIStageStartScoreboard>& fields);

private:
    void BeforeOpenAnimation(const StageStartScoreboardOpenRequest&) override { StartRoutine(InitializeRoutine()); }
    Routine InitializeRoutine();

    float openDelay = 0.3f;
};

}  // namespace Korvane::Runvale
