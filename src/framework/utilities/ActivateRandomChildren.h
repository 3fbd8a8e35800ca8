#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// Shows a fresh random choice of its children each time it is enabled.
class ActivateRandomChildren : public Component {
public:
    static void Describe(Fields<ActivateRandomChildren>& fields);

protected:
    void OnEnable() override;

private:
    int amount = 1;
    /// Unless authored, the direct children at the time of first use.
    std::vector<Ref<SceneObject>> children;
};

}  // namespace Korvane
