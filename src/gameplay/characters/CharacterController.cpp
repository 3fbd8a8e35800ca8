/*
 * Moves a character tile by tile and keeps account of the tiles that it occupies. `AttemptMove`
 * turns `direction` into a step, a smash or a stop. A step claims the tile ahead, runs as a
 * coroutine and ends in `Arrive`, where `CheckGround` attaches the character to its new tile or
 * starts a fall. `parentGroundCollider` is the tile that is held and `targetGroundCollider` the
 * one last claimed. `InitializeWith` must come before `Begin`, which needs the data.
 */
#include "gameplay/characters/CharacterController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "framework/effects/FXPlayData.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/characters/AnimatorPlayData.h"
#include "gameplay/characters/CharacterCasts.h"
#include "gameplay/characters/CharacterModel.h"
#include "gameplay/session/FlowRoutines.h"
#include "gameplay/tiles/TileInterfaces.h"
#include "messages/TrackMessages.h"

namespace Korvane::Runvale {
namespace {

constexpr int BaseLayer = 0;
constexpr float Halfway = 0.5f;
constexpr float IdleDelay = 0.2f;
constexpr float SmashDelay = 0.175f;
constexpr float BumpSpeed = 2;
constexpr float GroundCheckDepth = 10;
constexpr float FallDepth = 50;
/// After a long frame, a continuous walker must still be over the tile that it has reached.
constexpr float LargestOvershoot = 0.4f;

// The vertical part wins: {0, 1} faces 0 degrees, {1, 0} faces 90.
Quat Facing(Direction direction) {
    if (direction.vertical != 0) return Yaw(direction.vertical > 0 ? 0 : -180);
    return Yaw(direction.horizontal > 0 ? 90 : -90);
}

Ref<ISmashable> SmashableOf(const Collider& obstacle) {
    const Ref<SceneObject> holder = obstacle.BodyObject().FindPath("../..");
    return holder ? holder->Find<ISmashable>() : nullptr;
}

}  // namespace

Vec3 Direction::Offset() const {
    // Horizontal runs along x and vertical along z: at a tile size of 2, {0, -1} is (0, 0, -2).
    return Vec3(horizontal, 0, vertical) * GameSettings::Instance().tileSize;
}

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Add("activate", &CharacterController::activate)
        .Add("invincibleTime", &CharacterController::invincibleTime)
        .Add("displayDamageTime", &CharacterController::displayDamageTime);
}

void CharacterController::InitializeWith(int stage, const CharacterData& characterData) {
    stageIndex = stage;
    // Only the address is kept, so the record must outlive the controller.
    data = &characterData;
}

void CharacterController::OnCreate() {
    model = Owner().FindInChildren<CharacterModel>();
    boxCollider = Owner().Find<Collider>();
}

void CharacterController::Begin() {
    if (!data) {
        Log::Error("\"{}\" was not initialised by its spawner", Name());
        return SetEnabled(false);
    }
    // A second call would list the materials twice.
    if (std::exchange(begun, true)) return;
    meshParts = Owner().FindAllInChildren<Renderer>();
    // In the order of `meshParts`, so that an index fits both lists.
    for (const Ref<Renderer>& part : meshParts) normalMaterials.push_back(part->GetMaterial());
    CheckGround();
    moveTime = data->moveTime;
    lives = data->lives;
}

void CharacterController::OnFrame() {
    if (Owner().IsDoomed()) return;
    const auto answers = Ask<CheckInCameraBoundResponse>(CheckInCameraBoundRequest{Owner().Position(), true});
    // No answer counts as being in view. The request is backward only, so running ahead of the
    // camera rings nobody out.
    if (answers.empty() || answers.front().response.isInCameraBound) return;
    // Most falls leave the view before they are over. They are falls all the same.
    if (falling) return FallOut();
    Play(data->onRingOutFX);
    StartRoutine(data->OnRingOutRoutine().Run({this}));
}

