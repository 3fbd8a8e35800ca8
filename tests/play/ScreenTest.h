/*
 * Lets a test work the game as a player does, by the names of buttons and the texts in view. Waits
 * step the game until a name or text turns up, and the pressing helpers wait before they act. Taps
 * go through the input queue and are stepped until it has taken them in.
 */
#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/widgets/WidgetSystem.h"
#include "gameplay/account/Memory.h"
#include "gameplay/session/Blackboard.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {

/// The whole game, judged by what its screens show.
class ScreenTest : public RunTest {
protected:
    void EnterMainMenu() {
        Start();
        EnterGameScene();
    }
    /// The same by way of the login popup.
    void EnterAsGuest() {
        Start();
        Press("Guest");
        ASSERT_TRUE(WaitForButton("Start"));
    }
    DeviceServices& Devices() { return game->App().Devices(); }
    static Blackboard& Session() { return *Blackboard::i(); }
    static Memory& Saved() { return *Memory::i(); }
    static Ref<SceneObject> Spawn(std::string_view id) { return Instantiate(*Assets().FindTemplate(id)); }

    // Compares whole texts, so "Get 7" is not found in "Get 70".
    static bool Shows(std::string_view text) {
        return std::ranges::count(WorldState<WidgetSystem>().VisibleTexts(), text) > 0;
    }
    static bool CanPress(std::string_view name) {
        return std::ranges::count(WorldState<WidgetSystem>().ReachableButtons(), name,
                                  &WidgetSystem::ButtonOnScreen::name) > 0;
    }
    // A wait that runs out only returns false, so the caller has to check the result.
    [[nodiscard]] bool WaitForText(const std::string& text) {
        return StepUntil([&] { return Shows(text); });
    }
    [[nodiscard]] bool WaitForButton(const std::string& name) {
        return StepUntil([&] { return CanPress(name); });
    }

    /// Waits for the button to come within reach first.
    void Press(const std::string& name) {
        // A failed assertion returns from this helper only; the calling test runs on with the
        // failure recorded.
        ASSERT_TRUE(WaitForButton(name)) << name << " never came within reach";
        Do("press " + name);
    }
    /// Two taps on the same spot, whatever is there by the second.
    void DoubleTap(const std::string& name, int framesBetween = 0) {
        ASSERT_TRUE(WaitForButton(name)) << name << " never came within reach";
        // Kept in a variable because the search below returns an iterator into it. The wait above
        // ensures that the name is there to be found.
        const auto buttons = WorldState<WidgetSystem>().ReachableButtons();
        const Vec2 spot = std::ranges::find(buttons, name, &WidgetSystem::ButtonOnScreen::name)->center;
        TapAt(spot);
        Step(framesBetween);
        TapAt(spot);
    }
    void TapAt(Vec2 spot) {
        Input& input = WorldState<Input>();
        // Press and release are queued together, then frames are stepped until both are used up,
        // so a second tap never overlaps the first.
        input.Press(0, spot);
        input.Release(0, spot);
        while (!input.IsIdle()) Step();
    }
};

}  // namespace Korvane::Runvale
