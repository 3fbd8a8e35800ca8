/*
 * Sets up pooled content for each placement, restyles it and runs its callbacks on disposal.
 * `Initialize` caches the renderers, lets the kind prepare itself and then broadcasts a general
 * message, followed by one for tiles or props. `ChangeMaterial` works from that cache, so it has
 * no effect before the first `Initialize`.
 */
#include "gameplay/track/PatternContent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/track/GroundCollider.h"
#include "gameplay/track/IMaterialReplaceData.h"
#include "messages/TrackMessages.h"

namespace Korvane::Runvale {

void PatternContent::SetStageIndex(int index) {
    stageIndex = index;
    activate = Blackboard::i()->gameStarted && index == Blackboard::i()->StageIndex();
}

void PatternContent::Initialize() {
    // The search is not repeated, so parts that are inactive now must be included to be restyled
    // later.
    if (!rendererCache) rendererCache = Owner().FindAllInChildren<Renderer>(Search::IncludeInactive);
    SubInitialize();
    Broadcast(PatternContentInitializeData{this});
}

void PatternContent::ChangeMaterial(const IMaterialReplaceData& data) {
    const auto isReplaced = [&](const Material* material) {
        // A kept `Grass` also spares `GrassDark`. An empty blacklist spares nothing.
        return std::ranges::none_of(data.Blacklist(),
                                    [&](const Material* kept) { return material->Name().starts_with(kept->Name()); });
    };
    if (!rendererCache) return;
    for (const Ref<Renderer>& renderer : *rendererCache) {
        if (!renderer) continue;
        std::vector<const Material*> materials = renderer->Materials();
        std::ranges::replace_if(materials, isReplaced, data.Replace());
        renderer->SetMaterials(std::move(materials));
    }
}

void PatternContent::OnDisposeRoutine() {
    // The list is emptied first, so a callback that registers another leaves it for the next
    // disposal.
    for (const auto& callback : std::exchange(onDisposeOneshot, {})) callback();
}

Ref<SceneObject> PatternContent::FindPart(std::string_view name) const {
    return Owner().ChildCount() > 0 ? Owner().Child(0).FindChild(name) : nullptr;
}

void PatternTile::Initialize() {
    PatternContent::Initialize();
    Broadcast(PatternTileInitializeData{this});
}

void PatternTile::SubInitialize() {
    if (!Owner().FindInChildren<GroundCollider>()) Log::Warning("GroundCollider not Find");
}

void PatternProp::Initialize() {
    PatternContent::Initialize();
    Broadcast(PatternPropInitializeData{this});
}

}  // namespace Korvane::Runvale
