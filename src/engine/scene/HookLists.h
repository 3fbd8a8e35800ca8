#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// The live components of each phase of a frame, in the order in which they joined it.
class HookLists {
public:
    void Join(Component& component);
    void Leave(Component& component);
    void Leave(Component& component, Phase phase);

    /// Also for components that these hooks create or enable.
    void RunFirstFrames();
    /// A component that joins during the phase has its first turn in the next one.
    void Run(Phase phase);

private:
    struct List {
        std::vector<Component*> members;  ///< One that leaves is replaced by null, so that a walk can go on.
        bool hasGaps = false;
    };

    void Join(Component& component, Phase phase);
    void CloseGaps(Phase phase);

    std::array<List, PhaseCount> lists;
    std::vector<Ref<Component>> newcomers;
};

}  // namespace Korvane
