#pragma once

#include "play/ServicesTest.h"

namespace Korvane::Runvale {

/// The whole game as a player meets it: by what can be read and pressed.
class MenusTest : public ServicesTest {
protected:
    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const auto& button : WorldState<WidgetSystem>().ReachableButtons()) names.push_back(button.name);
        return names;
    }
    static bool Offers(const std::string& button) { return std::ranges::count(Buttons(), button) > 0; }
    static bool Shows(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }
    static Memory& Saved() { return *Memory::i(); }

    [[nodiscard]] bool WaitForButton(const std::string& button) {
        return StepUntil([&] { return Offers(button); });
    }
    [[nodiscard]] bool WaitForText(const std::string& text) {
        return StepUntil([&] { return Shows(text); });
    }
    /// Waits for the button, and for its screen to settle. A button that never comes ends the test.
    void Press(const std::string& button) {
        if (WaitForButton(button)) StepSeconds(SettlingSeconds);
        Do("press " + button);
    }
    /// Two taps on the same spot, as fast as the input takes them.
    void DoubleTap(const std::string& button) {
        ASSERT_TRUE(WaitForButton(button));
        const auto buttons = WorldState<WidgetSystem>().ReachableButtons();
        const Vec2 spot = std::ranges::find(buttons, button, &WidgetSystem::ButtonOnScreen::name)->center;
        TapAt(spot);
        TapAt(spot);
    }
    void TapAt(Vec2 spot) {
        Input& input = WorldState<Input>();
        input.Press(0, spot);
        input.Release(0, spot);
        while (!input.IsIdle()) Step();
    }

    void ReachMainMenu() {
        Start();
        Press("Guest");
        ASSERT_TRUE(WaitForButton("Start"));
    }

    static constexpr float SettlingSeconds = 0.3f;
};

}  // namespace Korvane::Runvale
