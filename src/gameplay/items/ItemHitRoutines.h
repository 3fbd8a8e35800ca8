#pragma once

#include "framework/routines/TagRoutines.h"
#include "messages/HitMessages.h"

namespace Korvane::Runvale {

class FollowerData;

/// Consumes the item.
class OnItemHitSubRoutine : public TagValidationRoutine<ItemHitData> {
protected:
    Routine SubRoutine(ItemHitData data) const override;
};

class OnCoinLootedByPlayerRoutine : public OnItemHitSubRoutine {
    Routine SubRoutine(ItemHitData data) const override;
};

/// The follower that joins is the one named here, whatever the item shows.
class OnFollowerRescuedByPlayerRoutine : public OnItemHitSubRoutine {
public:
    static void Describe(Fields<OnFollowerRescuedByPlayerRoutine>& fields);

private:
    Routine SubRoutine(ItemHitData data) const override;

    const FollowerData* followerData = nullptr;
};

class OnItemHitRoutine : public TagRoutingRoutine<ItemHitData, OnItemHitSubRoutine> {};

}  // namespace Korvane::Runvale
