#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Services.h"

namespace Korvane {

/// The size of the picture in pixels. Whoever owns the window keeps `WorldState<Screen>()` up to date.
struct Screen {
    int width = 540;
    int height = 960;

    Vec2 Size() const { return {width, height}; }
};

}  // namespace Korvane
