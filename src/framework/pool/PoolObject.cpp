/*
 * Routes spawning and disposal through the pool while one is registered, and falls back to plain
 * copying and destruction otherwise.
 */
#include "framework/pool/PoolObject.h"

#include "framework/pool/ObjectPool.h"

namespace Korvane {

Ref<PoolObject> PoolObject::Spawn(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    if (!ObjectPool::IsInitialized()) return MonoInstance::Spawn(position, rotation, parent);

    const Ref<SceneObject> copy = ObjectPool::i()->SpawnPoolObject(Owner());
    copy->SetPose(position, rotation);
    copy->SetParent(parent);
    return copy->Find<PoolObject>();
}

void PoolObject::Dispose() {
    // The flag is set before the hook runs, so a Dispose called from inside OnDisposeRoutine
    // returns at once and the object is recycled once.
    if (std::exchange(disposed, true)) return;
    OnDisposeRoutine();
    if (ObjectPool::IsInitialized()) {
        ObjectPool::i()->RecyclePoolObject(Owner());
    } else {
        Owner().Destroy();
    }
}

void PoolObject::OnEnable() {
    OnResetRoutine();
    OnEnableRoutine();
}

void PoolObject::OnStartRoutine() {
    initialized = true;
    OnStartSubRoutine();
}

}  // namespace Korvane
