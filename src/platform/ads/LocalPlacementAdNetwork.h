#pragma once

#include "platform/ads/IPlacementAdNetwork.h"

namespace Korvane {

/// Has a placeholder for each placement that it knows, one at a time.
class LocalPlacementAdNetwork final : public IPlacementAdNetwork {
public:
    void SetListener(Ref<IPlacementListener> value) override { listener = value; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;

    /// While unreachable, no placement is ready, and one that was about to show fails.
    void SetReachable(bool value) { reachable = value; }

private:
    void Finish(const std::string& placementId, AdResult result);

    Ref<IPlacementListener> listener;
    bool initialized = false;
    bool reachable = true;
    bool showing = false;
};

}  // namespace Korvane
