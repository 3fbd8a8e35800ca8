/*
 * Consumes the item that was hit and then broadcasts what was gained, a coin or a follower. The
 * derived routines await the base routine first, so the item is already hidden when their request
 * goes out.
 */
#include "gameplay/items/ItemHitRoutines.h"

#include "gameplay/bots/FollowerData.h"
#include "gameplay/items/Item.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

Routine OnItemHitSubRoutine::SubRoutine(ItemHitData data) const {
    data.item->SetConsumed();
    co_return;
}

Routine OnCoinLootedByPlayerRoutine::SubRoutine(ItemHitData data) const {
    co_await OnItemHitSubRoutine::SubRoutine(data);
    // Consuming hides the item without destroying it, so its position can still be read here.
    Broadcast(PickupCoinRequest{data.item->Owner().Position()});
}

void OnFollowerRescuedByPlayerRoutine::Describe(Fields<OnFollowerRescuedByPlayerRoutine>& fields) {
    fields.Inherit<OnItemHitSubRoutine>().Require("followerData", &OnFollowerRescuedByPlayerRoutine::followerData);
}

Routine OnFollowerRescuedByPlayerRoutine::SubRoutine(ItemHitData data) const {
    co_await OnItemHitSubRoutine::SubRoutine(data);
    Broadcast(PickupFollowerRequest{followerData});
}

}  // namespace Korvane::Runvale
