/*
 * Makes one hidden icon per piece of gold before the opening animation, and throws them all once
 * it has ended. The gold is requested as the flight starts, while the message and the confirm
 * button wait until the longest possible flight is over.
 */
#include "ui/menus/UIRewardedGold.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "framework/effects/SoundAsset.h"
#include "messages/AccountMessages.h"
#include "ui/screens/Formats.h"

namespace Korvane::Runvale {
namespace {

constexpr float FullTurn = 360;

// Scales a random point of the unit circle, so the offset has any direction and at most the given
// length.
Vec3 RandomOffset(float longest) {
    return {Rng().InsideUnitCircle() * longest, 0};
}

}  // namespace

void UIRewardedGold::Describe(Fields<UIRewardedGold>& fields) {
    fields.Inherit<UISingleton>()
        .Require("decoration", &UIRewardedGold::decoration)
        .Require("messageBox", &UIRewardedGold::messageBox)
        .Require("messageText", &UIRewardedGold::messageText)
        .Require("confirmButton", &UIRewardedGold::confirmButton)
        .Add("goldSound", &UIRewardedGold::goldSound)
        .Require("goldPrefab", &UIRewardedGold::goldPrefab)
        .Add("goldSpreadDistanceMax", &UIRewardedGold::goldSpreadDistanceMax)
        .Add("goldMoveDistanceMax", &UIRewardedGold::goldMoveDistanceMax)
        .Add("goldMoveDurationMax", &UIRewardedGold::goldMoveDurationMax);
}

// The amount is kept because Play and WaitAndNotify get no request. An amount of 0 makes no icons.
void UIRewardedGold::BeforeOpenAnimation(const RewardedGoldOpenRequest& request) {
    ShowResult(false);
    amount = request.amount;
    for (int piece = 0; piece < amount; ++piece) Instantiate(*goldPrefab, decoration)->SetActive(false);
}

void UIRewardedGold::Play() {
    for (const Ref<SceneObject>& icon : decoration->Children()) Throw(icon);
    if (goldSound) goldSound->Play();
    Broadcast(AddGoldRequest(amount));
    StartRoutine(WaitAndNotify());
}

// From a start of (4, -2) with a flight of (100, 50), the icon is at (54, 23) when progress is
// 0.5. The tween outlives this call, so its lambda holds copies of start, flight and the icon
// reference.
void UIRewardedGold::Throw(Ref<SceneObject> icon) {
    const Vec3 start = RandomOffset(goldSpreadDistanceMax);
    const float angle = Rng().Range(0, FullTurn);
    const Vec3 flight = RandomOffset(goldMoveDistanceMax);
    const float duration = Rng().Value() * goldMoveDurationMax;

    icon->SetActive(true);
    icon->SetLocalPosition(start);
    icon->SetLocalRotation(Euler({0, 0, angle}));
    Tween({.duration = duration}, [=](float progress) { icon->SetLocalPosition(start + flight * progress); });
}

Routine UIRewardedGold::WaitAndNotify() {
    co_await Seconds(goldMoveDurationMax);
    messageText->SetText(FillIn("+{0}", amount));
    ShowResult(true);
}

void UIRewardedGold::ShowResult(bool shown) {
    messageBox->SetActive(shown);
    confirmButton->SetActive(shown);
}

}  // namespace Korvane::Runvale
