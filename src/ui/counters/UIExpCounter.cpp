/*
 * Animates experience gains on a bar that can trail behind the account. A gain only raises target;
 * the base class then moves the shown value towards it frame by frame, and LevelUp carries the
 * surplus into the next level.
 */
#include "ui/counters/UIExpCounter.h"

#include "engine/animation/Animator.h"
#include "engine/text/Localization.h"
#include "gameplay/account/LevelTable.h"
#include "messages/AccountMessages.h"
#include "messages/ServiceMessages.h"
#include "ui/counters/Counters.h"

namespace Korvane::Runvale {

void UIExpCounter::Describe(Fields<UIExpCounter>& fields) {
    fields.Inherit<UITranslationSlider>()
        .Require("levelCounter", &UIExpCounter::levelCounter)
        .Require("levelEffectText", &UIExpCounter::levelEffectText)
        .Add("hideInterval", &UIExpCounter::hideInterval);
}

void UIExpCounter::OnFirstFrame() {
    subscriptions.Add(&UIExpCounter::OnAddExp);
    subscriptions.Add<CloudLoadData>(&UIExpCounter::ShowAccount);
    ShowAccount();
}

void UIExpCounter::ShowAccount() {
    displayLevel = Memory::i()->Level();
    target = static_cast<float>(Memory::i()->Exp());
    // Must precede SetValue, which divides by norma to fill the slider; norma starts at 0.
    Refresh();
    SetValue(target);
}

void UIExpCounter::OnAfterFrame() {
    UITranslationSlider::OnAfterFrame();
    if (Value() >= norma) LevelUp();
    // Exact comparison works because the last step is clamped to target itself.
    const bool caughtUp = Value() == target && displayLevel == Memory::i()->Level();
    // Without the IsRunning test the delay would start afresh every frame.
    if (caughtUp && !hiding.IsRunning()) hiding = After(hideInterval, [this] { Hide(); });
}

void UIExpCounter::OnAddExp(const AddExpData& data) {
    hiding.Cancel();
    Owner().SetActive(true);
    target += static_cast<float>(data.amount);
}

// With norma 100 and target 130, reaching 100 leaves target 30 and restarts the bar from 0. A
// larger surplus levels up again on a later frame.
void UIExpCounter::LevelUp() {
    ++displayLevel;
    target -= norma;
    ResetValueToDefault();
    Refresh();
    OnLevelUpEffect();
}

void UIExpCounter::Refresh() {
    norma = static_cast<float>(LevelTable::i()->FindLevelData(displayLevel).requireExpToLevelUp);
    levelCounter->SetLevel(displayLevel);
    levelEffectText->SetText(FillIn(Translate("Level_Reached"), displayLevel));
}

void UIExpCounter::OnLevelUpEffect() const {
    if (const Ref<Animator> animator = Owner().Find<Animator>()) animator->SetTrigger("Play");
}

}  // namespace Korvane::Runvale