Ref<GroundCollider> CharacterController::Ground() const {
    // The tile is known by parentage: `CheckGround` and `StopMove` attach the character to its
    // tile, `AttemptMove` to the pattern around it.
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<GroundCollider> ground = parent ? parent->Find<GroundCollider>() : nullptr;
    return ground && ground->Grid() ? ground : nullptr;
}

std::optional<Vec3> CharacterController::Destination() const {
    // `moveEnd` is local to the parent, so it is converted at each call and stays right if the
    // parent moves.
    return moveEnd ? std::optional(Owner().Parent()->ToWorld(*moveEnd)) : std::nullopt;
}

float CharacterController::SecondsToArrival() const {
    // `moveTime` is the time for one tile: with half a tile left and a `moveTime` of 0.3, this
    // gives 0.15.
    return moveEnd ? Distance(Owner().LocalPosition(), *moveEnd) / GameSettings::Instance().tileSize * moveTime : 0;
}

void CharacterController::AttemptMove() {
    const Ref<GroundCollider> ground = Ground();
    if (!ground) return;
    const SceneObject& grid = *ground->Grid();
    const SceneObject& pattern = *grid.Parent();
    // Must come before the local position is read below, since start and end are in the pattern's
    // space.
    Owner().SetParent(pattern);
    Owner().SetLocalRotation(Facing(direction));

    // A moving platform has carried the character along, so the step starts from where it is now.
    const Vec3 start = onMovingPlatform ? Owner().LocalPosition() : StandingPoint(grid.LocalPosition());
    const Vec3 end = start + direction.Offset();
    const Ref<Collider> obstacle = CastForObstacle(*data, *boxCollider, pattern.ToWorld(start), pattern.ToWorld(end));
    // The collider's own tag says whether it stops the move; the body that it belongs to, whether that is a smash.
    const bool stops =
        obstacle && (obstacle->Owner().HasAnyTag(data->blockTags) || obstacle->Owner().HasAnyTag(data->smashableTags));
    // `OccupyMoveToTile` claims the tile as it tests it, so it is asked only when no obstacle
    // stops the step.
    if (stops && obstacle->BodyObject().HasAnyTag(data->smashableTags)) {
        SmashMoveStart(SmashableOf(*obstacle), start, end);
    } else if (stops || !OccupyMoveToTile(pattern.ToWorld(end))) {
        StopMove(ground->Owner());
    } else {
        prevPosition = Owner().Position();
        MoveStart(start, end);
    }
}

// Missing ground is no refusal: the character steps out and falls on arrival. Only an occupied
// tile turns it away.
bool CharacterController::OccupyMoveToTile(Vec3 worldEnd) {
    if (data->ignoreGroundOccupy) return true;
    const Ref<Collider> below = CastForGround(*data, *boxCollider, worldEnd);
    targetGroundCollider = below ? below->Owner().Find<GroundCollider>() : nullptr;
    if (!targetGroundCollider) return true;
    if (targetGroundCollider->Occupied()) {
        // Another holds this tile. Keeping the reference would let `ReleaseTiles` free it under
        // them.
        targetGroundCollider = nullptr;
        return false;
    }
    targetGroundCollider->SetOccupied(true);
    return true;
}

void CharacterController::MoveStart(Vec3 start, Vec3 end) {
    const AnimatorPlayDataset::ParamDataset& animations = data->animationDataset->param;
    Play(data->Jumps() ? data->onJumpFX : data->onMoveFX);
    idle = false;
    // A slide keeps the idle animation that `ReactToGround` started. The flag must be read here,
    // before it is cleared below.
    if (!onSlidingGround) model->SetParam(data->Jumps() ? animations.jump : animations.walk, BaseLayer);
    prevDirection = direction;
    onMovingPlatform = false;
    onSlidingGround = false;
    MoveFollower();
    movement = StartRoutine(SmoothMovement(start, end));
}

