#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Korvane::Runvale {

class GetMovementDirectionScript;

/// A bot's manner: whether it moves at all, and where it wants to go. `target` is the player, or a follower's leader.
class AI : public Asset {
public:
    static void Describe(Fields<AI>& fields);

    /// A bot asks only until the answer is first yes.
    virtual bool IsMovable(const SceneObject& target, const SceneObject& character) const = 0;
    virtual Vec3 TargetPosition(const SceneObject& target, const SceneObject& character) const = 0;

    const GetMovementDirectionScript* move = nullptr;
    bool moveOnUpdate = true;  ///< Otherwise the bot decides, but does not move.
};

/// Stands still.
class AuntAI : public AI {
public:
    bool IsMovable(const SceneObject&, const SceneObject&) const override { return false; }
    Vec3 TargetPosition(const SceneObject&, const SceneObject& character) const override {
        return character.Position();
    }
};
class SenatorShooterAI : public AuntAI {};

/// Goes after its target.
class MomAI : public AI {
public:
    bool IsMovable(const SceneObject&, const SceneObject&) const override { return true; }
    Vec3 TargetPosition(const SceneObject& target, const SceneObject&) const override { return target.Position(); }
};
class FollowerAI : public MomAI {};

/// Walks the way it faces.
class PolicemanAI : public AI {
public:
    bool IsMovable(const SceneObject&, const SceneObject&) const override { return true; }
    Vec3 TargetPosition(const SceneObject& target, const SceneObject& character) const override;
};

/// Waits until the target is within one row of its own, then walks the way it faces.
class PsychologistAI : public PolicemanAI {
public:
    bool IsMovable(const SceneObject& target, const SceneObject& character) const override;
};

/// Waits until the target is in its lane, then charges the way it faces.
class SenatorAI : public AI {
public:
    static void Describe(Fields<SenatorAI>& fields);

    bool IsMovable(const SceneObject& target, const SceneObject& character) const override;
    Vec3 TargetPosition(const SceneObject& target, const SceneObject& character) const override;

private:
    // In tiles.
    int movableDistanceX = 1;
    int movableDistanceZ = 5;
};

}  // namespace Korvane::Runvale
