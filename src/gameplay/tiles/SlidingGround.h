#pragma once

#include "gameplay/tiles/TileInterfaces.h"
#include "gameplay/track/PatternContent.h"

namespace Korvane::Runvale {

/// Ground that carries whoever lands on it one tile on. It is authored on a cell's own object.
class SlidingGround : public PatternProp, public IDriveableTile {
public:
    static constexpr float SLIDING_TILE_MOVETIME = 0.35f;

    static void Describe(Fields<SlidingGround>& fields);

    int GetHorizontal() const override { return horizontal; }
    int GetVertical() const override { return vertical; }
    float GetMoveSpeed() const override { return SLIDING_TILE_MOVETIME; }

protected:
    int horizontal = 0;
    int vertical = 0;
};

// In both enumerations TOP is +z and RIGHT is +x. The player, who looks along -z, sees both the other way round.

enum class StraightMovingWalkDirection { TOP_BOTTOM, BOTTOM_TOP, LEFT_RIGHT, RIGHT_LEFT };

/// Turns its object so that the model, which points along +z, shows the way.
class SlidingGroundStraight : public SlidingGround {
public:
    static void Describe(Fields<SlidingGroundStraight>& fields);

private:
    void SubInitialize() override;

    StraightMovingWalkDirection currentDirection = StraightMovingWalkDirection::BOTTOM_TOP;
};

enum class CornerMovingWalkDirection {
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    LEFT_TOP,
    LEFT_BOTTOM,
    RIGHT_TOP,
    RIGHT_BOTTOM,
};

/// Turns and mirrors its object so that the model, which bends from +z to -x, shows the way.
class SlidingGroundCorner : public SlidingGround {
public:
    static void Describe(Fields<SlidingGroundCorner>& fields);

private:
    void SubInitialize() override;

    CornerMovingWalkDirection currentDirection = CornerMovingWalkDirection::TOP_LEFT;
};

}  // namespace Korvane::Runvale
