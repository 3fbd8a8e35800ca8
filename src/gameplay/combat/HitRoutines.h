#pragma once

#include "framework/routines/TagRoutines.h"
#include "messages/HitMessages.h"

// What a touch does is data: the toucher's kind names one of these routers, and the router's sub-routines each react to
// the tags that they list.

namespace Korvane::Runvale {

class OnEnemyHitSubRoutine : public TagValidationRoutine<EnemyHitData> {};
class OnFollowerHitSubRoutine : public TagValidationRoutine<FollowerHitData> {};
class OnPlayerHitSubRoutine : public TagValidationRoutine<PlayerHitData> {};

class OnEnemyHitRoutine : public TagRoutingRoutine<EnemyHitData, OnEnemyHitSubRoutine> {};
class OnFollowerHitRoutine : public TagRoutingRoutine<FollowerHitData, OnFollowerHitSubRoutine> {};
class OnPlayerHitRoutine : public TagRoutingRoutine<PlayerHitData, OnPlayerHitSubRoutine> {};

/// Disposes the follower, and with it those behind.
class OnEnemyHitFollowerRoutine : public OnEnemyHitSubRoutine {
    Routine SubRoutine(EnemyHitData data) const override;
};

/// Disposes the player, and ends the run once the attack's effect has played.
class OnEnemyHitPlayerRoutine : public OnEnemyHitSubRoutine {
    Routine SubRoutine(EnemyHitData data) const override;
};

/// A player's or a follower's own touches do nothing: what they suffer is up to the enemy's or the bullet's routine.
template <class TSubRoutine, class THitData>
class HarmlessHit : public TSubRoutine {
    Routine SubRoutine(THitData) const override { co_return; }
};
class OnFollowerHitFollowerRoutine : public HarmlessHit<OnFollowerHitSubRoutine, FollowerHitData> {};
class OnFollowerHitPlayerRoutine : public HarmlessHit<OnFollowerHitSubRoutine, FollowerHitData> {};
class OnPlayerHitEnemyRoutine : public HarmlessHit<OnPlayerHitSubRoutine, PlayerHitData> {};
class OnPlayerHitFollowerRoutine : public HarmlessHit<OnPlayerHitSubRoutine, PlayerHitData> {};
class OnPlayerHitPlayerRoutine : public HarmlessHit<OnPlayerHitSubRoutine, PlayerHitData> {};

}  // namespace Korvane::Runvale
