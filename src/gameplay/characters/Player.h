/*
 * Pairs the player's character with a PlayerController and lets session messages decide when that
 * controller listens to input.
 */
#pragma once

#include "gameplay/characters/Character.h"
#include "gameplay/characters/PlayerController.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

/// The character that the player steers.
class Player : public CharacterOf<Player, PlayerController> {
    void OnEnableRoutine() override;
    void OnTriggerEnter(Collider& other) override;

    // `activate` starts out false, so gestures go unread until the controller is switched on.
    void OnGameStart() { Controller().SetActivated(true); }
    void OnGameOver() { Controller().SetActivated(false); }
    void OnRequestPickupFollower(const PickupFollowerRequest& request);
    void OnFollowerConsume(const FollowerConsumeData& data);
};

}  // namespace Korvane::Runvale
