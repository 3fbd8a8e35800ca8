#pragma once

#include "framework/animation/PlayRandomAnimation.h"
#include "messages/Forward.h"

namespace Korvane::Runvale {

/// A waiting follower calls for help, with a speech bubble at `fxPivot`, while the player is near.
class FollowerIdleAnimation : public PlayRandomAnimation {
public:
    static void Describe(Fields<FollowerIdleAnimation>& fields);

    void PlayFX() override;

private:
    void OnFrame() override;
    void OnDisable() override;

    float requiredDistance = 30;
    std::vector<Ref<UITimedParticle>> availableDialogPrefab;
};

}  // namespace Korvane::Runvale
