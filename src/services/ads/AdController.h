#pragma once

#include "framework/objects/MonoInstance.h"
#include "messages/ServiceMessages.h"

namespace Korvane {

/// One ad network, whose events it turns into records.
class AdController : public MonoInstance<AdController> {
public:
    virtual bool IsReady(AdPlayType type) const = 0;
    /// True when the ad is shown.
    virtual bool PlayAd(AdPlayType type) = 0;

protected:
    static AdPlayType CurrentAdPlayType();

    void OnAdStarted() const { Broadcast(AdPlayStartData{}); }
    void OnAdEnded() const { Broadcast(AdPlayEndData{}); }
    void OnAdRewarded() { StartRoutine(OnAdReward()); }

private:
    void OnStartRoutine() override { Initialize(); }
    virtual void Initialize() = 0;

    Routine OnAdReward();
};

}  // namespace Korvane
