#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Korvane {

/// One model's shadow, in few convex pieces: a software rasteriser pays for every triangle, however small.
class Silhouette {
public:
    void Clear();
    /// Adds the outline around `points`, which it reorders, unless an earlier piece all but covers them. Returns the
    /// new piece, valid until the next call, or an empty one.
    std::span<const Vec2> Add(std::span<Vec2> points);

private:
    bool Covers(std::span<const Vec2> points) const;
    template <class Points>
    void AppendHalfOutline(const Points& sorted);

    std::vector<Vec2> corners;  ///< Of all pieces, each anticlockwise.
    std::vector<std::size_t> pieceEnds;
};

}  // namespace Korvane
