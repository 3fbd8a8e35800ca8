#include "gameplay/bots/Follower.h"

#include "engine/physics/Collider.h"

namespace Korvane::Runvale {

void FollowerController::Move(const SceneObject& leader) {
    SetTarget(leader);
    // The leader does not wait: the follower may be newly made, or still on its way from the last tile.
    Begin();
    CompleteMove();
    if (!IsIdle() || !Ground()) return;

    Decide();
    if (direction.IsNone()) {
        CenterOnGround();
    } else {
        AttemptMove();
    }
}

void Follower::OnTriggerEnter(Collider& other) {
    if (IsInitialized()) Broadcast(FollowerHitData{this, other});
}

void Follower::LeaveLine() {
    if (Blackboard::IsInitialized()) std::erase(Blackboard::i()->followerList, Ref(*this));
}

}  // namespace Korvane::Runvale
