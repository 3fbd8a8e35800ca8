#pragma once

#include <array>
#include <functional>

#include "engine/assets/Fields.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"

namespace Korvane {

class Collider;
struct Contact;

/// The parts of a frame in which components take turns, in order.
enum class Phase { PhysicsStep, Frame, Animate, AfterFrame };
inline constexpr std::size_t PhaseCount = 4;

/// Behaviour or data on a scene object.
class Component : public Object {
public:
    /// Every component has the field "enabled" and the operation "SetEnabled" without naming them.
    static void Describe(Fields<Component>&) {}

    SceneObject& Owner() const { return *owner; }
    const std::string& Name() const final { return owner->Name(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an active object: between its enable and disable hooks.
    bool IsLive() const { return live; }

    /// Runs the routine's first step at once. It stops when the object is deactivated or destroyed, but not when only
    /// this component is disabled. Nothing starts on an inactive object.
    Task StartRoutine(Routine routine);

    // Calls in game time, and tweens. They end when cancelled or with this component, and go on while it is inactive.

    Task After(float seconds, std::function<void()> call);
    Task Every(float interval, std::function<void()> call);
    /// Hands `apply` the eased progress on every frame after the delay, ending with exactly 1.
    Task Tween(TweenTiming timing, std::function<void(float)> apply);

    /// Wraps a callback for the outside world so that it does nothing once this component is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [self = Ref<Component>(this), callback](auto&&... arguments) {
            if (self) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Once, when the object first becomes active, even if this component is disabled. All fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before any physics-step, per-frame or after-frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that got its creation hook.
    virtual void OnDestroy() {}

    /// Every contact of a collider on this object. Unless overridden, it passes trigger entries on.
    virtual void OnContact(const Contact& contact);
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class HookLists;
    friend class Physics;
    friend class RoutineJob;
    friend class SceneGraph;
    friend class SceneObject;
    friend struct TypeInfo;

    // Override these freely. The defaults take the component off that phase's list, which is why no override may call
    // them.
    virtual void OnPhysicsStep() { SkipPhase(Phase::PhysicsStep); }
    virtual void OnFrame() { SkipPhase(Phase::Frame); }
    /// For animators and particles: after routines and tweens, before the after-frame hooks.
    virtual void OnAnimate() { SkipPhase(Phase::Animate); }
    virtual void OnAfterFrame() { SkipPhase(Phase::AfterFrame); }

    /// The world pose has changed since it was last read. Only take note here; do not read it.
    virtual void OnPoseChanged() {}

    void SkipPhase(Phase phase);
    void EnsureCreated();
    void SyncLive();
    std::uint32_t Deactivations() const { return owner->deactivations; }

    static constexpr int NotListed = -1;

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool destroyed = false;
    std::array<bool, PhaseCount> skips{};
    std::array<int, PhaseCount> listed{NotListed, NotListed, NotListed, NotListed};
};

}  // namespace Korvane
