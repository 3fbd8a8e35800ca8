#pragma once

#include <concepts>

#include "engine/scene/Component.h"

namespace Korvane {

/// A record about one scene object. The reference is false once that object is gone.
template <class Record>
concept IGameObjectData = requires(const Record record) {
    { record.TargetGameObject() } -> std::same_as<Ref<SceneObject>>;
};

/// The object that carries `component`, or none when it is gone. `T` may be incomplete.
template <class T>
Ref<SceneObject> ObjectOf(Ref<T> component) {
    const Ref<Component> target(component.GetHandle());
    return target ? &target->Owner() : nullptr;
}

}  // namespace Korvane
