#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane::Runvale {

class UIFloatingText;

/// The menu before a run. It stays open during the run, as the layer of the counters, coin texts and speech bubbles.
class UIMainMenu : public UISingleton<UIMainMenu, MainMenuOpenRequest, MainMenuCloseRequest> {
public:
    static void Describe(Fields<UIMainMenu>& fields);

    /// For the partner's buttons: tells a player who is not signed in that they need to be.
    void OnClick_VLButton() const;

private:
    void DoSubscribeEvents() override;
    void OnFloatingTextRequest(const FloatingTextRequest& request);
    void OnFollowerDialogRequest(const FollowerDialogStartRequest& request);

    Ref<UIFloatingText> lootGoldFloatingTextPrefab;
    Ref<SceneObject> noteLayer;  ///< The parent of coin texts and bubbles, which keeps them behind the panels.
};

}  // namespace Korvane::Runvale
