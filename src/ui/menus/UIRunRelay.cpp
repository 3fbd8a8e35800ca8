/*
 * Passes the start of a game and of each stage on to two events, which Describe makes available to
 * the screen's template.
 */
#include "ui/menus/UIRunRelay.h"

#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

void UIRunRelay::Describe(Fields<UIRunRelay>& fields) {
    fields.Add("onGameStart", &UIRunRelay::onGameStart).Add("onStageStart", &UIRunRelay::onStageStart);
}

void UIRunRelay::DoSubscribeEvents() {
    SubscribeEvent<GameStartData>([this] { onGameStart.Invoke(); });
    SubscribeEvent<StageStartData>([this] { onStageStart.Invoke(); });
}

}  // namespace Korvane::Runvale
