#pragma once

#include <limits>

#include "platform/ads/IUnitAdNetwork.h"
#include "services/ads/AdController.h"

namespace Korvane {

/// The back end over the network that loads by unit id. It keeps one ad of each kind loaded ahead.
class AdmobController : public AdController {
public:
    static void Describe(Fields<AdmobController>& fields);

    bool IsReady(AdPlayType type) const override;
    bool PlayAd(AdPlayType type) override;

private:
    void Initialize() override;

    const std::string& CurrentInterstitialAdUnitId() const;
    const std::string& CurrentRewardBasedAdUnitId() const;

    void PreloadAd(AdPlayType type);
    void LoadInterstitial();
    void LoadRewardedVideo();
    void OnAdClosed();

    std::string appId;
    std::string rewardBasedAdUnitId;
    std::string interstitialAdUnitId;
    std::string testRewardBasedAdUnitId = "test-rewarded";
    std::string testInterstitialBasedAdUnitId = "test-interstitial";
    bool testMode = true;
    float minPreloadAdInterval = 5;  ///< Real seconds from one preload until a failed play may start another.

    // Held from the start of a load until the ad has been shown or has failed to load.
    std::shared_ptr<IAd> interstitialAd;
    std::shared_ptr<IAd> rewardBasedVideoAd;
    double lastPreloadTime = std::numeric_limits<double>::lowest();
};

}  // namespace Korvane
