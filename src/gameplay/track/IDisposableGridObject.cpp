/*
 * Releases an object from its cell, which is found through the parents, so unparenting must come
 * last.
 */
#include "gameplay/track/IDisposableGridObject.h"

#include "gameplay/track/PatternGrid.h"

namespace Korvane::Runvale {

void UnbindGrid(const IPoolObject& object) {
    SceneObject& unbound = object.GameObject();
    if (const Ref<PatternGrid> grid = unbound.FindInParents<PatternGrid>()) grid->ForgetTile(unbound);
    unbound.SetParent(nullptr);
}

}  // namespace Korvane::Runvale
