/*
 * Turns touches into headings and moves. On each frame with time running and the controller
 * activated, ReadGesture supplies a direction, from a touch that has just ended or from an earlier
 * gesture still waiting, and Steer makes it the heading and starts a move if the character is
 * idle. `touchConsumed` and `currentTouchDragTime` carry a gesture across frames until a move uses
 * it or its time runs out. Swipes are judged against the screen axes that the first frame
 * measures.
 */
#include "gameplay/characters/PlayerController.h"

#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Services.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/track/GroundCollider.h"

namespace Korvane::Runvale {
namespace {

constexpr Direction Onward{0, -1};

/// The longest drag that is still a tap, in pixels. The window can change its size at any time.
float DragDistance() {
    // The threshold is a percentage of the screen's height: 5 on a screen 1000 pixels high allows
    // 50 pixels.
    return GameSettings::Instance().dragThreshold / 100 * static_cast<float>(WorldState<Screen>().height);
}

}  // namespace

void PlayerController::OnFirstFrame() {
    if (const Ref<Camera> camera = Camera::Main()) {
        // Projecting the origin and a point one unit away shows how each track axis runs on the
        // screen. Normalizing keeps perspective from favouring one axis when a drag is measured
        // against both.
        const Vec3 origin = camera->WorldToScreen(Vec3(0));
        verticalVector = Normalized(origin - camera->WorldToScreen(-Axis::Forward));
        horizontalVector = Normalized(origin - camera->WorldToScreen(Axis::Right));
    }
    CharacterController::OnFirstFrame();
}

void PlayerController::OnFrame() {
    if (Time().scale != 0 && IsActivated()) {
        if (parentGroundCollider && parentGroundCollider->Owner().HasTag(GroundTag::Goal)) return SetActivated(false);
        const std::optional<Direction> gesture = ReadGesture();
        if (!gesture) return;
        Steer(*gesture);
    }
    CharacterController::OnFrame();
}

std::optional<Direction> PlayerController::ReadGesture() {
    const std::span<const Touch> touches = WorldState<Input>().Touches();
    if (!touches.empty()) return FollowTouch(touches.front());
    if (touchConsumed) return Direction{};
    // The time is tested before this frame is taken off, so the heading is still returned on the
    // frame that marks it expired. With 0.1 seconds left and frames of 0.04, that is the fourth
    // frame.
    touchConsumed = currentTouchDragTime <= 0;
    currentTouchDragTime -= Time().delta;
    return direction;
}

std::optional<Direction> PlayerController::FollowTouch(const Touch& touch) {
    touchConsumed = false;
    currentTouchDragTime = GameSettings::Instance().touchDragTime;
    if (touch.phase == TouchPhase::Began) touchPositions.clear();
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) touchPositions.push_back(touch.position);
    if (touch.phase != TouchPhase::Ended) return Direction{};
    // A touch that began while the player could not move, as in a pause, has nothing to go by.
    if (touchPositions.empty()) return std::nullopt;
    const Vec2 drag = touchPositions.back() - touchPositions.front();
    touchPositions.clear();
    return Interpret(drag);
}

Direction PlayerController::Interpret(Vec2 drag) const {
    const GameSettings& settings = GameSettings::Instance();
    Direction gesture = Onward;
    if (!settings.tapToMove || glm::length(drag) > DragDistance()) {
        const float across = glm::dot(Vec3(drag, 0), horizontalVector);
        const float along = glm::dot(Vec3(drag, 0), verticalVector);
        // The larger share of the drag decides, and a tie goes to the vertical. An `across` of 30
        // with an `along` of -40 gives {0, -1} before the flips below.
        gesture =
            std::abs(across) > std::abs(along) ? Direction{across > 0 ? -1 : 1, 0} : Direction{0, along > 0 ? 1 : -1};
    }
    if (!settings.flipHorizontalInput) gesture.horizontal = -gesture.horizontal;
    if (!settings.flipVerticalInput) gesture.vertical = -gesture.vertical;
    return gesture;
}

void PlayerController::Steer(Direction gesture) {
    const bool keepsGoing = Data().IsContinuous() && gesture.IsNone();
    // The exchange stands first so that this call uses up `skipTurn` whatever the gesture is. An
    // empty gesture leaves a continuous character's heading alone but clears a discrete one's.
    if (!std::exchange(skipTurn, false) && !keepsGoing) direction = gesture;
    if (!IsIdle()) return;

    if (!direction.IsNone()) {
        AttemptMove();
        setIdlePosition = true;
        // Without this, a discrete character would take a second step from the same swipe if it
        // became idle before the gesture's time ran out.
        touchConsumed = true;
    } else if (std::exchange(setIdlePosition, false)) {
        // The flag is cleared as it is read, so the character is centred once per stop and not on
        // every idle frame.
        CenterOnGround();
    }
}

}  // namespace Korvane::Runvale
