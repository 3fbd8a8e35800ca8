/*
 * Takes hits and shows them. Collide spends a life, then either starts a spell of invincibility or
 * stops and detaches the character. The physics step runs the spell down, and the blinking routine
 * watches the same `invincible` flag to know when to finish.
 */
#include "engine/graphics/Renderer.h"
#include "gameplay/characters/CharacterController.h"

namespace Korvane::Runvale {

void CharacterController::Collide() {
    if (invincible) return;
    if (--lives > 0) {
        LifeLost();
    } else {
        CharacterDead();
    }
}

void CharacterController::LifeLost() {
    invincible = true;
    currentInvincibleTime = invincibleTime;
    StartRoutine(DisplayDamage());
}

void CharacterController::CharacterDead() {
    // A move goes on in its pattern's coordinates, which mean nothing once the character is detached.
    StopMoving();
    Owner().SetParent(nullptr);
}

void CharacterController::OnPhysicsStep() {
    if (!invincible) return;
    // The flag is set from the time left before this step is taken off, so it drops on the step
    // after the countdown reaches zero or less.
    invincible = currentInvincibleTime > 0;
    currentInvincibleTime -= PhysicsStep;
}

Routine CharacterController::DisplayDamage() {
    const auto showHurt = [this](bool hurt) {
        if (!data->onStuckMaterial) return;
        for (std::size_t part = 0; part < meshParts.size(); ++part) {
            if (meshParts[part]) meshParts[part]->SetMaterial(hurt ? data->onStuckMaterial : normalMaterials[part]);
        }
    };
    // The flag is read once per cycle, so the last blink still puts the normal materials back. At
    // 0.125 seconds hurt and 0.25 normal, a cycle lasts about 0.375 seconds.
    while (invincible) {
        showHurt(true);
        co_await Seconds(displayDamageTime);
        showHurt(false);
        co_await Seconds(2 * displayDamageTime);
    }
}

}  // namespace Korvane::Runvale
