#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "platform/ads/AdResult.h"

namespace Korvane {

/// Called on the main thread, in a later frame than the call that led to it.
class IPlacementListener {
public:
    virtual ~IPlacementListener() = default;

    virtual void OnPlacementStarted(const std::string& placementId) = 0;
    virtual void OnPlacementFinished(const std::string& placementId, AdResult result) = 0;
};

/// An ad network that keeps its named placements filled by itself.
class IPlacementAdNetwork {
public:
    virtual ~IPlacementAdNetwork() = default;

    virtual void SetListener(Ref<IPlacementListener> listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace Korvane
