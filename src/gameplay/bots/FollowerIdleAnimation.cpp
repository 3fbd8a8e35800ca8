/*
 * Runs the inherited animation step only while an activated player is near, and replaces its
 * effect with a speech bubble that is requested by message. Being disabled asks for the end of the
 * effect at the same `fxPivot`.
 */
#include "gameplay/bots/FollowerIdleAnimation.h"

#include "engine/core/Random.h"
#include "framework/effects/UITimedParticle.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/tiles/Markers.h"
#include "messages/AppMessages.h"
#include "messages/ScreenMessages.h"

namespace Korvane::Runvale {

void FollowerIdleAnimation::Describe(Fields<FollowerIdleAnimation>& fields) {
    fields.Inherit<PlayRandomAnimation>()
        .Add("requiredDistance", &FollowerIdleAnimation::requiredDistance)
        .Add("availableDialogPrefab", &FollowerIdleAnimation::availableDialogPrefab);
}

void FollowerIdleAnimation::OnFrame() {
    const Ref<Player> player = Blackboard::IsInitialized() ? Blackboard::i()->activePlayer : nullptr;
    if (!player || !player->Controller().IsActivated()) return;
    // The limit is inclusive: at the default of 30, a player exactly 30 units away still counts.
    if (Distance(player->Owner().Position(), Owner().Position()) <= requiredDistance) PlayRandomAnimation::OnFrame();
}

void FollowerIdleAnimation::PlayFX() {
    const Ref<DialogPivot> pivot = fxPivot ? fxPivot->Find<DialogPivot>() : nullptr;
    // An empty prefab list, or an `fxPivot` without a `DialogPivot`, sends no request.
    if (pivot && !availableDialogPrefab.empty())
        Broadcast(FollowerDialogStartRequest{Rng().Pick(availableDialogPrefab), pivot});
}

void FollowerIdleAnimation::OnDisable() {
    Broadcast(UITimedParticleEndRequest{fxPivot});
}

}  // namespace Korvane::Runvale
