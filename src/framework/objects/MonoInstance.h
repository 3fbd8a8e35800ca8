#pragma once

#include "engine/scene/Scenes.h"
#include "framework/objects/MonoObject.h"

namespace Korvane {

/// A component whose object serves as the template of its own copies.
template <class TInstance>
class MonoInstance : public MonoObject<TInstance> {
public:
    /// At the template's own pose.
    Ref<TInstance> Spawn() const { return Spawn(this->Owner().Position(), this->Owner().Rotation()); }
    /// Under `parent` and at its pose, or at the template's own with `worldSpaceStays`.
    Ref<TInstance> Spawn(Ref<SceneObject> parent, bool worldSpaceStays = false) const {
        const SceneObject& place = worldSpaceStays ? this->Owner() : *parent;
        return Spawn(place.Position(), place.Rotation(), parent);
    }
    Ref<TInstance> Spawn(Vec3 position, Quat rotation) const { return Spawn(position, rotation, nullptr); }
    /// All other forms end here. The pose is in world space.
    virtual Ref<TInstance> Spawn(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
        return Instantiate(*this->Self(), position, rotation, parent);
    }

private:
    void BeforeDestroy() final {}
};

}  // namespace Korvane
