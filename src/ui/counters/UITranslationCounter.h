#pragma once

#include "engine/scene/Component.h"
#include "framework/effects/SoundAsset.h"
#include "ui/screens/EnabledStack.h"

namespace Korvane {

/// Shows a value that follows its source in audible steps of real time. Of all enabled `TCounter`s only the one enabled
/// last does so; the others jump, silently.
template <class TCounter, class TValue>
class UITranslationCounter : public Component {
public:
    static void Describe(Fields<UITranslationCounter>& fields) {
        fields.Add("translationInterval", &UITranslationCounter::translationInterval)
            .Add("translationStep", &UITranslationCounter::translationStep)
            .Add("increaseSound", &UITranslationCounter::increaseSound)
            .Add("decreaseSound", &UITranslationCounter::decreaseSound);
    }

    /// What is shown now.
    TValue Value() const { return value; }
    void SetValue(TValue shown, const SoundAsset* sound = nullptr) {
        value = shown;
        DisplayValue(value);
        if (sound) sound->Play();
    }
    void ResetValueToDefault() { SetValue({}); }

protected:
    /// Reads the source.
    virtual TValue GetValue() const = 0;
    virtual void DisplayValue(TValue shown) = 0;

    void OnFirstFrame() override { SetValue(GetValue()); }
    void OnAfterFrame() override {
        const TValue target = GetValue();
        if (target == value) return;
        if (Stack::Top().Get() != this) return SetValue(target);
        UpdateValue(target);
    }

private:
    using Stack = EnabledStack<UITranslationCounter>;

    void OnEnable() final { Stack::Enter(this); }
    void OnDisable() final { Stack::Leave(this); }

    void UpdateValue(TValue target) {
        const bool rising = target > value;
        const SoundAsset* sound = rising ? increaseSound : decreaseSound;
        if (translationInterval <= 0) return SetValue(target, sound);
        if (translationDelta < translationInterval) {
            translationDelta += Time().realDelta;
            return;
        }
        translationDelta = 0;
        SetValue(rising ? IncreaseValue(target) : DecreaseValue(target), sound);
    }
    TValue IncreaseValue(TValue target) const { return std::min(value + translationStep, target); }
    TValue DecreaseValue(TValue target) const { return std::max(value - translationStep, target); }

    float translationInterval = 0.1f;  ///< Seconds between two steps. With 0 or less, one step goes all the way.
    TValue translationStep = 1;
    const SoundAsset* increaseSound = nullptr;
    const SoundAsset* decreaseSound = nullptr;

    TValue value{};
    float translationDelta = 0;  ///< Time gathered towards the next step.
};

}  // namespace Korvane
