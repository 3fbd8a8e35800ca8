/*
 * Closes a loop between the pager and the row of characters: on each frame the pager's offset
 * becomes a camera position, the camera moves, RosterController announces the character nearest to
 * it, and the panel here follows. Selecting writes the index in focus to Memory and updates the
 * buttons.
 */
#include "ui/roster/UIRoster.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/Rect.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/PlayerTable.h"

namespace Korvane::Runvale {

void UIRoster::Describe(Fields<UIRoster>& fields) {
    fields.Inherit<UISingleton>()
        .Require("scroll", &UIRoster::scroll)
        .Require("emptyContentPrefab", &UIRoster::emptyContentPrefab)
        .Require("informationPanel", &UIRoster::informationPanel)
        .Require("characterName", &UIRoster::characterName)
        .Require("selectButton", &UIRoster::selectButton)
        .Require("selectedButton", &UIRoster::selectedButton)
        .Require("lockedHint", &UIRoster::lockedHint)
        .Bind("OnSelect", &UIRoster::OnSelect);
}

void UIRoster::DoSubscribeEvents() {
    UISingleton::DoSubscribeEvents();
    SubscribeEvent(&UIRoster::OnRosterRefresh);
}

// Shows the current character directly, since RosterController starts from that same index and
// sends no request for it. The width has to be set before UpdateCameraPosition, which divides by
// it. Pages count from 0, so character 3 is page 2.
void UIRoster::BeforeOpenAnimation(const RosterOpenRequest&) {
    const int current = Memory::i()->PlayerIndex();
    OnRosterRefresh({current});
    for (int page = 0; page < PlayerTable::i()->Count(); ++page) scroll->AddPage(*Instantiate(*emptyContentPrefab));
    emptyContentWidth = emptyContentPrefab->Size().x;
    scroll->JumpToPage(current - 1);
    UpdateCameraPosition();
}

// With a width of 800, page 2 rests at -2000, which gives 0.5 + 2.5 = 3, the index of its
// character.
void UIRoster::UpdateCameraPosition() {
    // Characters count from 1, and the first page rests half its width from the content's origin.
    const float index = 0.5f - scroll->Content().LocalPosition().x / emptyContentWidth;
    Broadcast(RosterCameraPositionData{GameSettings::Instance().rosterDistance * index});
}

// An index without a row hides the whole panel, and its buttons are left as they were.
void UIRoster::OnRosterRefresh(const RosterRefreshRequest& request) {
    currentData = PlayerTable::i()->GetPlayerData(request.index);
    informationPanel->SetActive(currentData != nullptr);
    if (!currentData) return;
    characterName->SetPhrase(currentData->Name());
    RefreshButtons();
}

void UIRoster::OnSelect() {
    if (!currentData) return;
    Memory::i()->SetPlayerIndex(currentData->index);
    RefreshButtons();
}

// Exactly one of the three is active, and a locked character shows the hint even if it is the
// current one. Callers make sure that currentData is set.
void UIRoster::RefreshButtons() {
    const bool unlocked = currentData->CheckIsUnlocked();
    const bool current = currentData->index == Memory::i()->PlayerIndex();
    selectButton->SetActive(unlocked && !current);
    selectedButton->SetActive(unlocked && current);
    lockedHint->SetActive(!unlocked);
}

}  // namespace Korvane::Runvale
