/*
 * Turns taps, swipes, button presses and the back key into touch input. Strokes are reported to
 * the input at once, and the game works through them as frames are stepped. Taps and swipes first
 * look for a spot that is free of controls, while a press aims at the centre of a named button.
 * The monkey draws from the same starts at random and steps the frames itself.
 */
#include "playtest/Gestures.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/WidgetSystem.h"
#include "playtest/Playtest.h"

namespace Korvane::Runvale {
namespace {

constexpr Input::Finger Thumb = 0;
/// As a share of the screen's height.
constexpr float SwipeLength = 0.05f;
// With fewer frames left than this, the monkey starts nothing, so that its last gesture can end
// within the run.
constexpr int LongestGestureFrames = 3;
/// The monkey acts about once in this many idle frames.
constexpr int MonkeyPause = 6;

/// In the order of `SwipeDirection`.
const std::pair<std::string_view, Vec2> Directions[] = {
    {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};

/// Where a gesture may begin, as shares of the screen, the best first.
const Vec2 Spots[] = {{0.5f, 0.5f}, {0.5f, 0.65f}, {0.5f, 0.35f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.02f, 0.5f}};

// Takes the first spot that is open or lies on a page scroller. Failing that, it settles for the
// last spot in the list with no control on it, and for the centre of the screen if there is none.
Vec2 FreeSpot() {
    WidgetSystem& widgets = WorldState<WidgetSystem>();
    const Vec2 screen = WorldState<Screen>().Size();
    Vec2 harmless = Spots[0] * screen;
    for (const Vec2& share : Spots) {
        const Vec2 spot = share * screen;
        if (widgets.IsOpen(spot) || widgets.ControlAt(spot).As<PageScroller>()) return spot;
        if (!widgets.ControlAt(spot)) harmless = spot;
    }
    return harmless;
}

// Press and release are both reported before the next frame. The default offset of zero makes the
// stroke a tap.
void StartStroke(Vec2 from, Vec2 offset = Vec2(0)) {
    WorldState<Input>().Press(Thumb, from);
    WorldState<Input>().Release(Thumb, from + offset);
}

void StartRandomSwipe() {
    StartSwipe(ParseDirection(Rng().Pick(Directions).first));
}

void StartRandomPress() {
    auto buttons = WorldState<WidgetSystem>().ReachableButtons();
    std::erase_if(buttons, [](const auto& button) { return button.name == "Quit"; });
    // With no button in reach this move does nothing, since there is nothing to pick from.
    if (!buttons.empty()) StartStroke(Rng().Pick(buttons).center);
}

/// The more often one is listed, the more often it is chosen.
constexpr void (*MonkeyMoves[])() = {StartTap,         StartTap,         StartTap,
                                     StartRandomSwipe, StartRandomSwipe, StartRandomSwipe,
                                     StartRandomPress, StartRandomPress, StartBack};

}  // namespace

SwipeDirection ParseDirection(std::string_view word) {
    const auto found = std::ranges::find_if(Directions, [word](const auto& entry) { return entry.first == word; });
    if (found == std::end(Directions))
        throw CommandError(fmt::format("expected left, right, up or down, found '{}'", word));
    // The position in Directions becomes the enum's value: "up" is at 2, as is Up. A change to the
    // order of one needs the same change in the other.
    return static_cast<SwipeDirection>(found - Directions);
}

void StartTap() {
    StartStroke(FreeSpot());
}

// The length is a share of the height for sideways swipes too: on a screen 1920 high it is 96 in
// each direction.
void StartSwipe(SwipeDirection direction) {
    StartStroke(FreeSpot(),
                Directions[static_cast<int>(direction)].second * SwipeLength * WorldState<Screen>().Size().y);
}

void StartPress(std::string_view buttonName) {
    const auto buttons = WorldState<WidgetSystem>().ReachableButtons();
    // Searches from the back, so of several buttons with the same name the last in the list is
    // pressed.
    const auto top =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& button) { return button.name == buttonName; });
    if (top == buttons.rend()) throw CommandError(fmt::format("no button '{}' can be reached", buttonName));
    StartStroke(top->center);
}

void StartBack() {
    WorldState<Input>().PressBack();
}

void FinishGestures(Playtest& playtest) {
    while (!WorldState<Input>().IsIdle()) playtest.Step();
}

void Monkey(Playtest& playtest, int frames) {
    for (int left = frames; left > 0; --left) {
        // The random number is drawn last, when a move is possible at all. Reordering these
        // conditions would change how many numbers are drawn, and with that the moves that follow.
        if (left >= LongestGestureFrames && WorldState<Input>().IsIdle() && Rng().Integer(0, MonkeyPause) == 0) {
            Rng().Pick(MonkeyMoves)();
        }
        playtest.Step();
    }
}

}  // namespace Korvane::Runvale
