#pragma once

namespace Korvane {

enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    InOutBounce,
};

/// The eased progress at `t` in [0, 1]: exactly 0 at the start and 1 at the end, possibly beyond either in between.
float Eased(Ease ease, float t);

}  // namespace Korvane
