/*
 * Lets a kind of item load without an impact effect, but not without a hit routine.
 */
#include "gameplay/items/ItemData.h"

#include "framework/effects/FXPlayData.h"
#include "gameplay/items/ItemHitRoutines.h"

namespace Korvane::Runvale {

void ItemData::Describe(Fields<ItemData>& fields) {
    fields.Add("onImpactFX", &ItemData::onImpactFX).Require("onHitRoutine", &ItemData::onHitRoutine);
}

}  // namespace Korvane::Runvale
