/*
 * Borrows a tile and a prop for a cell, places them and returns them to the pool. Content authored
 * on the cell is set up first and has no slot, so `Deinitialize` leaves it alone.
 */
#include "gameplay/track/PatternGrid.h"

#include "framework/settings/GameSettings.h"
#include "gameplay/track/GroundCollider.h"

namespace Korvane::Runvale {

void PatternGrid::Describe(Fields<PatternGrid>& fields) {
    fields.Add("tilePrefab", &PatternGrid::tilePrefab).Add("propPrefab", &PatternGrid::propPrefab);
}

void PatternGrid::Initialize(int stageIndex) {
    if (const Ref<PatternContent> own = Owner().Find<PatternContent>()) SetUp(*own, stageIndex);
    Fill(tile, tilePrefab, 0, stageIndex);
    Fill(prop, propPrefab, GameSettings::Instance().propOffsetY, stageIndex);
}

void PatternGrid::Fill(Ref<PatternContent>& slot, Ref<PatternContent> prefab, float height, int stageIndex) {
    if (!prefab) return;
    // A filled slot keeps its object, which is only set up again.
    if (!slot) {
        slot = prefab->Spawn().As<PatternContent>();
        SceneObject& object = slot->Owner();
        object.SetParent(Owner(), Keep::LocalPose);
        object.SetLocalPosition({0, height, 0});
        object.SetLocalRotation(NoRotation);
        // Undoes mirroring but keeps the size: (-2, 1, 1) becomes (2, 1, 1).
        object.SetLocalScale(glm::abs(object.LocalScale()));
        object.SetActive(true);
    }
    SetUp(*slot, stageIndex);
}

void PatternGrid::SetUp(PatternContent& content, int stageIndex) {
    // The ground must know its cell before `Initialize` announces the content.
    if (const Ref<GroundCollider> ground = content.Owner().FindInChildren<GroundCollider>()) ground->PlaceIn(Owner());
    content.SetStageIndex(stageIndex);
    content.Initialize();
}

void PatternGrid::Deinitialize() {
    // Both slots are emptied before either object is disposed.
    for (const Ref<PatternContent>& content : {std::exchange(tile, {}), std::exchange(prop, {})}) {
        if (content) content->Dispose();
    }
}

void PatternGrid::ForgetTile(const SceneObject& object) {
    if (tile && &tile->Owner() == &object) tile = nullptr;
}

}  // namespace Korvane::Runvale
