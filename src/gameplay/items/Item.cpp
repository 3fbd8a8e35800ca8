/*
 * Picks one variant of a pick-up at each placement, then shows or hides it by the stage's
 * probability for that kind. Data() reads from the picked child, so SubInitialize must choose it
 * before it looks up the table or changes the appearance. A touch only broadcasts the hit along
 * with the kind's routine; the item is hidden when SetConsumed is called.
 */
#include "gameplay/items/Item.h"

#include "engine/physics/Collider.h"
#include "framework/animation/PlayRandomAnimation.h"
#include "framework/effects/FXPlayData.h"
#include "framework/utilities/ActivateRandom.h"
#include "gameplay/track/StageData.h"
#include "messages/HitMessages.h"

namespace Korvane::Runvale {

void Item::OnLoaded() {
    if (!Owner().Find<Collider>()) throw InvalidData("its object needs a collider");
    if (!Owner().FindInChildren<ItemDataContainer>()) throw InvalidData("it needs a child with an ItemDataContainer");
}

void Item::SubInitialize() {
    if (availableChildren.empty()) {
        availableChildren = Owner().FindAllInChildren<ItemDataContainer>();
        activeCollider = Owner().Find<Collider>();
    }
    activeChild = ActivateRandom(availableChildren, 1).front();
    SetIdleAnimationsEnabled(true);

    const auto& probabilities = StageTable::i()->FindStageData(StageIndex()).itemProbabilityTable;
    const auto probability = probabilities.find(&Data());
    // At a probability of 0.3 a roll of 0.29 shows the item and one of 0.3 hides it. A kind that
    // the table does not list is shown.
    if (probability != probabilities.end() && Rng().Value() >= probability->second) {
        HideAppearance();
    } else {
        SetConsumable();
    }
}

void Item::SetConsumable() {
    activeCollider->SetEnabled(true);
    activeChild->SetConsumable();
}

void Item::SetConsumed() {
    // The effect belongs to consumption alone; an item hidden by the roll above plays none.
    HideAppearance();
    if (Data().onImpactFX) Data().onImpactFX->Play(Owner().Position(), NoRotation);
}

void Item::HideAppearance() {
    SetIdleAnimationsEnabled(false);
    activeCollider->SetEnabled(false);
    activeChild->SetConsumed();
}

void Item::SetIdleAnimationsEnabled(bool value) {
    // Inactive objects are included because hiding deactivates the variant's children, and
    // SubInitialize enables the animations before SetConsumable wakes those children.
    for (const auto& animation : activeChild->Owner().FindAllInChildren<PlayRandomAnimation>(Search::IncludeInactive)) {
        animation->SetEnabled(value);
    }
}

void Item::OnTriggerEnter(Collider& other) {
    if (activeChild) Broadcast(ItemHitData{this, other, Data().onHitRoutine});
}

}  // namespace Korvane::Runvale
