/*
 * Checks that the preference consoles follow stored settings, sign-in state and language, also
 * when these change while a console is hidden. Further tests cut off the game services to see that
 * a run can still be started, and tap where the developer panel would be, first as shipped and
 * then with the panel switched on by an override.
 */
#include "engine/audio/AudioManager.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Services.h"
#include "gameplay/characters/PlayerTable.h"
#include "play/ScreenTest.h"
#include "ui/consoles/PreferenceConsoles.h"

namespace Korvane::Runvale {
namespace {

using Preferences = ScreenTest;
using DeveloperPanel = ScreenTest;

TEST_F(Preferences, TheSoundSwitchShowsTheStoredChoiceWheneverItAppears) {
    EnterAsGuest();
    Press("Preferences");
    Press("Sound");
    EXPECT_TRUE(Service<AudioManager>().MixerMuted());

    EnterAsGuest();
    Press("Preferences");
    Step(2);
    EXPECT_TRUE(Shows("Off"));
    EXPECT_FALSE(Memory::UseSound());

    SceneObject& console = FindAllInWorld<UISoundConsole>().at(0)->Owner();
    console.SetActive(false);
    // Changed behind the console's back, so it has to read the setting anew when it is switched
    // on.
    Memory::SetUseSound(true);
    console.SetActive(true);
    EXPECT_TRUE(Shows("On"));
}

TEST_F(Preferences, TheSignInConsoleKeepsUpWithThePlayerAndTheLanguage) {
    EnterAsGuest();
    Press("Preferences");
    Press("Language");
    EXPECT_TRUE(Shows("게스트"));
    EXPECT_TRUE(CanPress("SignIn"));
    EXPECT_FALSE(CanPress("SignOut"));

    const Ref<SceneObject> console = FindAllInWorld<UILoginConsole>().at(0)->Owner();
    Press("SignIn");
    // Hidden before the login is reported, so the buttons have to change on an inactive console.
    // IsActiveSelf reads their own switches, whatever the parent's state.
    console->SetActive(false);
    ASSERT_TRUE(StepUntil([] { return Sent("LoginData") > 0; }));
    EXPECT_TRUE(console->FindPath("Player/SignOut")->IsActiveSelf());
    EXPECT_FALSE(console->FindPath("Player/SignIn")->IsActiveSelf());

    Press("Preferences");
    ASSERT_TRUE(WaitForText(Devices().gameServices.User().displayName));
    Press("SignOut");
    Press("Preferences");
    EXPECT_TRUE(WaitForText("게스트"));
}

TEST_F(Preferences, NoFailureOfTheGameServicesKeepsThePlayerFromARun) {
    EnterAsGuest();
    Press("Preferences");
    Press("CloudSave");
    EXPECT_TRUE(Shows("Sign in to use cloud saves"));

    Devices().gameServices.SetReachable(false);
    Press("SignIn");
    // Closes the message about the failed sign-in, so that the second attempt can be made.
    Press("Confirm");
    Devices().gameServices.SetReachable(true);
    Press("SignIn");
    Press("Preferences");
    Devices().gameServices.SetReachable(false);
    Press("CloudSave");
    Press("CloudLoad");
    ASSERT_TRUE(WaitForButton("Close"));
    EXPECT_FALSE(Shows("Sign in to use cloud saves"));
    // One failed save and one failed load make 2.
    EXPECT_EQ(Sent("CloudSaveFailData") + Sent("CloudLoadFailData"), 2);

    Do("back");
    Press("Start");
    EXPECT_EQ(Sent("GameStartData"), 1);
}

TEST_F(DeveloperPanel, ShipsSwitchedOffAndOtherwiseGivesGoldAndCharacters) {
    // Rows are 50 apart: at a height of 1000, rows 0 and 1 are tapped at y = 880 and 830.
    const auto tapRow = [this](float row) { TapAt({50, WorldState<Screen>().Size().y - 120 - 50 * row}); };
    EnterAsGuest();
    tapRow(0);
    EXPECT_EQ(Saved().Gold(), 0);

    Override("template: screens/developer_panel\ncomponents: {Debugger: {active: true}}");
    EnterAsGuest();
    tapRow(0);
    tapRow(0);
    // Two taps on the first row bring 100 gold each.
    EXPECT_EQ(Saved().Gold(), 200);
    tapRow(1);
    EXPECT_TRUE(std::ranges::all_of(*PlayerTable::i(), &PlayerData::CheckIsUnlocked));
}

}  // namespace
}  // namespace Korvane::Runvale
