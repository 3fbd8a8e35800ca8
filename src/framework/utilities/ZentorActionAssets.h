#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Event.h"
#include "engine/physics/Collider.h"

// Event lists for contacts, and the assets that listen to them. Both get the object that owns the list, and the other
// collider of a trigger or the whole contact of a collision. Flat colliders are colliders, so the 2D forms are the
// same.
namespace Korvane {

using ZentorTriggerEvent = Event<Ref<SceneObject>, Ref<Collider>>;
using ZentorCollisionEvent = Event<Ref<SceneObject>, Contact>;
using ZentorTrigger2DEvent = ZentorTriggerEvent;
using ZentorCollision2DEvent = ZentorCollisionEvent;

template <class Other>
class ZentorActionAsset : public Asset {
public:
    static void Describe(Fields<ZentorActionAsset>& fields) { fields.Bind("Invoke", &ZentorActionAsset::Invoke); }

    virtual void Invoke(Ref<SceneObject> self, Other other) const = 0;
};

using ZentorTriggerActionAsset = ZentorActionAsset<Ref<Collider>>;
using ZentorCollisionActionAsset = ZentorActionAsset<Contact>;
using ZentorTrigger2DActionAsset = ZentorTriggerActionAsset;
using ZentorCollision2DActionAsset = ZentorCollisionActionAsset;

}  // namespace Korvane
