/*
 * Alternates between a pause of random length and a random state with a random effect. The next
 * pause is drawn as soon as an animation starts, but its clock stands still until that animation
 * is nearly over. The bound methods can also be called from outside, and none of them changes
 * `isPlaying`.
 */
#include "framework/animation/PlayRandomAnimation.h"

#include "engine/core/Random.h"
#include "framework/animation/AnimatorStateData.h"
#include "framework/effects/FXPlayData.h"

namespace Korvane {

namespace {

/// The share of an animation after which the next pause begins.
constexpr float AsGoodAsOver = 0.9f;

}  // namespace

void PlayRandomAnimation::Describe(Fields<PlayRandomAnimation>& fields) {
    fields.Add("availableStates", &PlayRandomAnimation::availableStates)
        .Add("availableFXs", &PlayRandomAnimation::availableFXs)
        .Add("fxPivot", &PlayRandomAnimation::fxPivot)
        .Add("intervalMin", &PlayRandomAnimation::intervalMin)
        .Add("intervalMax", &PlayRandomAnimation::intervalMax)
        .Add("animator", &PlayRandomAnimation::animator)
        .Bind("ResetTimer", &PlayRandomAnimation::ResetTimer)
        .Bind("PlayAnimation", &PlayRandomAnimation::PlayAnimation)
        .Bind("PlayFX", &PlayRandomAnimation::PlayFX);
}

void PlayRandomAnimation::OnFrame() {
    if (isPlaying) {
        // `GetAnimator` comes first, as it fills the `animator` that is read next. Without one,
        // the pause begins on the next frame, so effects still play.
        isPlaying = GetAnimator() && animator->NormalizedTime() < AsGoodAsOver;
    } else if (duration > delta) {
        delta += Time().delta;
    } else {
        PlayAnimation();
        PlayFX();
        ResetTimer();
        isPlaying = true;
    }
}

void PlayRandomAnimation::ResetTimer() {
    duration = Rng().Range(intervalMin, intervalMax);
    delta = 0;
}

void PlayRandomAnimation::PlayAnimation() {
    if (GetAnimator() && !availableStates.empty()) Rng().Pick(availableStates)->ApplyTo(*animator);
}

void PlayRandomAnimation::PlayFX() {
    if (availableFXs.empty()) return;
    Rng().Pick(availableFXs)->Play(fxPivot ? fxPivot->Position() : Owner().Position(), NoRotation);
}

Ref<Animator> PlayRandomAnimation::GetAnimator() {
    // Looked up when first needed and then kept; while none is found, each call searches again.
    if (!animator) animator = Owner().Find<Animator>();
    return animator;
}

}  // namespace Korvane
