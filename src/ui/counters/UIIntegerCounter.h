#pragma once

#include "engine/widgets/Label.h"
#include "ui/counters/UITranslationCounter.h"
#include "ui/screens/Formats.h"

namespace Korvane {

/// A counter that writes a whole number into a label.
template <class TCounter>
class UIIntegerCounter : public UITranslationCounter<TCounter, int> {
public:
    static void Describe(Fields<UIIntegerCounter>& fields) {
        fields.template Inherit<UITranslationCounter<TCounter, int>>()
            .Add("text", &UIIntegerCounter::text)
            .Add("format", &UIIntegerCounter::format);
    }

private:
    void DisplayValue(int shown) final {
        if (!text) text = this->Owner().template Find<Label>();
        text->SetText(FillIn(format, shown));
    }

    Ref<Label> text;  ///< Unless given, the one on this object.
    std::string format = "{0:N0}";
};

}  // namespace Korvane
