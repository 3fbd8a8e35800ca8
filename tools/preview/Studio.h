#pragma once

#include "Options.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"

namespace Korvane::Preview {

/// A camera and a light like the game's, and a floor on which one thing at a time is shown.
class Studio {
public:
    /// The floor's model, to be loaded with the assets.
    static const char* const Documents;

    explicit Studio(const Options& chosen);

    /// Puts up the template of that id, or else the model, as it is after `time` seconds.
    /// Returns its size and cost, in words.
    std::string Show(const std::string& id, float yaw, float time);

private:
    void AddLooks(const SceneObject& original, SceneObject& copy);
    void Animate(float time);
    void Frame(const Bounds& bounds);

    const Options& options;
    const Material* material = nullptr;
    Ref<Camera> camera;
    Ref<SceneObject> floor;
    Ref<SceneObject> subject;
};

}  // namespace Korvane::Preview
