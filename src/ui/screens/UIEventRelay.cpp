/*
 * Passes four messages of the game on to events that a template can fill under the names given in
 * `Describe`. The subscriptions are made on waking, and each handler invokes its event without the
 * message's data, so listeners learn only that something happened.
 */
#include "ui/screens/UIEventRelay.h"

#include "messages/ServiceMessages.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

void UIEventRelay::Describe(Fields<UIEventRelay>& fields) {
    fields.Add("onGameStart", &UIEventRelay::onGameStart)
        .Add("onStageStart", &UIEventRelay::onStageStart)
        .Add("onLoginFailure", &UIEventRelay::onLoginFailure)
        .Add("onCloudLoad", &UIEventRelay::onCloudLoad);
}

void UIEventRelay::DoSubscribeEvents() {
    SubscribeEvent<GameStartData>([this] { onGameStart.Invoke(); });
    SubscribeEvent<StageStartData>([this] { onStageStart.Invoke(); });
    SubscribeEvent<LoginFailureData>([this] { onLoginFailure.Invoke(); });
    SubscribeEvent<CloudLoadData>([this] { onCloudLoad.Invoke(); });
}

}  // namespace Korvane::Runvale
