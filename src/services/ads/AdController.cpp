/*
 * Reports a reward one frame after `OnAdRewarded`, with the play type that `AdManager` holds once
 * that frame has passed.
 */
#include "services/ads/AdController.h"

#include "services/ads/AdManager.h"

namespace Korvane {

AdPlayType AdController::CurrentAdPlayType() {
    return AdManager::i()->CurrentAdPlayType();
}

Routine AdController::OnAdReward() {
    co_await NextFrame();
    Broadcast(AdPlayData{CurrentAdPlayType()});
}

}  // namespace Korvane
