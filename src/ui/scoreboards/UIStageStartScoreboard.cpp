/*
 * Waits frame by frame until no stage-clear scoreboard is left, then `openDelay` seconds more, and
 * broadcasts the close request that this screen itself answers.
 */
#include "ui/scoreboards/UIStageStartScoreboard.h"

#include "ui/scoreboards/UIStageClearScoreboard.h"

namespace Korvane::Runvale {

void UIStageStartScoreboard::Describe(Fields<UIStageStartScoreboard>& fields) {
    fields.Inherit<UISingleton>().Add("openDelay", &UIStageStartScoreboard::openDelay);
}

Routine UIStageStartScoreboard::InitializeRoutine() {
    while (UIStageClearScoreboard::IsInitialized()) co_await NextFrame();
    co_await Seconds(openDelay);
    Broadcast(StageStartScoreboardCloseRequest{});
}

}  // namespace Korvane::Runvale
