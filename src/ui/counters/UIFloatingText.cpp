/*
 * Shows a formatted text and schedules its own removal on the first frame.
 */
#include "ui/counters/UIFloatingText.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "ui/screens/Formats.h"

namespace Korvane::Runvale {

void UIFloatingText::Describe(Fields<UIFloatingText>& fields) {
    fields.Add("textFormat", &UIFloatingText::textFormat);
}

// With textFormat "+{0}", the text "50" shows as "+50"; the default format shows it unchanged.
void UIFloatingText::Initialize(std::string_view text) {
    Owner().FindInChildren<Label>()->SetText(FillIn(textFormat, text));
}

void UIFloatingText::OnFirstFrame() {
    Owner().DestroyAfter(Owner().FindInChildren<Animator>()->ClipLength());
}

}  // namespace Korvane::Runvale
