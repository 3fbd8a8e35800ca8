#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane {
class AnimatorStateData;
class Label;
class SoundAsset;
}  // namespace Korvane

namespace Korvane::Runvale {

class PlayerData;

/// Presents the character that was drawn last: it grows out of nothing, spins, and greets under its name.
class UIRewardedCharacter
    : public UISingleton<UIRewardedCharacter, RewardedCharacterOpenRequest, RewardedCharacterCloseRequest> {
public:
    static void Describe(Fields<UIRewardedCharacter>& fields);

private:
    void AfterOpenAnimation(const RewardedCharacterOpenRequest&) override;
    void AfterCloseAnimation(const RewardedCharacterCloseRequest&) override;
    void OnDestroySubRoutine() override;
    void OnFrame() override;

    Routine PresentationRoutine(const PlayerData* row);
    void StageCharacter(const PlayerData& row);

    Ref<Label> characterName;
    Ref<SceneObject> characterCameraPrefab;
    Quat characterRotation = NoRotation;
    float characterScaleDelay = 0.5f;
    float characterScaleDuration = 0.5f;
    float characterSpinDuration = 3;  ///< Seconds for one turn.
    const AnimatorStateData* characterGreetingState = nullptr;
    const SoundAsset* characterGreetingSound = nullptr;

    Ref<SceneObject> characterCamera;
    Ref<SceneObject> character;
};

}  // namespace Korvane::Runvale
