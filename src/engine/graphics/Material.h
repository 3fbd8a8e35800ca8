#pragma once

#include <optional>

#include "engine/assets/Asset.h"

namespace Korvane {

/// What a material does to a model's own colours, in the order of the fields.
struct Surface {
    float saturation = 1;
    Color top{1, 1, 1, 0};  ///< Covers upward faces, as snow does; its alpha is the amount.
    Color tint;             ///< Multiplies; an alpha below 1 makes the model see-through.
    bool unlit = false;
    Color overlay{1, 1, 1, 0};  ///< Covers the lit result; its alpha is the amount.
    /// The height that the shadow is laid at, where that is not the camera's ground.
    std::optional<float> planeHeight;

    /// "tint", "top" or "overlay". Any other name is logged as an error.
    void SetColor(std::string_view property, Color value);
    /// "saturation" or "planeHeight". Any other name is logged as an error.
    void SetFloat(std::string_view property, float value);
};

class Material : public Asset, public Surface {
public:
    static void Describe(Fields<Material>& fields);

    /// Leaves a model as it was authored. Its name is "default".
    static const Material& Default();
};

}  // namespace Korvane
