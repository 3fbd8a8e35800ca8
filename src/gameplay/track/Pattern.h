#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// One piece of track. A copy fills its cells on its first frame.
class Pattern : public Component {
public:
    /// An entrance mask that every column fits.
    static constexpr int AnyEntrance = -1;

    static void Describe(Fields<Pattern>& fields);

    int StageIndex() const { return stageIndex; }
    void SetStageIndex(int index) { stageIndex = index; }

    /// In tiles.
    int Length() const { return length; }
    /// One bit for each open column at the far edge.
    int EntrancesTop() const { return entrancesTop; }
    /// One bit for each open column at the near edge.
    int EntrancesBottom() const { return entrancesBottom; }
    bool CanFollow(int previousTop) const { return (previousTop & entrancesBottom) > 0; }

    /// Disposes the characters on the piece, returns its tiles and props to the pool and destroys it.
    void Dispose();

private:
    void OnLoaded() override;
    void OnFirstFrame() override;

    int stageIndex = 0;
    int length = 7;
    int entrancesTop = 0;
    int entrancesBottom = 0;
};

}  // namespace Korvane::Runvale
