#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace Korvane {

/// Activates up to `amount` of the objects, drawn at random, after deactivating the others. `T` is `SceneObject` or a
/// component, which stands for its object. Returns those activated, in the order drawn.
template <class T>
std::vector<Ref<T>> ActivateRandom(std::vector<Ref<T>> pool, int amount) {
    std::vector<Ref<T>> picked;
    while (std::ssize(picked) < amount && !pool.empty()) {
        const auto drawn = pool.begin() + Rng().Integer(0, static_cast<int>(pool.size()));
        picked.push_back(*drawn);
        pool.erase(drawn);
    }

    const auto setActive = [](const Ref<T>& element, bool active) {
        if (!element) return;
        if constexpr (std::is_same_v<T, SceneObject>) {
            element->SetActive(active);
        } else {
            element->Owner().SetActive(active);
        }
    };
    for (const Ref<T>& element : pool) setActive(element, false);
    for (const Ref<T>& element : picked) setActive(element, true);
    return picked;
}

}  // namespace Korvane
