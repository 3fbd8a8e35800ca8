#pragma once

#include "engine/assets/Event.h"
#include "engine/widgets/Control.h"

namespace Korvane {

class Rect;

/// A value from 0 to 1, shown by how much of its parent the fill covers and by where the handle sits in its parent.
class Slider : public Control {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Clamps the value. A change fires the value-changed event, as a drag does.
    void SetValue(float newValue);

private:
    void Refresh() override;
    bool TakesTouches() const override { return draggable; }
    void OnPress(Vec2 point) override { OnHold(point); }
    void OnHold(Vec2 point) override;

    float value = 0;
    bool draggable = false;  ///< Otherwise it is only a gauge, and touches pass through it.
    Ref<Rect> fill;
    Ref<Rect> handle;
    Event<float> onValueChanged;
};

}  // namespace Korvane
