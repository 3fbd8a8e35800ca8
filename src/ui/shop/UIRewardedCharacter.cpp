/*
 * Presents the character that the blackboard holds as the latest pick. Once the screen is open, a
 * routine stages the model before a camera of its own, waits while a tween grows it, and then
 * shows the name and the greeting. `OnFrame` spins the model meanwhile, and closing the screen
 * removes model and camera. The routine and the tween share the delay and duration fields, which
 * keeps them in step.
 */
#include "ui/shop/UIRewardedCharacter.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "framework/animation/AnimatorStateData.h"
#include "framework/effects/SoundAsset.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/characters/PlayerData.h"
#include "gameplay/session/Blackboard.h"
#include "ui/roster/Exhibit.h"

namespace Korvane::Runvale {

constexpr float FullTurn = 360;

void UIRewardedCharacter::Describe(Fields<UIRewardedCharacter>& fields) {
    fields.Inherit<UISingleton>()
        .Require("characterName", &UIRewardedCharacter::characterName)
        .Require("characterCameraPrefab", &UIRewardedCharacter::characterCameraPrefab)
        .Add("characterRotation", &UIRewardedCharacter::characterRotation)
        .Add("characterScaleDelay", &UIRewardedCharacter::characterScaleDelay)
        .Add("characterScaleDuration", &UIRewardedCharacter::characterScaleDuration)
        .Add("characterSpinDuration", &UIRewardedCharacter::characterSpinDuration)
        .Require("characterGreetingState", &UIRewardedCharacter::characterGreetingState)
        .Add("characterGreetingSound", &UIRewardedCharacter::characterGreetingSound);
}

void UIRewardedCharacter::AfterOpenAnimation(const RewardedCharacterOpenRequest&) {
    if (const PlayerData* row = Blackboard::i()->recentPickCharacterData) {
        StartRoutine(PresentationRoutine(row));
    } else {
        // With nothing to present, the button blocker must still be lifted, or the player could
        // not leave the screen.
        Broadcast(ButtonBlockerCloseRequest{});
    }
}

Routine UIRewardedCharacter::PresentationRoutine(const PlayerData* row) {
    if (characterGreetingSound) characterGreetingSound->Play();
    characterName->SetPhrase("");
    StageCharacter(*row);
    co_await Seconds(characterScaleDelay);

    // Buttons work again as soon as the growth begins: by default at 0.5 seconds, while the name
    // follows at 1.
    Broadcast(ButtonBlockerCloseRequest{});
    co_await Seconds(characterScaleDuration);

    characterName->SetPhrase(row->Name());
    // The screen may have been closed during the waits, which destroys the character, so it is
    // looked at anew.
    if (const Ref<Animator> animator = character ? character->FindInChildren<Animator>() : nullptr) {
        characterGreetingState->ApplyTo(*animator);
    }
}

void UIRewardedCharacter::StageCharacter(const PlayerData& row) {
    const GameSettings& settings = GameSettings::Instance();
    characterCamera = Instantiate(*characterCameraPrefab, Vec3(0), NoRotation);
    character = SpawnExhibit(row);
    character->SetPose(characterCamera->Position() + Axis::Up * settings.rosterHeight, characterRotation);
    // Starts at nothing, since the tween leaves the scale alone until its delay is over.
    character->SetLocalScale(Vec3(0));

    const TweenTiming growth{
        .duration = characterScaleDuration, .delay = characterScaleDelay, .ease = Ease::InOutBounce};
    Tween(growth, [this, fullScale = settings.selectedRosterScale](float progress) {
        // The tween can outlast the character. At progress 0.5, a full scale of 2 gives 1.
        if (character) character->SetLocalScale(Vec3(fullScale * progress));
    });
}

void UIRewardedCharacter::OnFrame() {
    if (!character) return;
    // Scaling by the frame's time keeps the speed independent of the frame rate: a 0.1 second
    // frame at 3 seconds a turn adds 12 degrees. The duration must not be 0.
    character->SetLocalRotation(character->LocalRotation() * Yaw(Time().delta * FullTurn / characterSpinDuration));
}

void UIRewardedCharacter::AfterCloseAnimation(const RewardedCharacterCloseRequest&) {
    // Both are still empty if there was no character to present.
    if (characterCamera) characterCamera->Destroy();
    if (character) character->Destroy();
}

void UIRewardedCharacter::OnDestroySubRoutine() {
    // Stops the greeting here and not on closing, so that it also ends when the screen is
    // destroyed without its closing routine.
    if (characterGreetingSound) characterGreetingSound->Stop();
}

}  // namespace Korvane::Runvale