Routine CharacterController::SmoothMovement(Vec3 start, Vec3 end) {
    CancelIdleTransitionRoutine();
    moveEnd = end;
    // With frames of 0.15 s and a `moveTime` of 0.4, t runs through 0.375 and 0.75 to 1.125, which
    // ends the loop. A continuous walker then goes on by the 0.125 of a step left over.
    float t = Time().delta / moveTime;
    for (; t < 1; t += Time().delta / moveTime) {
        if (data->Jumps()) Hop(t);
        Owner().SetLocalPosition(LerpUnclamped(start, end, t));
        // Past the middle the old tile is free for others; the one ahead has been claimed since
        // before the step.
        if (t > Halfway) Release(parentGroundCollider);
        co_await NextFrame();
    }
    Arrive(end);
    // `CheckGround` sets `idle` only on ground that bears the character, so one that has begun to
    // fall is not pushed on.
    if (data->movementStyle == CharacterMovementStyle::CONTINUOS_WALK && idle) {
        Owner().SetPosition(Owner().Position() + (end - start) * std::min(t - 1, LargestOvershoot));
    }
}

void CharacterController::CompleteMove() {
    if (!moveEnd) return;
    // Without this the coroutine would go on setting positions after the arrival. Smashes and
    // falls set no `moveEnd`, so they are not cut short here.
    movement.Cancel();
    Arrive(*moveEnd);
}

void CharacterController::Arrive(Vec3 end) {
    moveEnd.reset();
    // One long frame can go from before the middle of a move to its end.
    Release(parentGroundCollider);
    Hop(0);
    Owner().SetLocalPosition(end);
    // Must come before `CheckGround`, which may put a sliding tile's own time in its place.
    moveTime = data->moveTime;
    CheckGround();
    idleTransitionRoutine = StartRoutine(IdleTransitionRoutine());
}

void CharacterController::SmashMoveStart(Ref<ISmashable> smashable, Vec3 start, Vec3 end) {
    idle = false;
    if (smashable) smashable->Smash(SmashDelay);
    direction = {};
    model->SetParam(data->animationDataset->param.jump, BaseLayer);
    // Model and coroutine are sped up by the same factor. Both the end of the smash and
    // `StopMoving` set the model back to 1.
    model->ChangeSpeed(BumpSpeed);
    movement = StartRoutine(SmashMovement(start, end));
}

Routine CharacterController::SmashMovement(Vec3 start, Vec3 end) {
    for (float t = Time().delta / moveTime; t < 1; t += Time().delta * BumpSpeed / moveTime) {
        Hop(t);
        // Goes out and back: at t 0.25 and 0.75 the character is a quarter of the way, at 0.5
        // halfway, which is the furthest it gets.
        Owner().SetLocalPosition(LerpUnclamped(start, end, std::min(t, 1 - t)));
        co_await NextFrame();
    }
    Hop(0);
    Owner().SetLocalPosition(start);
    model->ChangeSpeed(1);
    direction = {};
    // The character is still attached to the pattern; this puts it back under its tile and makes
    // it idle.
    CheckGround();
}

// Backs out of a refused step, for which `AttemptMove` had already attached the character to the
// pattern.
void CharacterController::StopMove(SceneObject& myParent) {
    Owner().SetParent(myParent);
    direction = {};
    CenterOnGround();
}

void CharacterController::CenterOnGround() {
    if (const Ref<GroundCollider> ground = Ground()) Owner().SetPosition(StandingPoint(ground->Owner().Position()));
}

// Cancelled coroutines never reach their last lines, so the hop, the model's speed and the tiles
// are put right here.
void CharacterController::StopMoving() {
    movement.Cancel();
    falling = false;
    moveEnd.reset();
    CancelIdleTransitionRoutine();
    Hop(0);
    model->ChangeSpeed(1);
    ReleaseTiles();
}

