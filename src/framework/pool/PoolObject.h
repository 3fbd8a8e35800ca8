#pragma once

#include "framework/objects/MonoInstance.h"
#include "framework/pool/IPoolObject.h"

namespace Korvane {

/// A component whose object is reused through the `ObjectPool`. Without a pool, spawning copies and disposing destroys.
class PoolObject : public MonoInstance<PoolObject>, public IPoolObject {
public:
    using MonoInstance::Spawn;
    /// With a pool, the copy's enable hooks run while it still stands at the template's pose, without a parent.
    Ref<PoolObject> Spawn(Vec3 position, Quat rotation, Ref<SceneObject> parent) const override;

    /// Retires the object. Further calls do nothing until it has been spawned again.
    void Dispose();

    /// True from the first frame on, through every reuse.
    bool IsInitialized() const { return initialized; }
    SceneObject& GameObject() const override { return Owner(); }

protected:
    /// On the first frame of the object's first use only.
    virtual void OnStartSubRoutine() {}
    /// Puts the object into its starting state, before every `OnEnableRoutine`.
    virtual void OnResetRoutine() {}
    virtual void OnEnableRoutine() {}
    virtual void OnDisableRoutine() {}
    virtual void OnDisposeRoutine() {}

    // A class that overrides one of these does without the hooks that it calls.
    void OnEnable() override;
    void OnDisable() override { OnDisableRoutine(); }

private:
    friend class ObjectPool;

    void OnStartRoutine() final;

    bool initialized = false;
    bool disposed = false;
};

}  // namespace Korvane
