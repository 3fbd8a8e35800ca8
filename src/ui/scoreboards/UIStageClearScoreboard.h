#pragma once

#include <array>

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane::Runvale {

class UIAbstractScoreCounter;
class UIStageScoreCounter;

/// Shows how a cleared stage's score adds up, and then closes itself. The score itself is the session's business.
class UIStageClearScoreboard
    : public UISingleton<UIStageClearScoreboard, StageClearScoreboardOpenRequest, StageClearScoreboardCloseRequest> {
public:
    Ref<UIStageScoreCounter> StageScoreCounter() const { return stageScoreCounter; }

private:
    static constexpr int RowCount = 4;
    using Rows = std::array<Ref<UIAbstractScoreCounter>, RowCount>;

    void BeforeOpenAnimation(const StageClearScoreboardOpenRequest& request) override;
    Routine InitializeRoutine(StageClearScoreboardOpenRequest request, Rows rows);

    Ref<UIStageScoreCounter> stageScoreCounter;
};

}  // namespace Korvane::Runvale
