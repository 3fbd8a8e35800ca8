#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane {
class Label;
class PageScroller;
class Rect;
}  // namespace Korvane

namespace Korvane::Runvale {

class PlayerData;

/// The screen of the roster scene. Its pager has an empty page for each character, and only serves to move the camera.
class UIRoster : public UISingleton<UIRoster, RosterOpenRequest, RosterCloseRequest> {
public:
    static void Describe(Fields<UIRoster>& fields);

    /// Makes the character in focus the current one.
    void OnSelect();

private:
    void DoSubscribeEvents() override;
    void OnFirstFrame() override { Open({}); }
    void OnFrame() override { UpdateCameraPosition(); }
    void BeforeOpenAnimation(const RosterOpenRequest&) override;

    void UpdateCameraPosition();
    void OnRosterRefresh(const RosterRefreshRequest& request);
    void RefreshButtons();

    Ref<PageScroller> scroll;
    Ref<Rect> emptyContentPrefab;
    Ref<SceneObject> informationPanel;
    Ref<Label> characterName;
    Ref<SceneObject> selectButton;
    Ref<SceneObject> selectedButton;
    Ref<SceneObject> lockedHint;

    float emptyContentWidth = 0;
    const PlayerData* currentData = nullptr;  ///< The row in focus.
};

}  // namespace Korvane::Runvale
