/*
 * Turns the requests that turrets broadcast for a pattern into warnings on the notifiers in that
 * same pattern. TurretNotifier filters the messages and leaves the effect to PlayNotice and
 * StopNotice, which TrainNotifier carries out with animator states and a fading sound. Its
 * `noticing` flag and sound handle link those two calls with the per-frame earshot test.
 * TurretNotifyStopper sends the request that ends the warnings of its pattern.
 */
#include "gameplay/hazards/TurretNotifier.h"

#include "engine/physics/Collider.h"
#include "framework/animation/AnimatorStateData.h"
#include "framework/effects/SoundAsset.h"
#include "gameplay/hazards/Earshot.h"
#include "gameplay/track/Pattern.h"

namespace Korvane::Runvale {

void TurretNotifier::OnEnable() {
    subscriptions.Add(&TurretNotifier::OnStageClear);
    subscriptions.Add<GameOverData>(&TurretNotifier::StopNotice);
    subscriptions.Add(&TurretNotifier::OnRequestUnnotification);
    subscriptions.Add(&TurretNotifier::OnRequestNotification);
}

void TurretNotifier::OnDisable() {
    subscriptions.Clear();
    // With the subscriptions gone no message could end a running notice, so it ends here.
    StopNotice();
}

bool TurretNotifier::OnRequestNotification(const TurretNotificationRequest& request) {
    const Ref<Pattern> pattern = Owner().FindInParents<Pattern>();
    if (!pattern || pattern != request.pattern) return false;
    PlayNotice();
    return true;
}

bool TurretNotifier::OnRequestUnnotification(const TurretUnnotificationRequest& request) {
    const Ref<Pattern> pattern = Owner().FindInParents<Pattern>();
    // Looser than the test for starting: a notifier outside any pattern never starts on a request,
    // yet every unnotification stops it.
    if (pattern && pattern != request.pattern) return false;
    StopNotice();
    return true;
}

bool TurretNotifier::OnStageClear(const StageClearData& data) {
    const Ref<Pattern> pattern = Owner().FindInParents<Pattern>();
    // For a cleared stage 3, a notifier in stage 2 keeps its notice, while one in stage 3 or 4, or
    // in no pattern, ends it.
    if (pattern && pattern->StageIndex() < data.stageIndex) return false;
    StopNotice();
    return true;
}

void TrainNotifier::Describe(Fields<TrainNotifier>& fields) {
    fields.Add("animator", &TrainNotifier::animator)
        .Add("idleState", &TrainNotifier::idleState)
        .Add("noticeState", &TrainNotifier::noticeState)
        .Add("onNotifySound", &TrainNotifier::onNotifySound)
        .Add("onNotifySoundFadeDuration", &TrainNotifier::onNotifySoundFadeDuration)
        .Add("hearingDistance", &TrainNotifier::hearingDistance);
}

void TrainNotifier::PlayNotice() {
    // Without an animator or a notice state there is no notice at all, not even its sound.
    if (!animator || !noticeState) return;
    noticeState->ApplyTo(*animator);
    noticing = true;
    // A sound that has ended may ring again for the next notice.
    if (!soundResult.IsPlaying()) soundResult = {};
    SoundIfInEarshot();
}

void TrainNotifier::StopNotice() {
    noticing = false;
    // This also runs from OnDisable, so the animator must prove live before it is given the idle
    // state.
    if (animator && animator->IsLive() && idleState) idleState->ApplyTo(*animator);
    // Emptying the handle as the fade begins lets the next notice start a sound of its own while
    // the old one is still fading.
    std::exchange(soundResult, {}).FadeOut(onNotifySoundFadeDuration);
}

void TrainNotifier::OnFrame() {
    if (noticing && !soundResult) SoundIfInEarshot();
}

void TrainNotifier::SoundIfInEarshot() {
    // A second turret's notice must not start a sound over the first, which nothing could stop any more.
    if (!onNotifySound || soundResult || !IsInEarshot(Owner(), hearingDistance)) return;
    soundResult = onNotifySound->GetPlayResult(0);
    soundResult.FadeTo(1, onNotifySoundFadeDuration);
}

void TurretNotifyStopper::OnContact(const Contact& contact) {
    if (contact.stage == Contact::Stage::Enter) Unnotify();
}

void TurretNotifyStopper::Unnotify() {
    if (const Ref<Pattern> pattern = Owner().FindInParents<Pattern>()) Broadcast(TurretUnnotificationRequest{pattern});
}

}  // namespace Korvane::Runvale
