/*
 * Keeps the line behind a character as a chain in which each controller holds only the next
 * follower, while the blackboard's `followerList` registers them for the whole line. Adding and
 * removing work by recursion from one controller to the next.
 */
#include "engine/scene/Scenes.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/bots/Follower.h"
#include "gameplay/characters/CharacterController.h"
#include "gameplay/session/Blackboard.h"

namespace Korvane::Runvale {

Ref<Follower> CharacterController::GetFollower() const {
    return follower && !follower->Owner().IsDoomed() ? follower : nullptr;
}

void CharacterController::AddFollower(const FollowerData& followerData) {
    Blackboard& blackboard = *Blackboard::i();
    if (std::ssize(blackboard.followerList) >= GameSettings::Instance().maxFollowerCount) return;
    if (const Ref<Follower> next = GetFollower()) return next->Controller().AddFollower(followerData);

    // A new follower appears where this character's last move began, or on the character's own
    // spot if it has not moved yet.
    const Vec3 position = prevPosition.value_or(Owner().Position());
    follower = Instantiate(*followerData.prefab, position, Owner().Rotation()).As<Follower>();
    follower->Controller().Initialize(blackboard.StageIndex(), followerData);
    blackboard.followerList.push_back(follower);
}

void CharacterController::RemoveFollower() {
    // Looks at `follower` itself and not at GetFollower, so that one already doomed is taken off
    // the list as well.
    if (!follower) return;
    // The rest of the line goes first, because it can be reached only through this follower.
    follower->Controller().RemoveFollower();
    if (Blackboard::IsInitialized()) std::erase(Blackboard::i()->followerList, follower);
    follower = nullptr;
}

void CharacterController::MoveFollower() {
    if (const Ref<Follower> next = GetFollower()) next->Controller().Move(Owner());
}

}  // namespace Korvane::Runvale
