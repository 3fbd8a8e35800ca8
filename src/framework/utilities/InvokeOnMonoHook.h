#pragma once

#include "engine/scene/Component.h"
#include "framework/utilities/MonoHook.h"

namespace Korvane {

/// Calls `Invoke` at the authored moment of its life.
class InvokeOnMonoHook : public Component {
public:
    static void Describe(Fields<InvokeOnMonoHook>& fields);

    MonoHook Hook() const { return hook; }

    virtual void Invoke() = 0;
    /// For the moments of a contact, of whichever kind.
    virtual void Invoke(const Contact& /*contact*/) { Invoke(); }

private:
    void OnCreate() override { InvokeAt(MonoHook::Create); }
    void OnEnable() override { InvokeAt(MonoHook::Enable); }
    void OnFirstFrame() override { InvokeAt(MonoHook::FirstFrame); }
    void OnFrame() override { InvokeAt(MonoHook::Frame); }
    void OnAfterFrame() override { InvokeAt(MonoHook::AfterFrame); }
    void OnPhysicsStep() override { InvokeAt(MonoHook::PhysicsStep); }
    void OnDisable() override { InvokeAt(MonoHook::Disable); }
    void OnDestroy() override { InvokeAt(MonoHook::Destroy); }
    void OnContact(const Contact& contact) override;

    void InvokeAt(MonoHook moment) {
        if (moment == hook) Invoke();
    }

    MonoHook hook = MonoHook::Custom;
};

}  // namespace Korvane
