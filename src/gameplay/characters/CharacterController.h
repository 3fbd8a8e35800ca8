#pragma once

#include "engine/scene/Component.h"
#include "gameplay/characters/CharacterData.h"

namespace Korvane {
class AnimatorParamData;
class Collider;
class Renderer;
}  // namespace Korvane

namespace Korvane::Runvale {

class CharacterModel;
class Follower;
class FollowerData;
class GroundCollider;
class ISmashable;

/// A step of one tile along x (`horizontal`) or z (`vertical`), or none.
struct Direction {
    int horizontal = 0;
    int vertical = 0;

    bool IsNone() const { return horizontal == 0 && vertical == 0; }
    Direction operator-() const { return {-horizontal, -vertical}; }
    /// In world units.
    Vec3 Offset() const;
    friend bool operator==(Direction, Direction) = default;
};

/// Moves a character over the grid one tile at a time, and looks after its lives and the followers behind it.
///
/// A standing character is a child of the ground under it, and a moving one a child of that ground's pattern. It holds
/// a tile from the start of the move onto it until it is halfway off again.
class CharacterController : public Component {
public:
    static void Describe(Fields<CharacterController>& fields);

    int StageIndex() const { return stageIndex; }
    /// The controller takes input or decisions only while it is activated.
    bool IsActivated() const { return activate; }
    void SetActivated(bool value) { activate = value; }
    /// Ready for a move.
    bool IsIdle() const { return idle; }
    /// The way the next move goes, unless input or a decision changes it first.
    Direction Heading() const { return direction; }
    /// Where in the world the move under way will end, and in how many seconds.
    std::optional<Vec3> Destination() const;
    float SecondsToArrival() const;
    /// The ground that the character stands on; false while it moves or falls, and once it is dead.
    Ref<GroundCollider> Ground() const;
    Ref<CharacterModel> Model() const { return model; }

    /// Tries to go one tile along the heading. Does nothing without ground to start from.
    void AttemptMove();
    /// Ends a move, a bump or a fall where it is, and frees the character's tiles.
    void StopMoving();

    /// One hit, unless the character is still invincible from the last.
    void Collide();
    int Lives() const { return lives; }

    /// The next in line behind this character.
    Ref<Follower> GetFollower() const;
    /// Makes a follower at the end of the line, unless the line is full.
    void AddFollower(const FollowerData& followerData);
    /// Takes the line behind this character apart; its followers stay in the scene.
    void RemoveFollower();

protected:
    /// Call it before the first frame.
    void InitializeWith(int stage, const CharacterData& characterData);
    const CharacterData& BaseData() const { return *data; }
    Ref<Collider> OwnCollider() const { return boxCollider; }

    void OnFirstFrame() override { Begin(); }
    /// Rings the character out when it has dropped out of view. An override ends by calling this.
    void OnFrame() override;

    /// The first frame's work, for a character that is needed before its first frame. Only the first call counts.
    void Begin();
    /// Brings a move under way to its end at once.
    void CompleteMove();
    /// Puts a standing character in the middle of its ground.
    void CenterOnGround();

    Direction direction;
    bool skipTurn = false;  ///< The ground has just set the direction, which the next input or decision must leave.
    bool onSlidingGround = false;
    Ref<GroundCollider> parentGroundCollider;  ///< The tile held as the one that the character stands on.

private:
    void OnCreate() override;
    void OnDestroy() override { ReleaseTiles(); }
    void OnPhysicsStep() override;

    // Moves. Their start and end are local to the pattern.
    bool OccupyMoveToTile(Vec3 worldEnd);
    void MoveStart(Vec3 start, Vec3 end);
    Routine SmoothMovement(Vec3 start, Vec3 end);
    void Arrive(Vec3 end);
    void SmashMoveStart(Ref<ISmashable> smashable, Vec3 start, Vec3 end);
    Routine SmashMovement(Vec3 start, Vec3 end);
    void StopMove(SceneObject& myParent);
    void Falling();
    Routine Fall(Vec3 end);
    void FallOut();

    // The ground
    void CheckGround();
    void ReactToGround(const GroundCollider& ground);
    void Release(Ref<GroundCollider>& held);
    void ReleaseTiles();

    // Looks
    void Hop(float progress);
    void Play(const FXPlayData* effect) const;
    void PlayIdleAnimation();
    Routine IdleTransitionRoutine();
    void CancelIdleTransitionRoutine() { idleTransitionRoutine.Cancel(); }

    // Lives and the line
    void LifeLost();
    void CharacterDead();
    Routine DisplayDamage();
    void MoveFollower();

    const CharacterData* data = nullptr;
    int stageIndex = 0;
    bool activate = false;
    bool begun = false;
    Ref<CharacterModel> model;
    Ref<Collider> boxCollider;

    bool idle = true;
    bool falling = false;
    float moveTime = 0;  ///< For the next move: the data's, or a sliding tile's.
    Direction prevDirection;
    std::optional<Vec3> prevPosition;  ///< In the world, where the last move began.
    std::optional<Vec3> moveEnd;       ///< Set while a move is under way.
    bool onMovingPlatform = false;
    bool setFirstParent = true;                ///< The next ground check is the first, and claims what it finds.
    Ref<GroundCollider> targetGroundCollider;  ///< The tile reserved for the last move.
    Task movement;
    Task idleTransitionRoutine;

    int lives = 0;
    bool invincible = false;
    float invincibleTime = 1.5f;
    float currentInvincibleTime = 0;
    float displayDamageTime = 0.125f;
    std::vector<Ref<Renderer>> meshParts;
    std::vector<const Material*> normalMaterials;

    Ref<Follower> follower;
};

/// Gives a controller the class of its data.
template <class TController, class TData>
class CharacterControllerOf : public CharacterController {
public:
    /// The spawner calls this before the character's first frame.
    void Initialize(int stage, const TData& characterData) {
        static_assert(std::derived_from<TController, CharacterControllerOf>);
        InitializeWith(stage, characterData);
    }
    const TData& Data() const { return static_cast<const TData&>(BaseData()); }
};

}  // namespace Korvane::Runvale
