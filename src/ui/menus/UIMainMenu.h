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
    bool OnFollowerDialogRequest(const FollowerDialogStartRequest& request);
    /// The tally of a cleared stage takes the top of the screen, where the next stage's friends call out, so their
    /// bubbles end and new ones wait until it has gone.
    void OnStageClearCinematicStart() const;

    Ref<UIFloatingText> lootGoldFloatingTextPrefab;
    Ref<SceneObject> noteLayer;  ///< The parent of coin texts and bubbles, which keeps them behind the panels.
};

}  // namespace Korvane::Runvale
