/*
 * Loads ads by unit id ahead of time and shows them on request, passing the network's events on as
 * started, rewarded and ended. A filled ad pointer means that kind is loading or loaded, so a
 * further preload of it does nothing until a close or a failed load clears the pointer. The close
 * handler learns the kind of ad from the current play type, as the event itself carries none.
 */
#include "services/ads/AdmobController.h"

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "services/ads/AdManager.h"

namespace Korvane {

void AdmobController::Describe(Fields<AdmobController>& fields) {
    fields.Add("appId", &AdmobController::appId)
        .Add("rewardBasedAdUnitId", &AdmobController::rewardBasedAdUnitId)
        .Add("interstitialAdUnitId", &AdmobController::interstitialAdUnitId)
        .Add("testRewardBasedAdUnitId", &AdmobController::testRewardBasedAdUnitId)
        .Add("testInterstitialBasedAdUnitId", &AdmobController::testInterstitialBasedAdUnitId)
        .Add("testMode", &AdmobController::testMode)
        .Add("minPreloadAdInterval", &AdmobController::minPreloadAdInterval);
}

bool AdmobController::IsReady(AdPlayType type) const {
    const std::shared_ptr<IAd>& ad = IsRewardType(type) ? rewardBasedVideoAd : interstitialAd;
    return ad && ad->IsLoaded();
}

bool AdmobController::PlayAd(AdPlayType type) {
    if (!IsReady(type)) {
        // Both kinds share one preload time. After a preload at 100 s with the default interval of
        // 5, a failed play at 103 s just returns false, while one at 105 s may load again.
        if (Time().realNow >= lastPreloadTime + minPreloadAdInterval) PreloadAd(type);
        return false;
    }
    if (IsRewardType(type)) {
        rewardBasedVideoAd->Show();
    } else {
        interstitialAd->Show();
        // Interstitials have no started event hooked up, so the start is reported here. A rewarded
        // ad reports its own through the events set in Initialize.
        OnAdStarted();
    }
    return true;
}

void AdmobController::Initialize() {
    IUnitAdNetwork& network = Service<IUnitAdNetwork>();
    network.Initialize(appId);
    network.RewardedVideo()->events = {
        .started = WhileAlive([this] { OnAdStarted(); }),
        .rewarded = WhileAlive([this] { OnAdRewarded(); }),
        .closed = WhileAlive([this] { OnAdClosed(); }),
        .failedToLoad = WhileAlive([this](const std::string& message) {
            Log::Warning("Reward ad failed to load: {}", message);
            // While the pointer is held, LoadRewardedVideo returns at once, so it must be cleared
            // before a later preload can try again.
            rewardBasedVideoAd.reset();
        }),
    };
    PreloadAd(AdPlayType::Interstitial_Play);
    PreloadAd(AdPlayType::Reward_StageBonus);
}

const std::string& AdmobController::CurrentInterstitialAdUnitId() const {
    return testMode ? testInterstitialBasedAdUnitId : interstitialAdUnitId;
}

const std::string& AdmobController::CurrentRewardBasedAdUnitId() const {
    return testMode ? testRewardBasedAdUnitId : rewardBasedAdUnitId;
}

void AdmobController::PreloadAd(AdPlayType type) {
    IsRewardType(type) ? LoadRewardedVideo() : LoadInterstitial();
    lastPreloadTime = Time().realNow;
}

void AdmobController::LoadInterstitial() {
    if (interstitialAd) return;
    interstitialAd = Service<IUnitAdNetwork>().CreateInterstitial();
    interstitialAd->Load(CurrentInterstitialAdUnitId());
    interstitialAd->events.closed = WhileAlive([this] { OnAdClosed(); });
    interstitialAd->events.failedToLoad = WhileAlive([this](const std::string& message) {
        Log::Warning("Interstitial ad failed to load: {}", message);
        interstitialAd.reset();
    });
}

void AdmobController::LoadRewardedVideo() {
    if (rewardBasedVideoAd) return;
    rewardBasedVideoAd = Service<IUnitAdNetwork>().RewardedVideo();
    rewardBasedVideoAd->Load(CurrentRewardBasedAdUnitId());
}

void AdmobController::OnAdClosed() {
    (IsRewardType(CurrentAdPlayType()) ? rewardBasedVideoAd : interstitialAd).reset();
    OnAdEnded();
    // Works only after the reset above, since a held ad would make the preload return early.
    PreloadAd(CurrentAdPlayType());
}

}  // namespace Korvane
