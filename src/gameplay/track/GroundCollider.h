#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// Marks a collider as ground. Its object lies at the tile's origin, and its tag says what landing there does.
class GroundCollider : public Component {
public:
    static void Describe(Fields<GroundCollider>& fields);

    bool IsStandable() const { return isStandable; }

    /// Reserved by a character that stands here or is on its way here.
    bool Occupied() const { return occupied; }
    void SetOccupied(bool value) { occupied = value; }

    /// The cell that holds the tile.
    Ref<SceneObject> Grid() const { return grid; }
    /// A tile starts free in every cell, whoever stood on it in its last one.
    void PlaceIn(SceneObject& cell);

private:
    bool isStandable = true;
    bool occupied = false;
    Ref<SceneObject> grid;
};

/// The tags of ground that does more than carry a character.
namespace GroundTag {
inline constexpr std::string_view MovingPlatform = "MovingPlatform";
inline constexpr std::string_view SlidingPlatform = "SlidingPlatform";
inline constexpr std::string_view ChangeDirection = "ChangeDirection";
inline constexpr std::string_view ButtonTile = "ButtonTile";
inline constexpr std::string_view Goal = "Goal";
}  // namespace GroundTag

}  // namespace Korvane::Runvale
