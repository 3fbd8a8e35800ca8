/*
 * Routes touches to widgets and tells what can be seen or reached on the screen, working from
 * lists that `WidgetWalk` gathers anew. `BeginFrame` follows the screen size, serves the immediate
 * buttons and the back key, and then deals with the touches. A touch that comes down on a widget
 * gets a grip, which lasts until the touch is over, so a drag stays with its control even outside
 * that control's area. Canvases are kept in their sort order, and what comes last lies in front.
 */
#include "engine/widgets/WidgetSystem.h"

#include "engine/graphics/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/WidgetWalk.h"

namespace Korvane {
namespace {

/// What a touch meets first.
struct Hit {
    bool taken = false;
    Ref<Control> control;  ///< Only one that would answer.
};

Hit HitTest(const std::vector<TouchTarget>& targets, Vec2 point) {
    // Searches backwards, since the frontmost target is the last in the list.
    const auto top = std::find_if(targets.rbegin(), targets.rend(), [point](const TouchTarget& target) {
        return target.area.Contains(target.placement.ToLocal(point));
    });
    if (top == targets.rend()) return {};
    // A locked control still takes the touch, but is not reported as one that would answer.
    return {.taken = true, .control = top->interactable ? top->widget.As<Control>() : nullptr};
}

bool IsOnScreen(Vec2 point) {
    return Area{Vec2(0), WorldState<Screen>().Size()}.Contains(point);
}

Vec2 PointIn(const Control& control, Vec2 screenPoint) {
    const Placement placement = Placement::Of(control.Owner().Matrix());
    // A collapsed placement cannot be inverted, so the origin stands in.
    return placement.IsCollapsed() ? Vec2(0) : placement.ToLocal(screenPoint);
}

}  // namespace

void WidgetSystem::BeginFrame(Input& input) {
    FollowScreenSize();
    immediate.BeginFrame(input);
    if (input.BackPressed()) OfferBackKey(input);

    // A copy, so that `Take` cannot disturb the loop.
    const std::vector<Touch> touches(input.Touches().begin(), input.Touches().end());
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
        // Looked up only after `Begin`, which may add a grip and so move the others in memory.
        const auto grip = std::ranges::find(grips, touch.id, &Grip::touchId);
        if (grip == grips.end()) continue;
        input.Take(touch.id);
        // A new touch has just had its `OnPress`, so holding starts with a later frame.
        if (touch.phase != TouchPhase::Began) Continue(*grip, touch);
        if (touch.IsOver()) grips.erase(grip);
    }
}

void WidgetSystem::Draw(WidgetDrawList& list) {
    list.clear();
    WidgetWalk::Draw(canvases, list);
    immediate.Draw(list);
}

std::vector<WidgetSystem::ButtonOnScreen> WidgetSystem::ReachableButtons() {
    std::vector<ButtonOnScreen> buttons;
    const std::vector<TouchTarget> targets = WidgetWalk::Targets(canvases);
    for (const TouchTarget& target : targets) {
        const Ref<Control> button = target.widget.As<Clickable>();
        const Vec2 center = target.placement.ToScreen(target.area.Center());
        // The hit test leaves out a button that is locked or whose middle is covered by another
        // widget.
        if (button && IsOnScreen(center) && !immediate.At(center) && HitTest(targets, center).control == button) {
            buttons.push_back({button->Name(), center});
        }
    }
    for (const ImmediateButtons::Entry& entry : immediate.Shown()) buttons.push_back({entry.text, entry.area.Center()});
    return buttons;
}

std::vector<std::string> WidgetSystem::VisibleTexts() {
    WidgetDrawList list;
    Draw(list);
    std::vector<std::string> texts;
    for (const auto& [brush, shape] : list) {
        const auto* text = std::get_if<TextShape>(&shape);
        if (text && IsOnScreen(brush.placement.ToScreen(brush.area.Center()))) texts.emplace_back(text->text);
    }
    return texts;
}

bool WidgetSystem::IsOpen(Vec2 point) {
    return !immediate.At(point) && !HitTest(WidgetWalk::Targets(canvases), point).taken;
}

Ref<Control> WidgetSystem::ControlAt(Vec2 point) {
    return HitTest(WidgetWalk::Targets(canvases), point).control;
}

void WidgetSystem::Add(Canvas& canvas) {
    const auto order = [](const Ref<Canvas>& other) { return other->SortOrder(); };
    // Goes behind its equals in the list: a new canvas of order 1 among 0, 1, 2 lands just before
    // the 2, and is drawn over the older 1.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.SortOrder(), {}, order), canvas);
}

void WidgetSystem::Remove(Canvas& canvas) {
    std::erase(canvases, Ref<Canvas>(canvas));
}

void WidgetSystem::FollowScreenSize() {
    const Vec2 size = WorldState<Screen>().Size();
    // Remembers the new size and compares the old one in a single step, so canvases are fitted
    // only after a change.
    if (std::exchange(screenSize, size) == size) return;
    for (const Ref<Canvas>& canvas : canvases) canvas->FitScreen();
}

void WidgetSystem::OfferBackKey(Input& input) {
    // Only the frontmost canvas that has a back button gets the key.
    const auto top = std::find_if(canvases.rbegin(), canvases.rend(),
                                  [](const Ref<Canvas>& canvas) { return static_cast<bool>(canvas->BackButton()); });
    if (top == canvases.rend()) return;
    input.TakeBack();
    (*top)->BackButton()->Click();
}

void WidgetSystem::Begin(const Touch& touch) {
    Hit hit = HitTest(WidgetWalk::Targets(canvases), touch.position);
    if (!hit.taken) return;
    // A control answers one finger at a time. A second one on it still gets a grip, but is merely
    // swallowed.
    if (std::ranges::count(grips, hit.control, &Grip::control) > 0) hit.control = nullptr;
    grips.push_back({touch.id, hit.control});
    if (hit.control) hit.control->OnPress(PointIn(*hit.control, touch.position));
}

void WidgetSystem::Continue(Grip& grip, const Touch& touch) {
    if (!grip.control) return;
    Control& control = *grip.control;
    // A control that stops being live under a finger falls through to a release without a tap.
    if (control.IsLive() && !touch.IsOver()) {
        control.OnHold(PointIn(control, touch.position));
        return;
    }
    // The finger must lift over the same control, so sliding off a button cancels the tap.
    const bool tapped = touch.phase == TouchPhase::Ended &&
                        HitTest(WidgetWalk::Targets(canvases), touch.position).control == grip.control;
    // Cleared after the hit test, which compares with it. If the touch goes on, the control gets
    // no second release.
    grip.control = nullptr;
    control.OnRelease(tapped);
}

}  // namespace Korvane
