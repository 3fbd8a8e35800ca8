/*
 * Shows the free label while the account's list of reward characters has an entry and the default
 * label otherwise, so a refresh activates exactly one.
 */
#include "ui/shop/UIPickButton.h"

#include "gameplay/account/Memory.h"

namespace Korvane::Runvale {

void UIPickButton::Describe(Fields<UIPickButton>& fields) {
    fields.Require("defaultPickLabel", &UIPickButton::defaultPickLabel)
        .Require("freePickLabel", &UIPickButton::freePickLabel);
}

void UIPickButton::Refresh() {
    const bool free = !Memory::i()->RewardCharacterIndexList().empty();
    defaultPickLabel->SetActive(!free);
    freePickLabel->SetActive(free);
}

}  // namespace Korvane::Runvale
