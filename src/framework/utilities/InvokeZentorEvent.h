#pragma once

#include "framework/utilities/InvokeOnMonoHook.h"
#include "framework/utilities/ZentorActionAssets.h"

namespace Korvane {

/// Runs an event list at a moment of its life: the general one, or the one for the kind of contact.
class InvokeZentorEvent : public InvokeOnMonoHook {
public:
    static void Describe(Fields<InvokeZentorEvent>& fields);

    void Invoke() override { generalTask.Invoke(); }
    void Invoke(const Contact& contact) override;

private:
    Event<> generalTask;
    bool forceGeneralTask = false;  ///< The general list follows a contact's own.
    ZentorTriggerEvent triggerTask;
    ZentorCollisionEvent collisionTask;
    ZentorTrigger2DEvent trigger2DTask;
    ZentorCollision2DEvent collision2DTask;
};

}  // namespace Korvane
