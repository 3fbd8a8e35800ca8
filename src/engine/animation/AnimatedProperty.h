#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Korvane {

/// Names something that tracks can drive, from the animator's object. Values of all types travel as a `Vec4`.
struct PropertyAddress {
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Field, FieldOffset };

    Kind kind = Kind::Position;
    std::string path;       ///< Empty for the animator's own object.
    std::string component;  ///< Empty for the first one that has the field.
    std::string field;

    friend bool operator==(const PropertyAddress&, const PropertyAddress&) = default;
};

/// One property of one figure while an animator drives it. Where the figure lacks it, nothing happens.
class AnimatedProperty {
public:
    /// Takes the property's present value as its rest.
    AnimatedProperty(const PropertyAddress& address, SceneObject& figure);

    /// The value that leaves the property at rest.
    Vec4 Neutral() const;
    void Set(Vec4 value) const;

private:
    using Kind = PropertyAddress::Kind;

    void FindField(const PropertyAddress& address);
    Vec4 CurrentValue() const;

    Kind kind;
    Ref<SceneObject> object;
    Ref<Component> component;
    const Field* field = nullptr;
    Vec4 rest{0};
    Quat restRotation = NoRotation;
};

}  // namespace Korvane
