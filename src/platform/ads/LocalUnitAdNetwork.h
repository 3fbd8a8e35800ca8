#pragma once

#include "platform/ads/IUnitAdNetwork.h"

namespace Korvane {

/// Loads every ad within a frame and shows a placeholder for it.
class LocalUnitAdNetwork final : public IUnitAdNetwork {
public:
    void Initialize(const std::string& /*appId*/) override { initialized = true; }
    std::shared_ptr<IAd> RewardedVideo() override;
    std::shared_ptr<IAd> CreateInterstitial() override;

    /// While unreachable, every load fails.
    void SetReachable(bool value) { reachable = value; }
    int LoadCount() const { return loadCount; }

private:
    class Ad;

    bool initialized = false;
    bool reachable = true;
    int loadCount = 0;
    std::shared_ptr<IAd> rewardedVideo;
};

}  // namespace Korvane
