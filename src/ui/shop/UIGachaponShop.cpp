/*
 * Stages a draw on the capsule machine. One routine requests the draw, times the machine's two
 * triggers around it, then removes the scene and asks for the screen that presents the result. The
 * screen destroys itself directly, so neither the closing animation nor `afterCloseAction` runs.
 */
#include "ui/shop/UIGachaponShop.h"

#include "engine/animation/Animator.h"
#include "framework/effects/SoundAsset.h"
#include "messages/AccountMessages.h"

namespace Korvane::Runvale {

void UIGachaponShop::Describe(Fields<UIGachaponShop>& fields) {
    fields.Inherit<UISingleton>()
        .Add("onInSound", &UIGachaponShop::onInSound)
        .Require("sceneCamera", &UIGachaponShop::sceneCamera)
        .Require("gachaponMachine", &UIGachaponShop::gachaponMachine)
        .Add("inStateDelay", &UIGachaponShop::inStateDelay)
        .Add("inTriggerName", &UIGachaponShop::inTriggerName)
        .Add("inStateDuration", &UIGachaponShop::inStateDuration)
        .Add("outStateDelay", &UIGachaponShop::outStateDelay)
        .Add("outTriggerName", &UIGachaponShop::outTriggerName)
        .Add("outStateDuration", &UIGachaponShop::outStateDuration)
        .Bind("PlayGachaponMachine", &UIGachaponShop::PlayGachaponMachine);
}

Routine UIGachaponShop::MachineRoutine() {
    if (onInSound) onInSound->Play();
    Broadcast(CharacterGachaponRequest{.consume = true});
    co_await Seconds(inStateDelay);

    gachaponMachine->SetTrigger(inTriggerName);
    // With the default times, the first trigger fires at 0.5 seconds, the second at 2.5, and the
    // scene goes at 3.5.
    co_await Seconds(inStateDuration + outStateDelay);
    gachaponMachine->SetTrigger(outTriggerName);
    co_await Seconds(outStateDuration);

    // No wait follows from here on, so the request for the next screen goes out in the same go as
    // the scene's removal.
    sceneCamera->Destroy();
    gachaponMachine->Owner().Destroy();
    Owner().Destroy();
    Broadcast(RewardedCharacterOpenRequest{});
    if (onInSound) onInSound->Stop();
}

}  // namespace Korvane::Runvale
