#pragma once

#include "engine/widgets/Widget.h"

namespace Korvane {

/// Fades or locks everything on and below its object. What has faded out entirely takes no touches.
class WidgetGroup : public Widget {
public:
    static void Describe(Fields<WidgetGroup>& fields);

    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }
    void SetInteractable(bool value) { interactable = value; }

private:
    void Influence(Context& context) const override;

    float opacity = 1;
    bool interactable = true;  ///< Controls of a locked group still take touches, but do nothing.
    bool touchable = true;     ///< Touches pass through a group that is not.
};

}  // namespace Korvane
