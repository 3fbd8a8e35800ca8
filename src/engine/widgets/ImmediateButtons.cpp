/*
 * Runs buttons that last for one frame and are asked for anew in the next. `BeginFrame` matches
 * touches with the buttons shown since its last call, and `Show` then reports the taps it found,
 * so a tap is answered one frame after the button was shown. Holds remember a button's text,
 * because the entries themselves are gone by the next frame.
 */
#include "engine/widgets/ImmediateButtons.h"

#include "engine/graphics/Screen.h"
#include "engine/widgets/WidgetSystem.h"

namespace Korvane {
namespace {

constexpr Color Face{0.12f, 0.12f, 0.16f, 0.85f};
constexpr Color HeldFace{0.35f, 0.35f, 0.42f, 0.85f};
constexpr float TextShareOfHeight = 0.45f;

}  // namespace

bool ImmediateButton(Vec2 corner, Vec2 size, const std::string& text) {
    // Turns the corner from top left to bottom left: on a screen 1920 high, a button 50 high at y
    // 100 has its bottom at 1770.
    const Vec2 bottomLeft(corner.x, WorldState<Screen>().Size().y - corner.y - size.y);
    return WorldState<WidgetSystem>().Immediate().Show({{bottomLeft, bottomLeft + size}, text});
}

bool ImmediateButtons::Show(Entry entry) {
    shown.push_back(std::move(entry));
    // Uses the tap up, so a second button with the same text gets false.
    return std::erase(tapped, shown.back().text) > 0;
}

const ImmediateButtons::Entry* ImmediateButtons::At(Vec2 point) const {
    // Searches backwards, because later buttons are drawn over earlier ones.
    const auto top =
        std::find_if(shown.rbegin(), shown.rend(), [point](const Entry& entry) { return entry.area.Contains(point); });
    return top == shown.rend() ? nullptr : &*top;
}

void ImmediateButtons::BeginFrame(Input& input) {
    tapped.clear();
    const std::vector<Touch> touches(input.Touches().begin(), input.Touches().end());
    for (const Touch& touch : touches) {
        const Entry* under = At(touch.position);
        if (under && touch.phase == TouchPhase::Began) holds.push_back({touch.id, under->text});
        const auto hold = std::ranges::find(holds, touch.id, &Hold::touchId);
        // A touch that began elsewhere has no hold and is left to others, even when it slides onto
        // a button.
        if (hold == holds.end()) continue;
        input.Take(touch.id);
        if (touch.phase == TouchPhase::Ended && under && under->text == hold->text) tapped.push_back(hold->text);
        if (touch.IsOver()) holds.erase(hold);
    }
    // Must come after the loop, as `At` searches this list.
    shown.clear();
}

void ImmediateButtons::Draw(WidgetDrawList& list) const {
    for (const Entry& entry : shown) {
        const Brush brush{.area = entry.area};
        const bool held = std::ranges::count(holds, entry.text, &Hold::text) > 0;
        list.push_back({brush, FillShape{held ? HeldFace : Face}});
        list.push_back(
            {brush, TextShape{.text = entry.text, .format = {.size = entry.area.Size().y * TextShareOfHeight}}});
    }
}

}  // namespace Korvane
