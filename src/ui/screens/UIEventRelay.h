#pragma once

#include "engine/assets/Event.h"
#include "framework/objects/MonoObject.h"

namespace Korvane::Runvale {

/// Lets a screen's template react to what happens in the game.
class UIEventRelay : public MonoObject<UIEventRelay> {
public:
    static void Describe(Fields<UIEventRelay>& fields);

private:
    void OnAwakeRoutine() override { SubscribeEvents(); }
    void DoSubscribeEvents() override;

    Event<> onGameStart;
    Event<> onStageStart;  ///< The first stage included.
    Event<> onLoginFailure;
    Event<> onCloudLoad;
};

}  // namespace Korvane::Runvale
