/*
 * Keeps a number from 0 to 1 and turns a drag along the slider's own rectangle into it, while the
 * fill and the handle follow only when `Refresh` runs.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/Rect.h"

namespace Korvane {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>()
        .Add("value", &Slider::value)
        .Add("draggable", &Slider::draggable)
        .Add("fill", &Slider::fill)
        .Add("handle", &Slider::handle)
        .Add("onValueChanged", &Slider::onValueChanged)
        .Bind("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    // NaN, as from 0 / 0 on a track without width, counts as 0.
    const float clamped = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (clamped == value) return;
    value = clamped;
    onValueChanged.Invoke(clamped);
}

void Slider::Refresh() {
    // Clamped again, since an animator may write the field without `SetValue`.
    const float share = Clamp01(value);
    if (fill) fill->SetAnchors({{0, 0}, {share, 1}});
    if (handle) handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

void Slider::OnHold(Vec2 point) {
    const Area track = LocalArea();
    // On a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75.
    SetValue((point.x - track.min.x) / track.Size().x);
}

}  // namespace Korvane
