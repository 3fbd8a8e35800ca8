#pragma once

#include "framework/objects/MonoObject.h"
#include "messages/ScreenMessages.h"

namespace Korvane::Runvale {

class PlayerData;

/// One place in the roster's row. Its character is large while in focus, and a silhouette while locked.
class RosterCharacter : public MonoObject<RosterCharacter> {
public:
    static void Describe(Fields<RosterCharacter>& fields);

    void Initialize(const PlayerData& row);

private:
    void OnAwakeRoutine() override { SubscribeEvents(); }
    void OnDestroyRoutine() override { UnsubscribeEvents(); }
    void DoSubscribeEvents() override;

    void OnRosterRefresh(const RosterRefreshRequest& request);
    Vec3 ScaleFor(int focusedIndex) const;

    Ref<SceneObject> modelPivot;

    const PlayerData* data = nullptr;
    Task scaling;
};

}  // namespace Korvane::Runvale
