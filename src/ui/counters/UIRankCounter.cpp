/*
 * Waits for the blackboard to receive a rank, then swaps the loading icon for the number.
 */
#include "ui/counters/UIRankCounter.h"

#include "engine/widgets/Label.h"
#include "gameplay/session/Blackboard.h"

namespace Korvane::Runvale {

void UIRankCounter::Describe(Fields<UIRankCounter>& fields) {
    fields.Require("text", &UIRankCounter::text).Require("loadingIcon", &UIRankCounter::loadingIcon);
}

// A rank of 0 means not known yet, so the icon stays for as long as it is 0. A negative rank ends
// the wait and shows "-".
Routine UIRankCounter::LoadRankRoutine() {
    ShowLoading(true);
    while (Blackboard::i()->rank == 0) co_await NextFrame();
    ShowLoading(false);
    const int rank = Blackboard::i()->rank;
    text->SetText(rank < 0 ? "-" : std::to_string(rank));
}

void UIRankCounter::ShowLoading(bool loading) {
    text->SetEnabled(!loading);
    loadingIcon->SetActive(loading);
}

}  // namespace Korvane::Runvale
