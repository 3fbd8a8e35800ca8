#pragma once

#include "gameplay/bots/BotData.h"
#include "gameplay/characters/CharacterController.h"

namespace Korvane::Runvale {

/// Chooses the neighbouring tile that a bot steps onto on its way to a point. A bot never turns straight back.
class GetMovementDirectionScript : public Asset {
public:
    /// `prevPosition` is the origin of the bot's tile and `collider` the bot's own.
    virtual Direction GetMovementDirection(Vec3 targetPosition, Vec3 prevPosition, Direction prevDirection,
                                           const BotData& data, Collider& collider) const = 0;
};

class NotMove : public GetMovementDirectionScript {
public:
    Direction GetMovementDirection(Vec3, Vec3, Direction, const BotData&, Collider&) const override { return {}; }
};

/// Heads straight for the goal, even over an edge, and waits while that way is shut.
class StraightMove : public GetMovementDirectionScript {
public:
    Direction GetMovementDirection(Vec3 targetPosition, Vec3 prevPosition, Direction prevDirection, const BotData& data,
                                   Collider& collider) const override;
};

/// Takes the best of the free neighbours, and so walks around obstacles and never over an edge.
class DetourMove : public GetMovementDirectionScript {
public:
    Direction GetMovementDirection(Vec3 targetPosition, Vec3 prevPosition, Direction prevDirection, const BotData& data,
                                   Collider& collider) const override;
};

}  // namespace Korvane::Runvale
