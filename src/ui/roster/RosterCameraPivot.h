#pragma once

#include "framework/objects/MonoObject.h"
#include "messages/ScreenMessages.h"

namespace Korvane::Runvale {

/// Carries the roster's camera along the row, to wherever the pager has been dragged.
class RosterCameraPivot : public MonoObject<RosterCameraPivot> {
    void OnAwakeRoutine() override { SubscribeEvents(); }
    void OnDestroyRoutine() override { UnsubscribeEvents(); }
    void DoSubscribeEvents() override {
        SubscribeEvent([this](const RosterCameraPositionData& data) { Owner().SetLocalPosition({data.posX, 0, 0}); });
    }
};

}  // namespace Korvane::Runvale
