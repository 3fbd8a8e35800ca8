#pragma once

namespace Korvane {

/// A moment in a component's life. `Custom` never comes by itself.
enum class MonoHook {
    Custom,
    Create,
    FirstFrame,
    Enable,
    Frame,
    AfterFrame,
    PhysicsStep,
    Disable,
    Destroy,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter2D,
    TriggerStay2D,
    TriggerExit2D,
    CollisionEnter2D,
    CollisionStay2D,
    CollisionExit2D,
};

}  // namespace Korvane
