/*
 * Casts a ray ahead of the enemy on each physics step and makes a player that it hits collide.
 */
#include "gameplay/bots/HoldPlayer.h"

#include "engine/physics/Casts.h"
#include "engine/scene/Scenes.h"
#include "gameplay/characters/PlayerController.h"

namespace Korvane::Runvale {

void HoldPlayer::Describe(Fields<HoldPlayer>& fields) {
    fields.Add("distance", &HoldPlayer::distance).Add("snare", &HoldPlayer::snare);
}

void HoldPlayer::OnFirstFrame() {
    parent = Owner().FindInParents<CharacterController>();
}

void HoldPlayer::OnPhysicsStep() {
    if (!parent) return;
    const SceneObject& enemy = parent->Owner();
    // An enemy at (3, 0, 8) with this object at height 1 casts from (3, 1, 8).
    const Vec3 origin(enemy.Position().x, Owner().Position().y, enemy.Position().z);
    const std::optional<CastHit> hit = RayCast(origin, enemy.Forward(), distance, {Layer("Player")});
    const Ref<PlayerController> player = hit ? hit->collider->Owner().Find<PlayerController>() : nullptr;
    // Passing over a player without lives keeps the snare from being put on them again at each
    // step.
    if (!player || player->Lives() <= 0) return;

    player->Collide();
    if (snare && player->Lives() <= 0) Instantiate(*snare, player->Owner());
}

}  // namespace Korvane::Runvale
