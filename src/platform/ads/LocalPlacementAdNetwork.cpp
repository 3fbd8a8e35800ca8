/*
 * Plays placeholder overlays in place of placement ads and reports their course to the listener.
 * Show defers its work to the next frame, and both failure and normal closing end in Finish, which
 * frees the single slot.
 */
#include "platform/ads/LocalPlacementAdNetwork.h"

#include "engine/assets/AssetLibrary.h"
#include "platform/AnswerLater.h"
#include "platform/ads/PlaceholderAd.h"

namespace Korvane {

namespace {

/// Each placement is set up as an overlay of its own, which shows whether it pays a reward.
std::string PlaceholderOf(const std::string& placementId) {
    return "overlays/placements/" + placementId;
}

}  // namespace

void LocalPlacementAdNetwork::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    AnswerLater([this] { initialized = true; });
}

bool LocalPlacementAdNetwork::IsReady(const std::string& placementId) const {
    return initialized && reachable && !showing && Assets().FindTemplate(PlaceholderOf(placementId));
}

void LocalPlacementAdNetwork::Show(const std::string& placementId) {
    // Set at once rather than in the deferred answer, so IsReady is already false while the answer
    // is pending.
    showing = true;
    AnswerLater([this, placementId] {
        // Checked again here because reachability may have changed since Show; the listener then
        // gets a finish without a start.
        if (!reachable) return Finish(placementId, AdResult::Failed);
        if (listener) listener->OnPlacementStarted(placementId);
        PlaceholderAd::Show(PlaceholderOf(placementId),
                            [this, placementId](AdResult result) { Finish(placementId, result); });
    });
}

void LocalPlacementAdNetwork::Finish(const std::string& placementId, AdResult result) {
    // Cleared before the listener is told, so it can find a placement ready and show the next ad
    // from its callback.
    showing = false;
    if (listener) listener->OnPlacementFinished(placementId, result);
}

}  // namespace Korvane
