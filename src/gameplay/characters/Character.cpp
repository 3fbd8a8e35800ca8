/*
 * Takes a character from its loading checks to its end. Both being disabled and being disposed
 * dispose the follower behind, whose own disposal does the same, so the whole line goes.
 */
#include "gameplay/characters/Character.h"

#include "engine/physics/Collider.h"
#include "gameplay/bots/Follower.h"
#include "gameplay/characters/CharacterModel.h"

namespace Korvane::Runvale {

void Character::OnLoaded() {
    if (!Owner().Find<Collider>()) throw InvalidData("its object needs a collider");
    if (!Owner().FindInChildren<CharacterModel>()) throw InvalidData("it needs a child with a CharacterModel");
}

void Character::OnFirstFrame() {
    initialized = true;
    OnStartRoutine();
}

void Character::OnDisable() {
    OnDisableRoutine();
    LetGo();
}

void Character::Dispose() {
    if (Owner().IsDoomed()) return;
    // Must come before `Destroy`: it gives back the tiles that the character holds, which would
    // otherwise stay marked as occupied.
    controller->StopMoving();
    UnbindGrid(*this);
    OnDisposeRoutine();
    LetGo();
    Owner().Destroy();
}

void Character::LetGo() {
    if (const Ref<Follower> next = controller->GetFollower()) next->Dispose();
    subscriptions.Clear();
}

void Character::SetCinematic(bool on) {
    SetEnabled(!on);
    controller->SetActivated(!on);
    Owner().Find<Collider>()->SetEnabled(!on);
    // Taking the character back needs only the three switches above.
    if (!on) return;
    controller->StopMoving();
    controller->Model()->Rebind();
}

}  // namespace Korvane::Runvale
