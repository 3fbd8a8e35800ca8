#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Korvane {
class Rect;
}

namespace Korvane::Runvale {

/// Slides in, from the top down, those of the router's menu bars that it may show and that are of use right now.
class UIMenuBarGrid : public Component {
public:
    static void Describe(Fields<UIMenuBarGrid>& fields);

private:
    void OnFirstFrame() override { StartRoutine(InitializeRoutine(ChooseBars())); }

    std::vector<Ref<Rect>> ChooseBars() const;
    bool OffersAd() const;
    Routine InitializeRoutine(std::vector<Ref<Rect>> bars);

    bool useScoreMenu = false;
    bool useShopMenu = false;
    bool usePlayAdMenu = false;
    bool useRestartMenu = false;
    bool useStageIndex = false;
};

}  // namespace Korvane::Runvale
