#pragma once

#include "engine/scene/Component.h"
#include "messages/ScreenMessages.h"

namespace Korvane {
class Label;
}

namespace Korvane::Runvale {

/// One row of the stage-clear scoreboard, which runs the three routines of all its rows one after another.
class UIAbstractScoreCounter : public Component {
public:
    static void Describe(Fields<UIAbstractScoreCounter>& fields);

    int Value() const { return value; }
    void SetValue(int newValue);

    /// Slides in as row `index` of `siblingsCount`, counted from the top.
    Routine Initialize(StageClearScoreboardOpenRequest request, int index, int siblingsCount);
    /// Tallies what this row adds to the stage score.
    Routine Aggregate(StageClearScoreboardOpenRequest request);
    /// Slides out.
    Routine Deinitialize(int index, int siblingsCount);

protected:
    virtual void OnInitialize(const StageClearScoreboardOpenRequest& request) = 0;
    virtual Routine OnAggregate(StageClearScoreboardOpenRequest) { co_return; }

private:
    Ref<Label> valueText;
    std::string valueFormat = "N0";

    int value = 0;
};

}  // namespace Korvane::Runvale
