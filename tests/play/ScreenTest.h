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
    DeviceServices& Devices() { return game->App().Devices(); }
    static Blackboard& Session() { return *Blackboard::i(); }
    static Ref<SceneObject> Spawn(std::string_view id) { return Instantiate(*Assets().FindTemplate(id)); }

    static bool Shows(std::string_view text) {
        return std::ranges::count(WorldState<WidgetSystem>().VisibleTexts(), text) > 0;
    }
    static bool CanPress(std::string_view name) {
        return std::ranges::count(WorldState<WidgetSystem>().ReachableButtons(), name,
                                  &WidgetSystem::ButtonOnScreen::name) > 0;
    }
    /// Waits for the button to come within reach first.
    void Press(const std::string& name) {
        ASSERT_TRUE(StepUntil([&] { return CanPress(name); })) << name << " never came within reach";
        Do("press " + name);
    }
};

}  // namespace Korvane::Runvale
