#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

class Animator;
class AnimatorStateData;
class FXPlayData;

/// Plays a random animation and a random effect on its first frame, and again after each random pause.
class PlayRandomAnimation : public Component {
public:
    static void Describe(Fields<PlayRandomAnimation>& fields);

    /// Begins a new pause.
    void ResetTimer();
    virtual void PlayAnimation();
    virtual void PlayFX();

protected:
    /// A subclass may call this from its own override.
    void OnFrame() override;

    Ref<SceneObject> fxPivot;

private:
    /// The authored animator, or else the one on this object.
    Ref<Animator> GetAnimator();

    std::vector<const AnimatorStateData*> availableStates;
    std::vector<const FXPlayData*> availableFXs;
    float intervalMin = 3;
    float intervalMax = 5;
    Ref<Animator> animator;

    float duration = 0;
    float delta = 0;
    bool isPlaying = false;
};

}  // namespace Korvane
