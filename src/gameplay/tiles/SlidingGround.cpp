/*
 * Turns an authored direction into a step on the grid and a matching pose for the tile. Each kind
 * of ground looks up its row in a table by the number of its direction, so the rows must keep the
 * order of the enums.
 */
#include "gameplay/tiles/SlidingGround.h"

namespace Korvane::Runvale {
namespace {

struct Layout {
    // The step is a unit along one axis, with the other at 0.
    int horizontal;
    int vertical;
    float yaw;
    Vec3 scale{1};
};

constexpr Layout Straights[] = {
    {0, -1, 180},  // TOP_BOTTOM
    {0, 1, 0},     // BOTTOM_TOP
    {1, 0, 90},    // LEFT_RIGHT
    {-1, 0, -90},  // RIGHT_LEFT
};

// One model serves all eight corners by turning and mirroring: TOP_RIGHT is TOP_LEFT with x
// flipped. The step points to the side named second, so LEFT_TOP gives 0 and 1.
constexpr Layout Corners[] = {
    {-1, 0, 0, {1, 1, 1}},     // TOP_LEFT
    {1, 0, 0, {-1, 1, 1}},     // TOP_RIGHT
    {-1, 0, 0, {1, 1, -1}},    // BOTTOM_LEFT
    {1, 0, 0, {-1, 1, -1}},    // BOTTOM_RIGHT
    {0, 1, -90, {-1, 1, 1}},   // LEFT_TOP
    {0, -1, 90, {-1, 1, -1}},  // LEFT_BOTTOM
    {0, 1, 90, {1, 1, 1}},     // RIGHT_TOP
    {0, -1, -90, {1, 1, -1}},  // RIGHT_BOTTOM
};

}  // namespace

void SlidingGround::Describe(Fields<SlidingGround>& fields) {
    fields.Add("horizontal", &SlidingGround::horizontal).Add("vertical", &SlidingGround::vertical);
}

void SlidingGroundStraight::Describe(Fields<SlidingGroundStraight>& fields) {
    fields.Add("currentDirection", &SlidingGroundStraight::currentDirection);
}

void SlidingGroundStraight::SubInitialize() {
    // LEFT_RIGHT, the third row, gives a step of 1 and 0 and a turn of 90 degrees.
    const Layout& layout = Straights[static_cast<int>(currentDirection)];
    horizontal = layout.horizontal;
    vertical = layout.vertical;
    Owner().SetLocalRotation(Yaw(layout.yaw));
}

void SlidingGroundCorner::Describe(Fields<SlidingGroundCorner>& fields) {
    fields.Add("currentDirection", &SlidingGroundCorner::currentDirection);
}

void SlidingGroundCorner::SubInitialize() {
    const Layout& layout = Corners[static_cast<int>(currentDirection)];
    horizontal = layout.horizontal;
    vertical = layout.vertical;
    Owner().SetLocalRotation(Yaw(layout.yaw));
    Owner().SetLocalScale(layout.scale);
}

}  // namespace Korvane::Runvale
