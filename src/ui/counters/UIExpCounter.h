#pragma once

#include "framework/objects/Subscriptions.h"
#include "ui/counters/UITranslationSlider.h"

namespace Korvane {
class Label;
}

namespace Korvane::Runvale {

class UILevelCounter;
struct AddExpData;

/// The experience bar. It shows itself for a gain, fills level by level, and hides once it has caught up.
class UIExpCounter : public UITranslationSlider<UIExpCounter> {
public:
    static void Describe(Fields<UIExpCounter>& fields);

private:
    float GetValue() const override { return target; }
    float Norma() const override { return norma; }
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    /// Jumps to what the save file says.
    void ShowAccount();
    void OnAddExp(const AddExpData& data);
    void LevelUp();
    void Refresh();
    void OnLevelUpEffect() const;
    void Hide() const { Owner().SetActive(false); }

    Ref<UILevelCounter> levelCounter;
    Ref<Label> levelEffectText;
    float hideInterval = 0.5f;

    int displayLevel = 0;
    float norma = 0;   ///< The experience that it takes to leave `displayLevel`.
    float target = 0;  ///< Counted from the start of `displayLevel`.
    Task hiding;
    Subscriptions subscriptions{*this};  ///< They also reach the bar while it is hidden.
};

}  // namespace Korvane::Runvale
