/*
 * Checks that actions authored in YAML send their requests with the authored values, and that a
 * toggle picks an action by its new value. The YAML goes to LaunchWith first, a recorder is
 * attached next, and the action is run last, so that the recorder is there when the request goes
 * out.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/widgets/Toggle.h"
#include "framework/actions/UIAction.h"
#include "messages/AccountMessages.h"
#include "messages/AppMessages.h"
#include "messages/ScreenMessages.h"
#include "play/GameTest.h"

namespace Korvane::Runvale {
namespace {

class Actions : public GameTest {
protected:
    /// Builds the assets but runs no frame, so that nothing in the game answers the requests.
    void LaunchWith(const std::string& yaml) {
        // The override has to come before Launch, which builds the assets from it.
        Override(yaml);
        Launch();
    }
    static void Execute(std::string_view id) { Assets().Find<UIAction>(id)->Execute(); }
};

TEST_F(Actions, SendTheirAuthoredValues) {
    LaunchWith(R"(
RequestAddGold: test/gold
amount: 100
---
RequestStageClearScoreboardOpen: test/scoreboard
---
ApplicationQuit: test/quit
)");
    Recorder<AddGoldRequest> gold;
    Execute("test/gold");
    EXPECT_EQ(gold.records.at(0).amount, 100);
    // The YAML leaves displayMessage out, so this reads the default.
    EXPECT_FALSE(gold.records.at(0).displayMessage);

    Recorder<StageClearScoreboardOpenRequest> scoreboard;
    Execute("test/scoreboard");
    EXPECT_EQ(scoreboard.records.at(0).stageDistanceScoreFactor, 0);

    Execute("test/quit");
    EXPECT_TRUE(Service<IDevice>().QuitRequested());
}

TEST_F(Actions, AToggleChoosesBetweenTwoAndAnUnsetOneDoesNothing) {
    LaunchWith(R"(
template: test/switch
components:
  Toggle:
    onValueChanged:
      - {type: UIBinaryAction, onFalse: {type: RequestGamePause}}
      - asset: {type: RequestToggleAction, onTrueAction: {type: RequestSoundOn}, onFalseAction: {type: RequestSoundOff}}
        call: Execute
        with: .
)");
    Recorder<SoundToggleRequest> sound;
    const Ref<Toggle> toggle = Instantiate(*Assets().FindTemplate("test/switch"))->Find<Toggle>();
    // The first click turns the toggle on. UIBinaryAction has no onTrue here, so no pause is
    // requested; the second click reaches its onFalse.
    toggle->Click();
    EXPECT_TRUE(sound.records.at(0).value);
    EXPECT_EQ(Sent("GamePauseRequest"), 0);
    toggle->Click();
    EXPECT_FALSE(sound.records.at(1).value);
    EXPECT_EQ(Sent("GamePauseRequest"), 1);
}

}  // namespace
}  // namespace Korvane::Runvale
