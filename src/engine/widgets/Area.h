#pragma once

#include "engine/core/Math.h"

namespace Korvane {

/// An upright rectangle.
struct Area {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    /// The point at those shares of the width and the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

/// From a widget's own units to screen pixels.
struct Placement {
    Vec2 origin{0, 0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    /// What `matrix` does to the plane z = 0, seen head-on.
    static Placement Of(const Mat4& matrix) { return {Vec2(matrix[3]), Vec2(matrix[0]), Vec2(matrix[1])}; }

    Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// Not for a collapsed placement.
    Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(glm::mat2(right, up)) * (pixel - origin); }
    /// Whether everything lands on one line or point, as under a scale of zero.
    bool IsCollapsed() const { return std::abs(glm::determinant(glm::mat2(right, up))) < 1e-8f; }
    /// The placement of something that stands at `inner` within this one.
    Placement operator*(const Placement& inner) const {
        const glm::mat2 axes(right, up);
        return {ToScreen(inner.origin), axes * inner.right, axes * inner.up};
    }
    Placement ScaledAbout(Vec2 point, float factor) const {
        return {ToScreen(point * (1 - factor)), right * factor, up * factor};
    }
};

}  // namespace Korvane
