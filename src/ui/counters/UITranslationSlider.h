#pragma once

#include "engine/widgets/Slider.h"
#include "ui/counters/UITranslationCounter.h"

namespace Korvane {

/// A counter that fills a slider.
template <class TSlider>
class UITranslationSlider : public UITranslationCounter<TSlider, float> {
public:
    static void Describe(Fields<UITranslationSlider>& fields) {
        fields.template Inherit<UITranslationCounter<TSlider, float>>().Add("slider", &UITranslationSlider::slider);
    }

protected:
    /// The value at which the slider is full.
    virtual float Norma() const = 0;

private:
    void DisplayValue(float shown) final {
        if (!slider) slider = this->Owner().template Find<Slider>();
        slider->SetValue(shown / Norma());
    }

    Ref<Slider> slider;  ///< Unless given, the one on this object.
};

}  // namespace Korvane
