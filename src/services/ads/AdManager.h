#pragma once

#include "framework/objects/MonoSingleton.h"
#include "messages/ServiceMessages.h"

namespace Korvane {

class AdController;

constexpr bool IsRewardType(AdPlayType type) {
    return type != AdPlayType::Interstitial_Play;
}

/// Plays requested ads over the networks in turn, and counts those shown. Whether an ad is due is the asker's concern.
class AdManager : public MonoSingleton<AdManager> {
public:
    static void Describe(Fields<AdManager>& fields);

    /// Of the latest request, which is what the back ends take their network's events for.
    AdPlayType CurrentAdPlayType() const { return currentAdPlayType; }

private:
    void OnStartRoutine() override { adCount = 0; }
    void DoSubscribeEvents() override;

    bool OnRequestAdPlay(const AdPlayRequest& request);
    Ref<AdController> ChooseController(AdPlayType type) const;
    Routine Play(Ref<AdController> controller, AdPlayType type);

    std::vector<Ref<AdController>> AdControllers;
    AdPlayType currentAdPlayType = AdPlayType::Interstitial_Play;
    int adCount = 0;
};

}  // namespace Korvane
