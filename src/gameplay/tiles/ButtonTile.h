#pragma once

#include "gameplay/tiles/TileInterfaces.h"
#include "gameplay/track/PatternContent.h"

namespace Korvane {
class Material;
}

namespace Korvane::Runvale {

/// A tile that switches others on when somebody lands on it, once for each placement.
class ButtonTile : public PatternTile, public ISwitchable {
public:
    static void Describe(Fields<ButtonTile>& fields);

    void SwitchOn() override;
    bool IsSwitchedOn() const { return switchedOn; }

private:
    void SubInitialize() override { AssignParts(); }
    void OnDisable() override { SetSwitchedOn(false); }
    void AssignParts();
    void SetSwitchedOn(bool value);

    const Material* onMaterial = nullptr;
    const Material* offMaterial = nullptr;
    std::vector<Ref<ISwitchable>> switchConnectedTiles;
    Ref<SceneObject> button;
    bool switchedOn = false;
};

}  // namespace Korvane::Runvale
