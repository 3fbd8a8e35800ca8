#pragma once

#include <array>
#include <bitset>
#include <span>

#include "engine/core/Math.h"

namespace Korvane {

/// The unit squares of a level plane that opaque faces are known to cover. In a field of tiles, these hide nearly
/// all the sides, which would otherwise be most of what is drawn.
class GroundCover {
public:
    /// Forgets everything. Only the part of the plane around `center` is kept track of.
    void Reset(Vec3 center);
    /// Takes note of a face if it is a rectangle in the plane, along the axes.
    void Add(std::span<const Vec3> corners);
    /// Whether a face lies under the plane and `eye`, a point or a direction, sees none of it.
    bool Hides(std::span<const Vec3> corners, Vec4 eye) const;

private:
    static constexpr int Side = 160;
    using Row = std::bitset<Side>;

    static Row Between(int first, int end) { return ~Row() >> (Side - (end - first)) << first; }

    Vec3 origin;
    std::array<Row, Side> rows;
};

}  // namespace Korvane
