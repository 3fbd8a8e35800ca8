/*
 * Plays ads by placement: the play type picks a placement id, the network says whether it is
 * filled, and the listener callbacks report start and end. No ad object is held and nothing is
 * loaded here.
 */
#include "services/ads/ZentorADController.h"

#include "engine/scene/Services.h"
#include "services/ads/AdManager.h"

namespace Korvane {

void ZentorADController::Describe(Fields<ZentorADController>& fields) {
    fields.Add("gameId", &ZentorADController::gameId)
        .Add("testMode", &ZentorADController::testMode)
        .Add("id_interstitial_play", &ZentorADController::id_interstitial_play)
        .Add("id_reward_stagebonus", &ZentorADController::id_reward_stagebonus);
}

bool ZentorADController::IsReady(AdPlayType type) const {
    return Service<IPlacementAdNetwork>().IsReady(PlacementOf(type));
}

bool ZentorADController::PlayAd(AdPlayType type) {
    if (!IsReady(type)) return false;
    Service<IPlacementAdNetwork>().Show(PlacementOf(type));
    return true;
}

void ZentorADController::Initialize() {
    IPlacementAdNetwork& network = Service<IPlacementAdNetwork>();
    // The listener is in place before the network starts, so no callback can come ahead of it.
    network.SetListener(this);
    network.Initialize(gameId, testMode);
}

void ZentorADController::OnPlacementFinished(const std::string& /*placementId*/, AdResult result) {
    OnAdEnded();
    // The end is reported before the reward. An ad that ends with another result than Finished, or
    // an interstitial, earns none.
    if (result == AdResult::Finished && IsRewardType(CurrentAdPlayType())) OnAdRewarded();
}

const std::string& ZentorADController::PlacementOf(AdPlayType type) const {
    return IsRewardType(type) ? id_reward_stagebonus : id_interstitial_play;
}

}  // namespace Korvane
