#include "framework/objects/MonoObject.h"

namespace Korvane {

void MonoObjectBase::SubscribeEvents() {
    UnsubscribeEvents();
    DoSubscribeEvents();
}

void MonoObjectBase::OnCreate() {
    BeforeAwake();
    OnAwakeRoutine();
}

void MonoObjectBase::OnDestroy() {
    BeforeDestroy();
    OnDestroyRoutine();
    AfterDestroy();
}

}  // namespace Korvane
