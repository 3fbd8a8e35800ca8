#pragma once

#include "gameplay/items/ItemDataContainer.h"
#include "gameplay/track/PatternContent.h"

namespace Korvane::Runvale {

/// A pick-up. At each placement it takes one of its variants, and its stage's table decides whether it shows at all.
class Item : public PatternProp {
public:
    /// Of the variant that was taken.
    const ItemData& Data() const { return activeChild->Data(); }

    /// Shows the item and lets it be touched.
    void SetConsumable();
    /// Hides it, with its effect.
    void SetConsumed();
    void HideAppearance();

private:
    void OnLoaded() override;
    void SubInitialize() override;
    void OnTriggerEnter(Collider& other) override;
    void SetIdleAnimationsEnabled(bool value);

    std::vector<Ref<ItemDataContainer>> availableChildren;
    Ref<ItemDataContainer> activeChild;
    Ref<Collider> activeCollider;
};

class Coin : public Item {};

}  // namespace Korvane::Runvale
