#pragma once

#include "engine/assets/Event.h"
#include "framework/objects/MonoObject.h"

namespace Korvane::Runvale {

/// Lets a screen's template react to the course of a run.
class UIRunRelay : public MonoObject<UIRunRelay> {
public:
    static void Describe(Fields<UIRunRelay>& fields);

private:
    void OnAwakeRoutine() override { SubscribeEvents(); }
    void DoSubscribeEvents() override;

    Event<> onGameStart;
    Event<> onStageStart;  ///< The first stage included.
};

}  // namespace Korvane::Runvale