void CharacterController::CheckGround() {
    const Ref<Collider> below = CastForGround(*data, *boxCollider, Owner().Position(), GroundCheckDepth);
    const Ref<GroundCollider> ground = below ? below->Owner().Find<GroundCollider>() : nullptr;
    if (!ground || !ground->IsStandable()) return Falling();

    Owner().SetParent(ground->Owner());
    // At the first landing no step has claimed the tile, so it is claimed here. Later,
    // `OccupyMoveToTile` has done so before the move.
    if (std::exchange(setFirstParent, false)) {
        parentGroundCollider = ground;
        if (!data->ignoreGroundOccupy) ground->SetOccupied(true);
    } else if (targetGroundCollider) {
        parentGroundCollider = targetGroundCollider;
    }
    idle = true;
    ReactToGround(*ground);
}

void CharacterController::ReactToGround(const GroundCollider& ground) {
    const std::string& tag = ground.Owner().Tag();
    const SceneObject& grid = ground.Grid() ? *ground.Grid() : ground.Owner();
    if (tag == GroundTag::MovingPlatform) {
        onMovingPlatform = true;
        direction = {};
        PlayIdleAnimation();
    } else if (tag == GroundTag::ChangeDirection) {
        skipTurn = true;
        // A character that came in with {0, 1} leaves with {0, -1}.
        direction = -prevDirection;
    } else if (tag == GroundTag::SlidingPlatform) {
        const Ref<IDriveableTile> slide = grid.Find<IDriveableTile>();
        if (!slide) return;
        direction = {slide->GetHorizontal(), slide->GetVertical()};
        skipTurn = true;
        PlayIdleAnimation();
        onSlidingGround = true;
        // Used as the time for one tile, so a larger value makes a slower slide. It holds until
        // the next `Arrive`.
        moveTime = slide->GetMoveSpeed();
    } else if (tag == GroundTag::ButtonTile) {
        if (const Ref<ISwitchable> button = grid.Find<ISwitchable>()) button->SwitchOn();
    }
}

void CharacterController::Release(Ref<GroundCollider>& held) {
    if (held && !data->ignoreGroundOccupy) held->SetOccupied(false);
    // Forgetting the tile keeps a second call from freeing it after another character has claimed
    // it.
    held = nullptr;
}

void CharacterController::ReleaseTiles() {
    // In the first half of a step these are two tiles, the one being left and the one ahead.
    Release(parentGroundCollider);
    Release(targetGroundCollider);
}

void CharacterController::Falling() {
    idle = false;
    falling = true;
    Play(data->onFallOutFX);
    PlayIdleAnimation();
    movement = StartRoutine(Fall(Owner().LocalPosition() - Axis::Up * FallDepth));
}

Routine CharacterController::Fall(Vec3 end) {
    // `MoveTowards` does not overshoot and lands exactly on `end`, so the exact comparison ends
    // the loop. At a `fallSpeed` of 10, the 50 units take 5 seconds.
    while (Owner().LocalPosition() != end) {
        Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), end, data->fallSpeed * Time().delta));
        co_await NextFrame();
    }
    FallOut();
}

void CharacterController::FallOut() {
    CharacterDead();
    StartRoutine(data->OnFallOutRoutine().Run({this}));
}

void CharacterController::Hop(float progress) {
    // Lifts only the model, along half a sine wave, so casts from the character's own position are
    // unaffected. A `jumpHeight` of 2 gives about 1.41 at a quarter of the way and 2 at the
    // middle.
    model->Owner().SetLocalPosition(Axis::Up * (progress > 0 ? data->jumpHeight * std::sin(Pi * progress) : 0));
}

void CharacterController::Play(const FXPlayData* effect) const {
    if (effect) effect->Play(Owner().Position(), Owner().Rotation());
}

void CharacterController::PlayIdleAnimation() {
    model->SetParam(data->animationDataset->param.idle, BaseLayer);
}

Routine CharacterController::IdleTransitionRoutine() {
    // `SmoothMovement` cancels this wait when the next step begins in time, so the walk is not
    // broken by a flash of idling between tiles.
    co_await Seconds(IdleDelay);
    PlayIdleAnimation();
}

}  // namespace Korvane::Runvale
