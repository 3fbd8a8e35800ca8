/*
 * Moves the player's followers to the exit's track piece and releases them at intervals, between a
 * start and a finish broadcast. The routine spans many frames, so it works from its own queue and
 * checks each follower again when its turn comes.
 */
#include "gameplay/session/StageClearCinematic.h"

#include "gameplay/bots/Follower.h"
#include "gameplay/items/CinematicPivot.h"
#include "gameplay/track/Pattern.h"
#include "gameplay/track/StageProps.h"

namespace Korvane::Runvale {
namespace {

/// Gathers the followers at the exit and pairs them with pivots, for as long as there are any.
std::vector<FollowerConsumeQueue> TakeOverFollowers(const SceneObject& exit) {
    // An exit outside any pattern serves as the piece itself.
    const Ref<Pattern> pattern = exit.FindInParents<Pattern>();
    const SceneObject& piece = pattern ? pattern->Owner() : exit;
    const std::vector<Ref<CinematicPivot>> pivots = piece.FindAllInChildren<CinematicPivot>();

    // A copy, so that taking the line from the player cannot disturb the loop below.
    const std::vector<Ref<Follower>> followers = Blackboard::i()->followerList;
    if (const Ref<Player> player = Blackboard::i()->activePlayer) player->Controller().RemoveFollower();

    std::vector<FollowerConsumeQueue> queue;
    for (const Ref<Follower>& follower : followers) {
        if (!follower) continue;
        follower->SetCinematic(true);
        follower->Owner().SetParent(piece);
        follower->Owner().SetPosition(exit.Position());
        // The queue's size before the push is the pivot index: with two pivots, a third follower
        // gets null, and Release disposes it.
        queue.push_back({follower, queue.size() < pivots.size() ? pivots[queue.size()] : nullptr});
    }
    return queue;
}

}  // namespace

void OnStageClearCinematicRoutine::Describe(Fields<OnStageClearCinematicRoutine>& fields) {
    fields.Add("followerReleaseInterval", &OnStageClearCinematicRoutine::followerReleaseInterval);
}

Routine OnStageClearCinematicRoutine::Run(StageClearData data) const {
    // Switched off first, so that the exit is not touched again during the cinematic.
    data.prop->ColliderActivate(false);
    const std::vector<FollowerConsumeQueue> queue = TakeOverFollowers(data.prop->Owner());
    Broadcast(StageClearCinematicStartData{data});
    for (const FollowerConsumeQueue& entry : queue) {
        if (!entry.follower || entry.follower->Owner().IsDoomed()) continue;
        Release(entry);
        // The last release is followed by a wait too: three followers at 0.8 delay the finish by
        // 2.4 seconds.
        co_await Seconds(followerReleaseInterval);
    }
    Broadcast(StageClearCinematicFinishData{data});
}

void OnStageClearCinematicRoutine::Release(const FollowerConsumeQueue& entry) const {
    // Sent before the follower is played or disposed, while its controller can still supply the
    // data.
    Broadcast(FollowerConsumeRequest{&entry.follower->Controller().Data()});
    if (entry.pivot) {
        entry.pivot->Play(entry);
    } else {
        entry.follower->Dispose();
    }
}

}  // namespace Korvane::Runvale
