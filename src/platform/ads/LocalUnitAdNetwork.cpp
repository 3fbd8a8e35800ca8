/*
 * Stands in for an ad network with separately loaded ads, using placeholder overlays. An ad goes
 * from Load to Show to End, and each step reports through its events. The network's state decides
 * whether a load succeeds.
 */
#include "platform/ads/LocalUnitAdNetwork.h"

#include "platform/AnswerLater.h"
#include "platform/ads/PlaceholderAd.h"

namespace Korvane {

namespace {

enum class AdKind { Interstitial, Rewarded };

std::string_view PlaceholderOf(AdKind kind) {
    return kind == AdKind::Rewarded ? "overlays/unit_reward_ad" : "overlays/unit_ad";
}

}  // namespace

/// Whatever is pending keeps the ad alive, so its holder may drop it at any time.
class LocalUnitAdNetwork::Ad final : public IAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(LocalUnitAdNetwork& owner, AdKind adKind) : network(owner), kind(adKind) {}

    void Load(const std::string& /*unitId*/) override {
        // Counts every attempt, including those that fail.
        ++network.loadCount;
        AnswerLater([self = shared_from_this()] {
            // Judged when the answer runs, not when Load is called; a failed load also clears an
            // ad that was loaded before.
            self->loaded = self->network.initialized && self->network.reachable;
            if (!self->loaded) self->events.failedToLoad("the network cannot be reached");
        });
    }

    bool IsLoaded() const override { return loaded; }

    void Show() override {
        // Takes the loaded flag and clears it in one step, so a second Show without a new Load
        // does nothing.
        if (!std::exchange(loaded, false)) return;
        AnswerLater([self = shared_from_this()] {
            self->events.started();
            PlaceholderAd::Show(PlaceholderOf(self->kind), [self](AdResult result) { self->End(result); });
        });
    }

private:
    void End(AdResult result) {
        // A skipped or failed rewarded ad only closes, and an interstitial never pays, even when
        // finished.
        if (kind == AdKind::Rewarded && result == AdResult::Finished) events.rewarded();
        events.closed();
    }

    LocalUnitAdNetwork& network;
    AdKind kind;
    bool loaded = false;
};

std::shared_ptr<IAd> LocalUnitAdNetwork::RewardedVideo() {
    // Created on first use and then shared, so all callers use the same events and loaded state.
    if (!rewardedVideo) rewardedVideo = std::make_shared<Ad>(*this, AdKind::Rewarded);
    return rewardedVideo;
}

std::shared_ptr<IAd> LocalUnitAdNetwork::CreateInterstitial() {
    return std::make_shared<Ad>(*this, AdKind::Interstitial);
}

}  // namespace Korvane
