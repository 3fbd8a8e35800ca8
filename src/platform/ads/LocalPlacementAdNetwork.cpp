#include "platform/ads/LocalPlacementAdNetwork.h"

#include "platform/AnswerLater.h"
#include "platform/ads/PlaceholderAd.h"

namespace Korvane {

namespace {

constexpr std::string_view PlaceholderId = "overlays/placement_ad";

}  // namespace

void LocalPlacementAdNetwork::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    AnswerLater([this] { initialized = true; });
}

bool LocalPlacementAdNetwork::IsReady(const std::string& /*placementId*/) const {
    return initialized && reachable && !showing;
}

void LocalPlacementAdNetwork::Show(const std::string& placementId) {
    showing = true;
    AnswerLater([this, placementId] {
        if (!reachable) return Finish(placementId, AdResult::Failed);
        if (listener) listener->OnPlacementStarted(placementId);
        PlaceholderAd::Show(PlaceholderId, [this, placementId](AdResult result) { Finish(placementId, result); });
    });
}

void LocalPlacementAdNetwork::Finish(const std::string& placementId, AdResult result) {
    showing = false;
    if (listener) listener->OnPlacementFinished(placementId, result);
}

}  // namespace Korvane
