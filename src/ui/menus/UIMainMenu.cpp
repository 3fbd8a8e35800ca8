/*
 * Turns requests from the run into notes on noteLayer: coin texts and follower bubbles are
 * instantiated at the screen point of their place in the world. The start of a stage-clear
 * cinematic disposes of the timed particles in that layer, and no new bubble is made while the
 * scoreboard is initialized. Apart from that, it answers a button click by a player who is not
 * signed in with a message bar.
 */
#include "ui/menus/UIMainMenu.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/text/Localization.h"
#include "framework/effects/UITimedParticle.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/tiles/Markers.h"
#include "messages/SessionMessages.h"
#include "platform/gameservices/IGameServices.h"
#include "ui/counters/UIFloatingText.h"
#include "ui/menus/MessageScreens.h"
#include "ui/scoreboards/UIStageClearScoreboard.h"

namespace Korvane::Runvale {
namespace {

// The depth that WorldToScreen returns is dropped, so notes lie flat at z 0.
Vec3 ScreenPoint(Vec3 worldPosition) {
    return {Vec2(Camera::Main()->WorldToScreen(worldPosition)), 0};
}

}  // namespace

void UIMainMenu::Describe(Fields<UIMainMenu>& fields) {
    fields.Inherit<UISingleton>()
        .Require("lootGoldFloatingTextPrefab", &UIMainMenu::lootGoldFloatingTextPrefab)
        .Require("noteLayer", &UIMainMenu::noteLayer)
        .Bind("OnClick_VLButton", &UIMainMenu::OnClick_VLButton);
}

void UIMainMenu::DoSubscribeEvents() {
    // This override replaces the base's, so the base has to be called to keep its own
    // subscriptions.
    UISingleton::DoSubscribeEvents();
    SubscribeEvent(&UIMainMenu::OnFloatingTextRequest);
    SubscribeEvent(&UIMainMenu::OnFollowerDialogRequest);
    // The handler takes no argument that could tell the event's type, so the type is named here.
    SubscribeEvent<StageClearCinematicStartData>(&UIMainMenu::OnStageClearCinematicStart);
}

void UIMainMenu::OnFloatingTextRequest(const FloatingTextRequest& request) {
    Instantiate(*lootGoldFloatingTextPrefab, ScreenPoint(request.worldPosition), NoRotation, noteLayer)
        ->Initialize(request.text);
}

bool UIMainMenu::OnFollowerDialogRequest(const FollowerDialogStartRequest& request) {
    if (UIStageClearScoreboard::IsInitialized()) return false;
    const SceneObject& pivot = request.pivot->Owner();
    const auto bubble = Instantiate(*request.prefab, ScreenPoint(pivot.Position()), NoRotation, noteLayer);
    bubble->SetPivot(pivot);
    bubble->ListenForEnd();
    return true;
}

void UIMainMenu::OnStageClearCinematicStart() const {
    for (const Ref<UITimedParticle>& bubble : noteLayer->FindAllInChildren<UITimedParticle>()) bubble->Dispose();
}

void UIMainMenu::OnClick_VLButton() const {
    if (GameSettings::Instance().loginTest() || Service<IGameServices>().IsSignedIn()) return;
    // With false the position is used as it stands, instead of being projected by the camera.
    Broadcast(MessageBarOpenRequest{Translate("Log_LoginRequired"), false, UIMessageBar::PlainMessagePosition});
}

}  // namespace Korvane::Runvale
