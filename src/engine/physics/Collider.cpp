/*
 * Describes boxes to the physics and reports whatever may alter them. Enabling, disabling, moving
 * or reshaping a collider merely marks it; `Physics` reads bounds and body later, so many changes
 * between two refreshes cost one update.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Services.h"

namespace Korvane {

void Body::RefreshColliders() {
    // Contacts depend on whether a live body is above, so switching one must mark the colliders
    // below.
    for (const Ref<Collider>& collider : Owner().FindAllInChildren<Collider>()) collider->OnPoseChanged();
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::center).Add("size", &Collider::size).Add("isTrigger", &Collider::isTrigger);
}

Bounds Collider::WorldBounds() const {
    // A negative size would otherwise swap `min` and `max`.
    const Vec3 half = glm::abs(size) * 0.5f;
    Bounds bounds = Bounds{center - half, center + half}.Transformed(Owner().Matrix());
    if (flat) {
        // One depth for all flat boxes leaves x and y to decide whether they overlap.
        bounds.min.z = 0;
        bounds.max.z = 1;
    }
    return bounds;
}

void Collider::SetShape(Vec3 localCenter, Vec3 localSize) {
    center = localCenter;
    size = localSize;
    OnPoseChanged();
}

Ref<Body> Collider::AttachedBody() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent().Get()) {
        for (const auto& component : object->Components()) {
            if (component->Type() == &TypeOf<Body>() && component->IsLive()) return static_cast<Body&>(*component);
        }
    }
    return {};
}

SceneObject& Collider::BodyObject() const {
    const Ref<Body> body = AttachedBody();
    return body ? body->Owner() : Owner();
}

void Collider::OnEnable() {
    WorldState<Physics>().MarkChanged(*this);
}

void Collider::OnDisable() {
    WorldState<Physics>().MarkChanged(*this);
}

void Collider::OnDestroy() {
    WorldState<Physics>().Forget(*this);
}

void Collider::OnPoseChanged() {
    // One that is not live is marked by `OnEnable` when it comes back.
    if (IsLive()) WorldState<Physics>().MarkChanged(*this);
}

}  // namespace Korvane
