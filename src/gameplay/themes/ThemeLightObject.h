#pragma once

#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Korvane::Runvale {

/// Hides its object unless the main light has been made into one of `targetLights`. It decides on the first frame after
/// each time it is enabled.
class ThemeLightObject : public Component {
public:
    static void Describe(Fields<ThemeLightObject>& fields);

private:
    void OnFrame() override;
    void OnDisable() override { isInitialized = false; }
    bool IsThemeLit() const;

    std::vector<Ref<Light>> targetLights;
    bool isInitialized = false;
};

}  // namespace Korvane::Runvale
