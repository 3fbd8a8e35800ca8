/*
 * Shows or hides one variant of an item by switching its child objects and its renderers together.
 */
#include "gameplay/items/ItemDataContainer.h"

#include "engine/graphics/Renderer.h"

namespace Korvane::Runvale {

void ItemDataContainer::Describe(Fields<ItemDataContainer>& fields) {
    fields.Require("data", &ItemDataContainer::data);
}

void ItemDataContainer::SetConsumable() {
    // Children wake before the renderers are enabled, and on hiding they go to sleep last, so both
    // renderer searches run while the children are active.
    SetChildrenActive(true);
    SetRenderersEnabled(true);
}

void ItemDataContainer::SetConsumed() {
    SetRenderersEnabled(false);
    SetChildrenActive(false);
}

void ItemDataContainer::SetChildrenActive(bool value) {
    for (const Ref<SceneObject>& child : Owner().Children()) child->SetActive(value);
}

void ItemDataContainer::SetRenderersEnabled(bool value) {
    for (const Ref<Renderer>& renderer : Owner().FindAllInChildren<Renderer>()) renderer->SetEnabled(value);
}

}  // namespace Korvane::Runvale
