#pragma once

#include "engine/audio/AudioManager.h"
#include "gameplay/track/PatternContent.h"
#include "messages/SessionMessages.h"
#include "messages/TrackMessages.h"

namespace Korvane {
class Animator;
class AnimatorStateData;
}  // namespace Korvane

namespace Korvane::Runvale {

/// Warns when any turret of the pattern that it lies in is about to fire. Firing does not end the notice: a stopper in
/// that pattern does, or the end of the stage or the run.
class TurretNotifier : public Component {
protected:
    virtual void PlayNotice() = 0;
    virtual void StopNotice() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool OnRequestNotification(const TurretNotificationRequest& request);
    bool OnRequestUnnotification(const TurretUnnotificationRequest& request);
    bool OnStageClear(const StageClearData& data);

    Subscriptions subscriptions{*this};
};

/// Warns with an animation, and with a sound that fades in and out. A player who comes within earshot while the
/// notice is on hears the sound from then on.
class TrainNotifier : public TurretNotifier {
public:
    static void Describe(Fields<TrainNotifier>& fields);

private:
    void PlayNotice() override;
    void StopNotice() override;
    void OnFrame() override;
    void SoundIfInEarshot();

    Ref<Animator> animator;
    const AnimatorStateData* idleState = nullptr;
    const AnimatorStateData* noticeState = nullptr;
    const SoundAsset* onNotifySound = nullptr;
    float onNotifySoundFadeDuration = 0.5f;
    std::optional<float> hearingDistance;
    SoundHandle soundResult;
    bool noticing = false;
};

/// Ends the notices of the pattern that it lies in when anything touches it, and when it is disabled.
class TurretNotifyStopper : public PatternProp {
    void OnContact(const Contact& contact) override;
    void OnDisableRoutine() override { Unnotify(); }
    void Unnotify();
};

class TrainNotifyStopper : public TurretNotifyStopper {};

}  // namespace Korvane::Runvale
