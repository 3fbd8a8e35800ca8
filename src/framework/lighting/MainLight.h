#pragma once

#include "engine/graphics/Light.h"
#include "framework/objects/MonoSingleton.h"

namespace Korvane {

/// Holds the scene's main light, which takes over another light's settings on request.
class MainLight : public MonoSingleton<MainLight> {
public:
    static void Describe(Fields<MainLight>& fields);

    Ref<Light> Source() const { return source; }
    /// The main light becomes a copy of `light`, down to its name.
    void ChangeLight(Ref<Light> light);

protected:
    void DoSubscribeEvents() override;

private:
    Ref<Light> source;
};

}  // namespace Korvane
