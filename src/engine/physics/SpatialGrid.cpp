/*
 * Keeps ids in lists keyed by ground column, so that a query reads only the columns under its box.
 * Insert and Remove walk the columns of the span they are given, so an id must be removed with the
 * span it was inserted with. Boxes over too many columns go into one list that every query returns
 * whole.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>

namespace Korvane {
namespace {

constexpr float ColumnWidth = 8;
constexpr std::int64_t MostColumns = 256;

// Floors rather than truncates: x = -3 is in column -1, not 0. The clamp keeps far-off points
// within the range of int.
glm::ivec2 ColumnAt(Vec3 point) {
    constexpr float Edge = 1e8f;
    return glm::floor(glm::clamp(Vec2(point.x, point.z) / ColumnWidth, -Edge, Edge));
}

template <class Visit>
void ForEachColumn(const SpatialGrid::Span& span, Visit visit) {
    for (int x = span.first.x; x <= span.last.x; ++x) {
        for (int z = span.first.y; z <= span.last.y; ++z) {
            // Without the 32-bit casts a negative z would sign-extend over the half that holds x.
            visit(std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(z));
        }
    }
}

}  // namespace

SpatialGrid::Span::Span(const Bounds& bounds) : first(ColumnAt(bounds.min)), last(ColumnAt(bounds.max)) {}

bool SpatialGrid::Span::IsHuge() const {
    return std::int64_t{last.x - first.x + 1} * (last.y - first.y + 1) > MostColumns;
}

void SpatialGrid::Insert(int id, const Span& span) {
    if (span.IsHuge()) return huge.push_back(id);
    ForEachColumn(span, [&](std::uint64_t key) { columns[key].push_back(id); });
}

void SpatialGrid::Remove(int id, const Span& span) {
    if (span.IsHuge()) {
        std::erase(huge, id);
        return;
    }
    ForEachColumn(span, [&](std::uint64_t key) {
        const auto column = columns.find(key);
        std::erase(column->second, id);
        if (column->second.empty()) columns.erase(column);
    });
}

void SpatialGrid::Query(const Bounds& bounds, std::vector<int>& found) const {
    found = huge;
    const auto take = [&](const std::vector<int>& ids) { found.insert(found.end(), ids.begin(), ids.end()); };
    if (const Span span(bounds); span.IsHuge()) {
        for (const auto& column : columns) take(column.second);
    } else {
        ForEachColumn(span, [&](std::uint64_t key) {
            if (const auto column = columns.find(key); column != columns.end()) take(column->second);
        });
    }
    // A box in several columns has been taken once from each; sorting brings the repeats together.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace Korvane
