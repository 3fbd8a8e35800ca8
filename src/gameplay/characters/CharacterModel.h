#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace Korvane {
class Animator;
class AnimatorParamData;
}  // namespace Korvane

namespace Korvane::Runvale {

class BulletData;

/// A character's visible body: a child of the character that carries the animator.
class CharacterModel : public Component {
public:
    /// From the name of an animation that is asked for to the one that is played.
    using NameReplacements = std::map<std::string, std::string>;

    void Rebind();
    /// Plays the state that the parameter names. Does nothing without one.
    void SetParam(const AnimatorParamData* data, int layer);
    const std::string& ReplaceParamName(const std::string& originalName) const;
    void SetReplaceTriggerNameDictionary(NameReplacements names) { replaceTriggerNameDictionary = std::move(names); }
    void ChangeSpeed(float value);

    /// Turns about the vertical axis only.
    void LookAtTarget(Ref<SceneObject> target);
    void ResetRotation() { Owner().SetLocalRotation(NoRotation); }

    /// Aims at the nearest enemy for `delay` seconds, fires one bullet and keeps facing it for `duration`.
    void Fire(const BulletData& bulletData, float delay, float duration);

private:
    void OnCreate() override;
    Routine FireRoutine(const BulletData* bulletData, float delay, float duration);
    /// Ends early when the target is gone.
    Routine Face(Ref<SceneObject> target, float seconds);

    Ref<Animator> myAnimator;
    Ref<SceneObject> myMuzzle;
    NameReplacements replaceTriggerNameDictionary;
};

}  // namespace Korvane::Runvale
