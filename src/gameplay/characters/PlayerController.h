#pragma once

#include "gameplay/characters/CharacterController.h"
#include "gameplay/characters/PlayerData.h"

namespace Korvane {
struct Touch;
}

namespace Korvane::Runvale {

/// Turns one finger into moves: a swipe goes the way it points and a tap goes forward. A gesture made while the
/// character is still moving is kept for a moment.
class PlayerController : public CharacterControllerOf<PlayerController, PlayerData> {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// None when a touch ends with nothing recorded, which ends the frame's work.
    std::optional<Direction> ReadGesture();
    std::optional<Direction> FollowTouch(const Touch& touch);
    Direction Interpret(Vec2 drag) const;
    void Steer(Direction gesture);

    // Where the track's +z and -x axes point on the screen.
    Vec3 verticalVector{0};
    Vec3 horizontalVector{0};

    std::vector<Vec2> touchPositions;
    bool touchConsumed = false;      ///< The last gesture has been used, or has expired.
    float currentTouchDragTime = 0;  ///< Seconds left for it.
    bool setIdlePosition = true;     ///< The character is to be centred on its tile when it next stands still.
};

}  // namespace Korvane::Runvale
