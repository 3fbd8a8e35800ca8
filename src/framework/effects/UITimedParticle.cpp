#include "framework/effects/UITimedParticle.h"

#include "engine/graphics/Camera.h"
#include "messages/AppMessages.h"

namespace Korvane {

void UITimedParticle::Describe(Fields<UITimedParticle>& fields) {
    fields.Inherit<TimedParticleBase>()
        .Bind("SetPivot", &UITimedParticle::SetPivot)
        .Bind("Dispose", &UITimedParticle::Dispose);
}

void UITimedParticle::SetPivot(Ref<SceneObject> value) {
    pivot = value;
    hasPivot = static_cast<bool>(pivot);
}

bool UITimedParticle::OnEndRequest(const UITimedParticleEndRequest& request) {
    if (!hasPivot || request.pivot != pivot) return false;
    Dispose();
    return true;
}

void UITimedParticle::ListenForEnd() {
    subscriptions.Add(&UITimedParticle::OnEndRequest);
}

void UITimedParticle::OnFrame() {
    if (!Age()) Dispose();
}

void UITimedParticle::OnAfterFrame() {
    if (!hasPivot) return;
    if (!pivot || !pivot->IsActive()) return Dispose();
    if (const Ref<Camera> camera = Camera::Main()) {
        Owner().SetPosition({Vec2(camera->WorldToScreen(pivot->Position())), 0});
    }
}

}  // namespace Korvane
