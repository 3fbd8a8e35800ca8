#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Korvane {
namespace {

/// How `rotation` looks in the mirror that the signs of `scale` describe. Applying it twice gives `rotation` back.
Quat Mirrored(Quat rotation, Vec3 scale) {
    const float x = scale.x < 0 ? -1 : 1, y = scale.y < 0 ? -1 : 1, z = scale.z < 0 ? -1 : 1;
    return {rotation.w, rotation.x * y * z, rotation.y * x * z, rotation.z * x * y};
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) InvalidatePose();
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * Mirrored(localRotation, parent->Scale()) : localRotation;
}

Vec3 SceneObject::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    if (parent) value = Mirrored(glm::conjugate(parent->Rotation()) * value, parent->Scale());
    SetLocalRotation(glm::normalize(value));
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Subtracting first keeps the result exact far from the origin, where an endless track soon is.
    const glm::mat3 axes(Matrix());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

// Everything below a stale object is stale already, so moving one object many times costs one walk.
void SceneObject::InvalidatePose() {
    if (std::exchange(poseStale, true)) return;
    for (const auto& component : components) component->OnPoseChanged();
    for (const auto& child : children) child->InvalidatePose();
}

void SceneObject::RefreshPose() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    matrix = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                  Vec4(localPosition, 1));
    if (parent) matrix = parent->Matrix() * matrix;
    poseStale = false;
}

}  // namespace Korvane
