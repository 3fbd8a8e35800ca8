#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Korvane {

/// Finds the boxes near a box by the square columns of ground that they stand in.
class SpatialGrid {
public:
    /// The columns that a box covers, both ends included.
    struct Span {
        glm::ivec2 first, last;

        explicit Span(const Bounds& bounds);
        bool IsHuge() const;
        friend bool operator==(const Span&, const Span&) = default;
    };

    void Insert(int id, const Span& span);
    void Remove(int id, const Span& span);
    /// Replaces `found` with every id that may overlap `bounds`, ascending.
    void Query(const Bounds& bounds, std::vector<int>& found) const;

private:
    std::unordered_map<std::uint64_t, std::vector<int>> columns;
    std::vector<int> huge;  ///< Boxes too large to list in each of their columns.
};

}  // namespace Korvane
