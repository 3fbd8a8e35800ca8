#include "framework/utilities/InvokeOnMonoHook.h"

#include "engine/physics/Collider.h"

namespace Korvane {

namespace {

MonoHook MomentOf(const Contact& contact) {
    using enum MonoHook;
    const MonoHook enter = contact.isFlat ? (contact.isTrigger ? TriggerEnter2D : CollisionEnter2D)
                                          : (contact.isTrigger ? TriggerEnter : CollisionEnter);
    // Both enumerations list enter, stay and exit in that order.
    return static_cast<MonoHook>(static_cast<int>(enter) + static_cast<int>(contact.stage));
}

}  // namespace

void InvokeOnMonoHook::Describe(Fields<InvokeOnMonoHook>& fields) {
    using Plain = void (InvokeOnMonoHook::*)();
    fields.Add("hook", &InvokeOnMonoHook::hook).Bind("Invoke", Plain{&InvokeOnMonoHook::Invoke});
}

void InvokeOnMonoHook::OnContact(const Contact& contact) {
    if (IsPhysicsEvent(hook) && MomentOf(contact) == hook) Invoke(contact);
}

}  // namespace Korvane
