#pragma once

#include <map>
#include <string>

#include "framework/objects/MonoSingleton.h"

namespace Korvane {

/// Hands out copies of templates, reusing the oldest one that is not active. Copies are kept by the template's name,
/// and only those that carry a `PoolObject` are ever reused.
class ObjectPool : public MonoSingleton<ObjectPool> {
public:
    /// At the template's own pose.
    Ref<SceneObject> SpawnPoolObject(const SceneObject& original);
    /// Under `parent` and at its pose, or at the template's own with `instantiateInWorldSpace`.
    Ref<SceneObject> SpawnPoolObject(const SceneObject& original, Ref<SceneObject> parent,
                                     bool instantiateInWorldSpace = false);
    /// A reused copy's enable hooks see the new pose and parent; a new copy's run before it is placed.
    Ref<SceneObject> SpawnPoolObject(const SceneObject& original, Vec3 position, Quat rotation,
                                     Ref<SceneObject> parent = {});

    /// Parks `item` under the pool, or destroys it when it carries no `PoolObject`.
    void RecyclePoolObject(SceneObject& item);

    /// Whether a template of that name has been asked for.
    bool BufferExists(std::string_view id) const { return buffer.contains(id); }
    /// Whether the pool has a copy of it, in use or not.
    bool BufferAvailable(std::string_view id) const;

private:
    class Ticket;

    /// The copies of one template. They report when they fall idle, so a spawn never walks over those in use.
    struct Shelf {
        int made = 0;
        int lost = 0;
        std::map<int, Ref<SceneObject>> idle;  ///< By age. An entry may have been woken or destroyed since.

        Ref<SceneObject> TakeIdle();
    };

    Ref<SceneObject> MakeCopy(const SceneObject& original, Shelf& shelf);

    std::map<std::string, Shelf, std::less<>> buffer;
};

}  // namespace Korvane
