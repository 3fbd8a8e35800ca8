/*
 * Slides one scoreboard row in, lets it tally and slides it out again, with the spacing, durations
 * and waits read from the `UIManager`. What a kind of row shows and adds is left to its
 * `OnInitialize` and `OnAggregate`. Entry and exit each work out the row's rest from the index and
 * count, so both must be given the same ones.
 */
#include "ui/scoreboards/UIAbstractScoreCounter.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "ui/UIManager.h"
#include "ui/screens/Formats.h"
#include "ui/screens/Slide.h"

namespace Korvane::Runvale {
namespace {

const UIManager& Router() {
    return *UIManager::i();
}

// Rows stack upward from the anchor: of 4 rows, index 0 rests 3 spacings up and index 3 rests at
// 0.
float RestY(int index, int siblingsCount) {
    return Router().scoreCounterSpacing * static_cast<float>(siblingsCount - 1 - index);
}

}  // namespace

void UIAbstractScoreCounter::Describe(Fields<UIAbstractScoreCounter>& fields) {
    fields.Require("valueText", &UIAbstractScoreCounter::valueText)
        .Add("valueFormat", &UIAbstractScoreCounter::valueFormat);
}

void UIAbstractScoreCounter::SetValue(int newValue) {
    value = newValue;
    valueText->SetText(FormatNumber(value, valueFormat));
}

Routine UIAbstractScoreCounter::Initialize(StageClearScoreboardOpenRequest request, int index, int siblingsCount) {
    Owner().SetActive(true);
    SlideIn(*Owner().Find<Rect>(), RestY(index, siblingsCount), Router().scoreCounterEnterDuration);
    Router().PlaySlideSound();
    OnInitialize(request);
    // This wait, not the slide's duration, paces the rows: a shorter interval lets the next row
    // start while this one still moves.
    co_await Seconds(Router().scoreCounterEnterInterval);
}

Routine UIAbstractScoreCounter::Aggregate(StageClearScoreboardOpenRequest request) {
    co_await Seconds(Router().scoreCounterAggregateDelay);
    co_await OnAggregate(request);
}

Routine UIAbstractScoreCounter::Deinitialize(int index, int siblingsCount) {
    SlideOut(*Owner().Find<Rect>(), RestY(index, siblingsCount), Router().scoreCounterExitDuration);
    Router().PlaySlideSound();
    co_await Seconds(Router().scoreCounterExitInterval);
}

}  // namespace Korvane::Runvale
