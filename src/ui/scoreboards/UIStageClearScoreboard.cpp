/*
 * Plays the tally of a cleared stage. Four rows are spawned hidden; they slide in one by one,
 * tally in the same order, and slide out after a delay. Only when the last row is done does the
 * routine broadcast the close request, which the screen itself is subscribed to.
 */
#include "ui/scoreboards/UIStageClearScoreboard.h"

#include "engine/scene/Scenes.h"
#include "ui/UIManager.h"
#include "ui/scoreboards/ScoreCounters.h"

namespace Korvane::Runvale {

void UIStageClearScoreboard::BeforeOpenAnimation(const StageClearScoreboardOpenRequest& request) {
    const auto addHidden = [this](auto prefab) {
        const auto row = Instantiate(*prefab, Owner());
        row->Owner().SetActive(false);
        return row;
    };
    const UIManager& router = *UIManager::i();
    const auto stageIndex = addHidden(router.stageIndexScoreCounterPrefab);
    const auto distance = addHidden(router.distanceScoreCounterPrefab);
    const auto followers = addHidden(router.followerScoreCounterPrefab);
    // Kept in the field before the routine starts, so that `StageScoreCounter` can already return
    // it during the tally.
    stageScoreCounter = addHidden(router.stageScoreCounterPrefab);
    StartRoutine(InitializeRoutine(request, {stageIndex, distance, followers, stageScoreCounter}));
}

// Takes the request and the rows by value, since it goes on after `BeforeOpenAnimation` has
// returned.
Routine UIStageClearScoreboard::InitializeRoutine(StageClearScoreboardOpenRequest request, Rows rows) {
    for (int index = 0; index < RowCount; ++index) co_await rows[index]->Initialize(request, index, RowCount);
    for (const auto& row : rows) co_await row->Aggregate(request);
    co_await Seconds(UIManager::i()->scoreCounterExitDelay);
    for (int index = 0; index < RowCount; ++index) co_await rows[index]->Deinitialize(index, RowCount);
    Broadcast(StageClearScoreboardCloseRequest{});
}

}  // namespace Korvane::Runvale
