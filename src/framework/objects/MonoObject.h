#pragma once

#include "engine/scene/Component.h"
#include "framework/objects/Subscriptions.h"

namespace Korvane {

/// Turns the engine's creation, first-frame and destruction steps into the hooks below, and keeps the component's
/// subscriptions. The hooks are plain calls, whatever their names say.
class MonoObjectBase : public Component {
protected:
    virtual void BeforeAwake() {}
    virtual void OnAwakeRoutine() {}
    /// Not called for a class that overrides `OnFirstFrame` itself.
    virtual void OnStartRoutine() {}
    virtual void BeforeDestroy() {}
    virtual void OnDestroyRoutine() {}
    virtual void AfterDestroy() {}

    /// The class's list of `SubscribeEvent` calls.
    virtual void DoSubscribeEvents() {}

    /// `SubscribeEvent(&Door::OnStageClear)`, or any other form of handler that `Subscriptions` takes.
    template <class Record = void, class Handler>
    void SubscribeEvent(Handler handler, Bus::Group group = {}, std::int64_t order = 0) {
        subscriptions.Add<Record>(handler, group, order);
    }
    /// Makes the subscriptions afresh: calling it twice leaves one set.
    void SubscribeEvents();
    void UnsubscribeEvents() { subscriptions.Clear(); }

private:
    void OnCreate() final;
    void OnFirstFrame() override { OnStartRoutine(); }
    void OnDestroy() final;

    Subscriptions subscriptions{*this};
};

/// The root of a family of components. `TObject` is the class by which the family is known.
template <class TObject>
class MonoObject : public MonoObjectBase {
protected:
    Ref<TObject> Self() const { return static_cast<const TObject*>(this); }
};

}  // namespace Korvane
