/*
 * Answers a request for an ad by picking a controller in rotation and playing it one frame later.
 * An ad that was shown raises one of two daily counts in `Memory`. `currentAdPlayType` is noted
 * before the routine starts, because `AdController` asks for it when it reports a reward.
 */
#include "services/ads/AdManager.h"

#include "engine/text/Localization.h"
#include "gameplay/account/Memory.h"
#include "messages/ScreenMessages.h"
#include "services/ads/AdController.h"

namespace Korvane {

namespace {

constexpr std::string_view NotReadyPhrase = "Log_AdNotReady";

void CountShownAd(AdPlayType type) {
    Runvale::Memory& memory = *Runvale::Memory::i();
    if (IsRewardType(type)) {
        memory.SetTodayRewardAdPlayCount(memory.TodayRewardAdPlayCount() + 1);
    } else {
        memory.SetTodayInstitialAdPlayCount(memory.TodayInstitialAdPlayCount() + 1);
    }
}

}  // namespace

void AdManager::Describe(Fields<AdManager>& fields) {
    fields.Add("AdControllers", &AdManager::AdControllers);
}

void AdManager::DoSubscribeEvents() {
    SubscribeEvent(&AdManager::OnRequestAdPlay);
}

bool AdManager::OnRequestAdPlay(const AdPlayRequest& request) {
    if (AdControllers.empty()) return false;
    currentAdPlayType = request.adPlayType;
    // The controller is chosen before the count rises, so the turn moves on by one with each
    // accepted request. The returned true means that the request was taken, not that an ad was
    // shown.
    StartRoutine(Play(ChooseController(request.adPlayType), request.adPlayType));
    ++adCount;
    return true;
}

Ref<AdController> AdManager::ChooseController(AdPlayType type) const {
    const auto isReady = [type](Ref<AdController> controller) { return controller->IsReady(type); };
    // With two controllers, counts 0, 1 and 2 pick the first, the second and the first again. An
    // empty list would divide by zero, which the caller rules out.
    const Ref<AdController> inTurn = AdControllers[adCount % AdControllers.size()];
    if (isReady(inTurn)) return inTurn;
    const auto standIn = std::ranges::find_if(AdControllers, isReady);
    // When none is ready, the one in turn is still used, and `Play` acts on what its `PlayAd`
    // returns.
    return standIn == AdControllers.end() ? inTurn : *standIn;
}

Routine AdManager::Play(Ref<AdController> controller, AdPlayType type) {
    co_await NextFrame();
    // Only an ad that was shown is counted. One that fails gets a message if it was to give a
    // reward and ends silently otherwise.
    if (controller->PlayAd(type)) {
        CountShownAd(type);
    } else if (IsRewardType(type)) {
        Broadcast(Runvale::MessageBarOpenRequest{Translate(NotReadyPhrase)});
        // No end record will come to take down the blocker that was put up for the ad.
        Broadcast(ButtonBlockerCloseRequest{});
    }
}

}  // namespace Korvane
