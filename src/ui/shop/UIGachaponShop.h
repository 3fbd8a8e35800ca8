#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane {
class Animator;
class SoundAsset;
}  // namespace Korvane

namespace Korvane::Runvale {

/// The screen of the capsule machine's scene. It only stages a draw: the account pays and picks at once.
class UIGachaponShop : public UISingleton<UIGachaponShop, GachaponShopOpenRequest, GachaponShopCloseRequest> {
public:
    static void Describe(Fields<UIGachaponShop>& fields);

    /// Every call is a draw of its own, so the button must keep a second tap away.
    void PlayGachaponMachine() { StartRoutine(MachineRoutine()); }

private:
    Routine MachineRoutine();

    const SoundAsset* onInSound = nullptr;
    Ref<SceneObject> sceneCamera;
    Ref<Animator> gachaponMachine;
    float inStateDelay = 0.5f;
    std::string inTriggerName = "In";
    float inStateDuration = 1;
    float outStateDelay = 1;
    std::string outTriggerName = "Out";
    float outStateDuration = 1;
};

}  // namespace Korvane::Runvale
