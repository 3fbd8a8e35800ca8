#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// The point from which audio sources measure their hearing distance. The one enabled last counts.
class AudioListener : public Component {
public:
    /// False while none is enabled.
    static Ref<AudioListener> Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane
