#include "engine/graphics/Silhouette.h"

#include <ranges>

namespace Korvane {

namespace {

/// How far a piece may stick out of another and still count as covered: a pixel or two in the game.
constexpr float Overhang = 0.12f;

/// Twice the triangle's area; negative where `point` lies to the right of the line.
float Turn(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool Surrounds(std::span<const Vec2> outline, std::span<const Vec2> points) {
    Vec2 from = outline.back();
    for (Vec2 to : outline) {
        const float limit = -Overhang * glm::distance(from, to);
        if (std::ranges::any_of(points, [&](Vec2 point) { return Turn(from, to, point) < limit; })) return false;
        from = to;
    }
    return true;
}

}  // namespace

void Silhouette::Clear() {
    corners.clear();
    pieceEnds.clear();
}

std::span<const Vec2> Silhouette::Add(std::span<Vec2> points) {
    if (Covers(points)) return {};
    const std::size_t start = corners.size();
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    AppendHalfOutline(points);
    AppendHalfOutline(std::views::reverse(points));
    if (corners.size() < start + 3) {
        corners.resize(start);
        return {};
    }
    pieceEnds.push_back(corners.size());
    return std::span(corners).subspan(start);
}

bool Silhouette::Covers(std::span<const Vec2> points) const {
    std::size_t start = 0;
    for (std::size_t end : pieceEnds) {
        if (Surrounds({&corners[start], end - start}, points)) return true;
        start = end;
    }
    return false;
}

// Half of Andrew's monotone chain. The last point is left to the other half, which begins with it.
template <class Points>
void Silhouette::AppendHalfOutline(const Points& sorted) {
    const std::size_t start = corners.size();
    for (const Vec2& point : sorted) {
        while (corners.size() >= start + 2 && Turn(corners.end()[-2], corners.back(), point) <= 0) corners.pop_back();
        corners.push_back(point);
    }
    corners.pop_back();
}

}  // namespace Korvane
