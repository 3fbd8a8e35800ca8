#pragma once

#include "framework/objects/MonoObject.h"

namespace Korvane {

/// Keeps one registered instance of `TSingleton`, which is subscribed for as long as it lives. A second instance
/// destroys its own object and never registers or subscribes, though its own hooks still run.
template <class TSingleton>
class MonoSingleton : public MonoObject<TSingleton> {
public:
    /// Set from before the instance's `OnAwakeRoutine` until after its `OnDestroyRoutine`.
    static Ref<TSingleton> i() { return instance; }
    static bool IsInitialized() { return static_cast<bool>(instance); }

private:
    void BeforeAwake() final {
        if (IsInitialized()) return this->Owner().Destroy();
        instance = this->Self();
        this->SubscribeEvents();
    }
    void BeforeDestroy() final { this->UnsubscribeEvents(); }
    void AfterDestroy() final {
        if (instance == this->Self()) instance = nullptr;
    }

    static inline Ref<TSingleton> instance;
};

}  // namespace Korvane
