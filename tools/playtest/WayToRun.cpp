/*
 * Brings the game from whatever screen it shows to a run that can be played. `FindWayToRun` looks
 * at the reachable buttons, starts a press or finds that play is possible, and otherwise lets some
 * frames pass before it looks again.
 */
#include "playtest/WayToRun.h"

#include "engine/scene/Services.h"
#include "engine/widgets/WidgetSystem.h"
#include "framework/scenes/SceneLoader.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/session/GameManager.h"
#include "playtest/Gestures.h"
#include "playtest/Playtest.h"

namespace Korvane::Runvale {
namespace {

/// The first of these that can be reached is pressed.
constexpr std::string_view Onwards[] = {"Confirm", "Guest", "Close", "Resume", "Restart", "Start"};
constexpr int FramesBetweenLooks = 10;
constexpr int LongestWay = 60 * Playtest::FramesPerSecond;

// The order matters: `IsRunUnderWay` has to hold before the blackboard is read here. A time scale
// of 0 counts as paused.
bool CanPlay() {
    return IsRunUnderWay() && Blackboard::i()->activePlayer && Time().scale > 0 && !SceneLoader::IsInitialized();
}

}  // namespace

bool IsRunUnderWay() {
    return GameManager::IsInitialized() && Blackboard::i()->gameStarted && !GameManager::i()->IsGameOver();
}

bool FindWayToRun(Playtest& playtest) {
    for (int frames = 0; frames < LongestWay; frames += FramesBetweenLooks) {
        const auto buttons = WorldState<WidgetSystem>().ReachableButtons();
        const auto isReachable = [&](std::string_view name) {
            return std::ranges::any_of(buttons, [&](const auto& button) { return button.name == name; });
        };
        // The order of `Onwards` decides, not that of the widgets. Buttons come before `CanPlay`,
        // so a run with one of these still on offer is not yet reported as found.
        if (const auto onward = std::ranges::find_if(Onwards, isReachable); onward != std::end(Onwards)) {
            StartPress(*onward);
        } else if (CanPlay()) {
            return true;
        }
        playtest.Step(FramesBetweenLooks);
    }
    return false;
}

}  // namespace Korvane::Runvale
