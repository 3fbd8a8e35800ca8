/*
 * Shows one row's exhibit at modelPivot, and animates its scale whenever a refresh names the index
 * in focus.
 */
#include "ui/roster/RosterCharacter.h"

#include "engine/graphics/Renderer.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/PlayerData.h"
#include "ui/roster/Exhibit.h"

namespace Korvane::Runvale {

// OutBack runs past 1 before it settles, so the scale needs LerpUnclamped: from 1 to 1.5, a
// progress of 1.1 gives 1.55.
constexpr TweenTiming FocusChange{.duration = 0.2f, .ease = Ease::OutBack, .clock = Clock::Real};

void RosterCharacter::Describe(Fields<RosterCharacter>& fields) {
    fields.Require("modelPivot", &RosterCharacter::modelPivot);
}

// The row must be stored before ScaleFor, which reads its index. The first scale follows the
// player's current character and is set without a tween.
void RosterCharacter::Initialize(const PlayerData& row) {
    data = &row;
    const SceneObject& character = SpawnExhibit(row, modelPivot);
    if (!row.CheckIsUnlocked()) {
        for (const Ref<Renderer>& renderer : character.FindAllInChildren<Renderer>(Search::IncludeInactive)) {
            renderer->SetMaterials({row.onLockMaterial});
        }
    }
    modelPivot->SetLocalScale(ScaleFor(Memory::i()->PlayerIndex()));
}

void RosterCharacter::DoSubscribeEvents() {
    SubscribeEvent(&RosterCharacter::OnRosterRefresh);
}

// A request can arrive between awakening and Initialize, when there is no row yet. A running tween
// is cancelled and the new one begins at the scale reached, so the size does not jump.
void RosterCharacter::OnRosterRefresh(const RosterRefreshRequest& request) {
    if (!data) return;
    scaling.Cancel();
    scaling = Tween(FocusChange, [this, from = modelPivot->LocalScale(), to = ScaleFor(request.index)](float progress) {
        modelPivot->SetLocalScale(LerpUnclamped(from, to, progress));
    });
}

Vec3 RosterCharacter::ScaleFor(int focusedIndex) const {
    const GameSettings& settings = GameSettings::Instance();
    return Vec3(data->index == focusedIndex ? settings.selectedRosterScale : settings.unselectedRosterScale);
}

}  // namespace Korvane::Runvale
