#pragma once

#include "gameplay/bots/Bot.h"
#include "gameplay/bots/FollowerData.h"

namespace Korvane::Runvale {

/// Has no clock of its own: it steps whenever the character in front of it does.
class FollowerController : public BotController<FollowerController, FollowerData> {
public:
    /// One step towards the tile that `leader` is about to leave.
    void Move(const SceneObject& leader);
};

/// A rescued friend in the player's line.
class Follower : public Bot<Follower, FollowerController> {
    void OnEnableRoutine() override { subscriptions.Add(&Follower::OnGetGunshot); }
    void OnDisableRoutine() override { LeaveLine(); }
    void OnDisposeRoutine() override { LeaveLine(); }
    void OnTriggerEnter(Collider& other) override;
    void LeaveLine();
};

}  // namespace Korvane::Runvale
