#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Korvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;  ///< The same from `Began` to the end, and never used again.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< In screen pixels from the bottom left.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Fingers and the back key as this frame sees them: `WorldState<Input>()`.
///
/// A touch shows `Began`, its last `Moved` and `Ended` on separate frames, however fast the finger was, and a touch
/// that follows another waits until that one has been shown to its end.
class Input {
public:
    /// The device's own number for a finger. It may be used again once that finger has lifted.
    using Finger = std::int64_t;

    /// The touches on the play field, oldest first. Those that a widget took are left out.
    std::span<const Touch> Touches() const { return touches; }
    /// Whether the back key went down in this frame.
    bool BackPressed() const { return backPressed; }

    // For devices. What they report shows from the next `BeginFrame` on.

    void Press(Finger finger, Vec2 position);
    void Move(Finger finger, Vec2 position);
    void Release(Finger finger, Vec2 position);
    /// Ends every touch without effect, as when the window loses the focus.
    void CancelTouches();
    void PressBack() { ++waitingBackPresses; }
    /// Whether no finger is down and everything reported has been shown.
    bool IsIdle() const;

    // For the engine.

    void BeginFrame();
    /// Hides a touch from `Touches` for the rest of this frame.
    void Take(int touchId);
    /// The same for the back key.
    void TakeBack() { backPressed = false; }

private:
    /// One finger's stay on the screen, and how much of it has been shown.
    struct Stroke {
        Finger finger;
        Touch shown;
        Vec2 latest;
        bool begun = false;
        std::optional<TouchPhase> ending;

        void Advance();
    };

    Stroke* FindHeld(Finger finger);

    std::vector<Stroke> strokes;
    std::vector<Touch> touches;
    int lastId = 0;
    int waitingBackPresses = 0;
    bool backPressed = false;
};

}  // namespace Korvane
