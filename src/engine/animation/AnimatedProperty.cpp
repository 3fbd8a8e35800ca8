/*
 * Finds one property of a figure by its address and reads and writes it as a `Vec4`, whatever its
 * own type. The constructor looks up the object, and the component and field if one is named, then
 * records the present value as the rest. `Set` works relative to that rest for positions,
 * rotations, scales and field offsets, and absolutely for the other kinds. A failed lookup leaves
 * `object` empty, which turns `Set` into a no-op.
 */
#include "engine/animation/AnimatedProperty.h"

namespace Korvane {

namespace {

/// A bare name finds a part at any depth, so that one graph fits figures that are put together differently.
Ref<SceneObject> FindPart(const SceneObject& figure, const std::string& path) {
    if (path.empty()) return figure;
    if (const Ref<SceneObject> part = figure.FindPath(path)) return part;
    // The whole path is tried again from each child, depth first, so `Arm/Hand` is also found
    // below `Body`. Of several matches the first in child order wins.
    for (int index = 0; index < figure.ChildCount(); ++index) {
        if (const Ref<SceneObject> part = FindPart(figure.Child(index), path)) return part;
    }
    return {};
}

Vec4 Pack(float value) {
    return Vec4(value);
}
Vec4 Pack(bool value) {
    return Vec4(value ? 1 : 0);
}
Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Pack(Vec3 value) {
    return {value, 0};
}
Vec4 Pack(Vec4 value) {
    return value;
}
Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, bool>) {
        // A blended switch flips halfway: 0.4 is false and 0.5 is true.
        return value.x >= 0.5f;
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return T(value);
    }
}

/// Hands `use` the field's value under its own type. False when that type cannot be animated.
template <class Use>
bool WithValue(const Field& field, Object& holder, Use use) {
    // The comma makes any use count as a success, so the chain below stops at the first type that
    // fits.
    const auto attempt = [&]<class T>(T* value) { return value && (use(*value), true); };
    return attempt(field.As<float>(holder)) || attempt(field.As<Vec2>(holder)) || attempt(field.As<Color>(holder)) ||
           attempt(field.As<Vec3>(holder)) || attempt(field.As<Vec4>(holder)) || attempt(field.As<bool>(holder));
}

}  // namespace

AnimatedProperty::AnimatedProperty(const PropertyAddress& address, SceneObject& figure)
    : kind(address.kind), object(FindPart(figure, address.path)) {
    if (object && !address.field.empty()) FindField(address);
    if (!object) return;
    rest = CurrentValue();
    restRotation = object->LocalRotation();
}

void AnimatedProperty::FindField(const PropertyAddress& address) {
    for (const auto& candidate : object->Components()) {
        const TypeInfo& type = *candidate->Type();
        if (!address.component.empty() && type.name != address.component) continue;
        for (const auto& described : type.fields) {
            if (described->name != address.field) continue;
            // `Enabled` goes through the component's own switch, so its field need only exist by
            // name. For the others the empty use tests whether the type can be animated.
            if (kind != Kind::Enabled && !WithValue(*described, *candidate, [](auto&) {})) continue;
            component = *candidate;
            field = described.get();
            return;
        }
    }
    // Marks the property as missing, so that no rest is taken.
    object = {};
}

Vec4 AnimatedProperty::CurrentValue() const {
    Vec4 value{0};
    switch (kind) {
        case Kind::Position: return Pack(object->LocalPosition());
        case Kind::Rotation: break;
        case Kind::Scale: return Pack(object->LocalScale());
        case Kind::Active: return Pack(object->IsActiveSelf());
        case Kind::Enabled: return Pack(component->IsEnabled());
        case Kind::Field:
        case Kind::FieldOffset: WithValue(*field, *component, [&value](auto& held) { value = Pack(held); });
    }
    return value;
}

Vec4 AnimatedProperty::Neutral() const {
    // Scale multiplies the rest and so is neutral at 1, while offsets add to it and are neutral at
    // 0. The absolute kinds need the rest value itself.
    if (kind == Kind::Scale) return Vec4(1);
    const bool isOffset = kind == Kind::Position || kind == Kind::Rotation || kind == Kind::FieldOffset;
    return isOffset ? Vec4(0) : rest;
}

void AnimatedProperty::Set(Vec4 value) const {
    if (!object) return;
    switch (kind) {
        case Kind::Position: return object->SetLocalPosition(rest + value);
        case Kind::Rotation: return object->SetLocalRotation(restRotation * Euler(value));
        case Kind::Scale: return object->SetLocalScale(rest * value);
        case Kind::Active: return object->SetActive(Unpack<bool>(value));
        case Kind::Enabled: return component->SetEnabled(Unpack<bool>(value));
        // With a rest of 2, a value of 0.5 is written as 2.5.
        case Kind::FieldOffset: value += rest; [[fallthrough]];
        case Kind::Field: WithValue(*field, *component, [value]<class T>(T& held) { held = Unpack<T>(value); });
    }
}

}  // namespace Korvane
