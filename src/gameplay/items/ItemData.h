/*
 * Pairs each kind of pick-up with its consumption effect and the routine sent along with a hit,
 * and gathers the kinds in a table.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "framework/tables/DataTableSingleton.h"

namespace Korvane {
class FXPlayData;
}

namespace Korvane::Runvale {

class OnItemHitRoutine;

/// One kind of pick-up.
class ItemData : public Asset {
public:
    static void Describe(Fields<ItemData>& fields);

    // May be null; consuming the item then plays nothing.
    const FXPlayData* onImpactFX = nullptr;
    const OnItemHitRoutine* onHitRoutine = nullptr;
};

class ItemTable : public DataTableSingleton<ItemTable, ItemData> {};

}  // namespace Korvane::Runvale
