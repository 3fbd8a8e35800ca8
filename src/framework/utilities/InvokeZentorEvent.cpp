#include "framework/utilities/InvokeZentorEvent.h"

namespace Korvane {

void InvokeZentorEvent::Describe(Fields<InvokeZentorEvent>& fields) {
    fields.Inherit<InvokeOnMonoHook>()
        .Add("generalTask", &InvokeZentorEvent::generalTask)
        .Add("forceGeneralTask", &InvokeZentorEvent::forceGeneralTask)
        .Add("triggerTask", &InvokeZentorEvent::triggerTask)
        .Add("collisionTask", &InvokeZentorEvent::collisionTask)
        .Add("trigger2DTask", &InvokeZentorEvent::trigger2DTask)
        .Add("collision2DTask", &InvokeZentorEvent::collision2DTask);
}

void InvokeZentorEvent::Invoke(const Contact& contact) {
    if (contact.isTrigger) {
        (contact.isFlat ? trigger2DTask : triggerTask).Invoke(Owner(), contact.other);
    } else {
        (contact.isFlat ? collision2DTask : collisionTask).Invoke(Owner(), contact);
    }
    if (forceGeneralTask) Invoke();
}

}  // namespace Korvane
