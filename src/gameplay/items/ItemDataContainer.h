#pragma once

#include "gameplay/items/ItemData.h"

namespace Korvane::Runvale {

/// One of an item's looks, and the kind of item that it stands for.
class ItemDataContainer : public Component {
public:
    static void Describe(Fields<ItemDataContainer>& fields);

    const ItemData& Data() const { return *data; }
    /// Shows the variant.
    void SetConsumable();
    /// Hides it; its own object stays active.
    void SetConsumed();

private:
    void SetChildrenActive(bool value);
    void SetRenderersEnabled(bool value);

    const ItemData* data = nullptr;
};

}  // namespace Korvane::Runvale
