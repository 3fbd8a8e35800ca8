#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Korvane {

/// How many materials one model can tell apart.
inline constexpr int MaterialSlots = 4;

/// How the faces of a shape are coloured.
struct Paint {
    Color color;
    int slot = 0;
    bool glows = false;  ///< Neither light nor a material's `saturation` and `top` change it.
};

/// A convex piece of a model. Before `matrix` places it, it stands upright in the unit cube around the origin.
struct Shape {
    Mat4 matrix{1};
    int sides = 4;
    Vec2 topScale{1};  ///< Of the top against the bottom, along x and z.
    Vec2 topShift{0};
    Paint paint;
    bool castsShadow = true;

    /// The bottom's corners, then the top's in the same order.
    std::vector<Vec3> Corners() const;
};

}  // namespace Korvane
