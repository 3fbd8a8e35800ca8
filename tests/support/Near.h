#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace Korvane {

/// Matches a point within a hundredth of a unit of (x, y, z).
MATCHER_P3(IsAt, x, y, z, fmt::format("is at ({}, {}, {})", x, y, z)) {
    *result_listener << fmt::format("which is at ({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, Vec3(x, y, z)) < 0.01f;
}

}  // namespace Korvane
