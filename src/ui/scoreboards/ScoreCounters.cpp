/*
 * Counts a stage's points up on the stage score row. The distance and follower rows find that row
 * through the scoreboard above them, and wait for its Tally to finish before their own routines go
 * on or end.
 */
#include "ui/scoreboards/ScoreCounters.h"

#include "gameplay/session/Blackboard.h"
#include "ui/scoreboards/UIStageClearScoreboard.h"

namespace Korvane::Runvale {
namespace {

/// 100 for 345.
int LeadingPlace(int number) {
    constexpr int Base = 10;
    return number < Base ? 1 : Base * LeadingPlace(number / Base);
}

Ref<UIStageScoreCounter> StageScoreBeside(const UIAbstractScoreCounter& row) {
    return row.Owner().FindInParents<UIStageClearScoreboard>()->StageScoreCounter();
}

}  // namespace

Routine UIDistanceScoreCounter::OnAggregate(StageClearScoreboardOpenRequest request) {
    co_await StageScoreBeside(*this)->Tally(Value(), request.stageDistanceScoreFactor);
    Blackboard::i()->SetTempSessionScore(Blackboard::i()->SessionScore());
}

Routine UIFollowerScoreCounter::OnAggregate(StageClearScoreboardOpenRequest request) {
    const Ref<UIStageScoreCounter> stageScore = StageScoreBeside(*this);
    // The product is taken before the tally changes the score: 120 points and 3 followers at a
    // factor of 1 add 360, which makes 480.
    co_await stageScore->Tally(stageScore->Value() * Value(), request.stageFollowerScoreFactor);
}

// Fractions are cut off, and a total of 0 or less adds nothing. A total of 345 takes 3 + 4 + 5 =
// 12 frames.
Routine UIStageScoreCounter::Tally(int points, float factor) {
    for (auto left = static_cast<int>(factor * static_cast<float>(points)); left > 0;) {
        const int step = LeadingPlace(left);
        left -= step;
        SetValue(Value() + step);
        co_await NextFrame();
    }
}

}  // namespace Korvane::Runvale
