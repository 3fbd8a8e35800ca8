/*
 * Connects the player's character to the messages of a session. Enabling it subscribes the
 * handlers: game start and game over switch the controller on and off, and follower messages play
 * an effect where the player stands. Trigger contacts go the other way, out as a broadcast.
 */
#include "gameplay/characters/Player.h"

#include "engine/physics/Collider.h"
#include "framework/effects/FXPlayData.h"
#include "gameplay/bots/FollowerData.h"

namespace Korvane::Runvale {

void Player::OnEnableRoutine() {
    // These two handlers take no argument, so the message type has to be named here.
    subscriptions.Add<GameStartData>(&Player::OnGameStart);
    subscriptions.Add<GameOverData>(&Player::OnGameOver);
    subscriptions.Add(&Player::OnGetGunshot);
    subscriptions.Add(&Player::OnRequestPickupFollower);
    subscriptions.Add(&Player::OnFollowerConsume);
}

void Player::OnTriggerEnter(Collider& other) {
    if (IsInitialized()) Broadcast(PlayerHitData{this, other});
}

void Player::OnRequestPickupFollower(const PickupFollowerRequest& request) {
    if (const FXPlayData* effect = request.followerData->onRescueFX)
        effect->Play(Owner().Position(), Owner().Rotation());
    // AddFollower applies the follower limit itself, so a request made with a full line adds
    // nobody.
    Controller().AddFollower(*request.followerData);
}

void Player::OnFollowerConsume(const FollowerConsumeData& data) {
    if (const FXPlayData* effect = data.followerData->onReleaseFX) effect->Play(Owner().Position(), Owner().Rotation());
}

}  // namespace Korvane::Runvale
