/*
 * Joins the ad controller interface to the placement network's listener, so the object that asks
 * for an ad also receives its start and finish. It keeps only settings, and no state about a
 * running ad.
 */
#pragma once

#include "platform/ads/IPlacementAdNetwork.h"
#include "services/ads/AdController.h"

namespace Korvane {

/// The back end over the network that keeps its placements filled by itself.
class ZentorADController : public AdController, public IPlacementListener {
public:
    static void Describe(Fields<ZentorADController>& fields);

    bool IsReady(AdPlayType type) const override;
    bool PlayAd(AdPlayType type) override;

private:
    void Initialize() override;
    void OnPlacementStarted(const std::string& /*placementId*/) override { OnAdStarted(); }
    void OnPlacementFinished(const std::string& placementId, AdResult result) override;

    // Reward types share one placement; Interstitial_Play alone has the other.
    const std::string& PlacementOf(AdPlayType type) const;

    std::string gameId;
    bool testMode = true;
    std::string id_interstitial_play = "interstitial_play";
    std::string id_reward_stagebonus = "reward_stagebonus";
};

}  // namespace Korvane
