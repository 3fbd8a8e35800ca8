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

/// The moments of a contact, which only a collider on the object can bring.
constexpr bool IsPhysicsEvent(MonoHook hook) {
    return hook >= MonoHook::TriggerEnter && hook <= MonoHook::CollisionExit2D;
}
constexpr bool IsTriggerEvent(MonoHook hook) {
    return hook >= MonoHook::TriggerEnter && hook <= MonoHook::TriggerExit;
}
constexpr bool IsCollisionEvent(MonoHook hook) {
    return hook >= MonoHook::CollisionEnter && hook <= MonoHook::CollisionExit;
}
constexpr bool IsTrigger2DEvent(MonoHook hook) {
    return hook >= MonoHook::TriggerEnter2D && hook <= MonoHook::TriggerExit2D;
}
constexpr bool IsCollision2DEvent(MonoHook hook) {
    return hook >= MonoHook::CollisionEnter2D && hook <= MonoHook::CollisionExit2D;
}

}  // namespace Korvane
