#pragma once

#include "framework/objects/MonoInstance.h"

namespace Korvane {
class Label;
}

namespace Korvane::Runvale {

/// Shows the player's place on the leaderboard, and an icon until that is known.
class UIRankCounter : public MonoInstance<UIRankCounter> {
public:
    static void Describe(Fields<UIRankCounter>& fields);

private:
    void OnStartRoutine() override { StartRoutine(LoadRankRoutine()); }
    Routine LoadRankRoutine();
    void ShowLoading(bool loading);

    Ref<Label> text;
    Ref<SceneObject> loadingIcon;
};

}  // namespace Korvane::Runvale
