#pragma once

#include "engine/assets/Event.h"
#include "engine/widgets/Widget.h"

namespace Korvane {

/// A widget that answers to a finger, one at a time. Points are in its object's own space.
class Control : public Widget {
public:
    static void Describe(Fields<Control>& fields);

    /// One that is not is greyed, and takes touches without answering them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

protected:
    void Influence(Context& context) const override;
    /// The rectangle that the control fills.
    Area LocalArea() const;

private:
    friend class WidgetSystem;

    bool TakesTouches() const override { return true; }

    virtual void OnPress(Vec2 /*point*/) {}
    /// On every frame while the finger stays down, wherever it goes.
    virtual void OnHold(Vec2 /*point*/) {}
    /// `tapped` when the finger lifted on the control, and nothing covered it there.
    virtual void OnRelease(bool /*tapped*/) {}

    bool interactable = true;
};

/// A control that is worked by a tap, and sinks in with all its children while the finger is on it.
class Clickable : public Control {
public:
    static void Describe(Fields<Clickable>& fields);

    /// Does what a tap does, even where no finger could reach.
    virtual void Click() = 0;
    bool IsPressed() const { return pressed; }

private:
    void Influence(Context& context) const override;
    void OnPress(Vec2) override;
    void OnHold(Vec2 point) override { pressed = LocalArea().Contains(point); }
    void OnRelease(bool tapped) override;

    float pressedScale = 0.94f;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Event<> onPress;  ///< When a finger comes down on it: the place for its sound.
    bool pressed = false;
};

}  // namespace Korvane
