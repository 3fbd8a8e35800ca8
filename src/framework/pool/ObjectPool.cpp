#include "framework/pool/ObjectPool.h"

#include "framework/pool/PoolObject.h"

namespace Korvane {

/// Rides on a pooled copy and puts it back on its shelf however it becomes inactive, a parent's doing included.
class ObjectPool::Ticket final : public Component {
public:
    void Issue(ObjectPool& issuer, Shelf& home) {
        pool = issuer;
        shelf = &home;
        serial = home.made++;
    }

    static void ShelveIfIdle(const SceneObject& copy) {
        if (copy.IsActive()) return;
        if (const Ref<Ticket> ticket = copy.Find<Ticket>()) ticket->Shelve();
    }

private:
    void Shelve() {
        if (pool) shelf->idle.emplace(serial, Owner());
    }
    void OnDisable() override { Shelve(); }
    void OnDestroy() override {
        if (pool) ++shelf->lost;
    }

    Ref<ObjectPool> pool;
    Shelf* shelf = nullptr;  ///< Lives as long as the pool.
    int serial = 0;
};

Ref<SceneObject> ObjectPool::Shelf::TakeIdle() {
    while (!idle.empty()) {
        const Ref<SceneObject> copy = idle.extract(idle.begin()).mapped();
        if (copy && !copy->IsActive() && !copy->IsDoomed()) return copy;
    }
    return nullptr;
}

Ref<SceneObject> ObjectPool::SpawnPoolObject(const SceneObject& original) {
    return SpawnPoolObject(original, original.Position(), original.Rotation());
}

Ref<SceneObject> ObjectPool::SpawnPoolObject(const SceneObject& original, Ref<SceneObject> parent,
                                             bool instantiateInWorldSpace) {
    const SceneObject& place = instantiateInWorldSpace ? original : *parent;
    return SpawnPoolObject(original, place.Position(), place.Rotation(), parent);
}

Ref<SceneObject> ObjectPool::SpawnPoolObject(const SceneObject& original, Vec3 position, Quat rotation,
                                             Ref<SceneObject> parent) {
    Shelf& shelf = buffer[original.Name()];
    Ref<SceneObject> copy = shelf.TakeIdle();
    if (copy) {
        for (const auto& component : copy->Components()) {
            if (auto* pooled = dynamic_cast<PoolObject*>(component.get())) pooled->disposed = false;
        }
    } else {
        copy = MakeCopy(original, shelf);
    }

    copy->SetPose(position, rotation);
    copy->SetParent(parent);
    copy->SetName(original.Name());
    copy->SetActive(true);
    Ticket::ShelveIfIdle(*copy);
    return copy;
}

void ObjectPool::RecyclePoolObject(SceneObject& item) {
    if (!item.Find<PoolObject>()) return item.Destroy();
    item.SetParent(Owner());
    item.SetActive(false);
    Ticket::ShelveIfIdle(item);
}

bool ObjectPool::BufferAvailable(std::string_view id) const {
    const auto found = buffer.find(id);
    return found != buffer.end() && found->second.made > found->second.lost;
}

Ref<SceneObject> ObjectPool::MakeCopy(const SceneObject& original, Shelf& shelf) {
    const Ref<SceneObject> copy = Instantiate(original, original.Position(), original.Rotation());
    if (copy->Find<PoolObject>()) copy->Add<Ticket>()->Issue(*this, shelf);
    return copy;
}

}  // namespace Korvane
