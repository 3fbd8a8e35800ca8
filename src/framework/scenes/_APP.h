#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// Starts the application from the start scene: frame rate, the first choice of language, then the two start-up
/// requests a frame apart.
class _APP : public Component {
private:
    void OnFirstFrame() override;
    Routine Start();
};

}  // namespace Korvane::Runvale
