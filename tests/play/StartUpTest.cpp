/*
 * Runs the game from launch through its scene changes and checks what is sent, saved and shown on
 * the way. Start() can be called repeatedly within a test, and each call is a fresh start over the
 * same data folder, which is how the tests see whether settings persist. Scene tests count
 * messages or wait for the active scene to change, with real time as the measure for the loading
 * screen.
 */
#include "engine/audio/AudioManager.h"
#include "engine/text/Localization.h"
#include "engine/widgets/WidgetSystem.h"
#include "framework/scenes/SceneLoader.h"
#include "gameplay/account/Memory.h"
#include "messages/ScreenMessages.h"
#include "messages/SessionMessages.h"
#include "play/GameTest.h"

namespace Korvane::Runvale {
namespace {

using StartUp = GameTest;
using SceneLoading = GameTest;

const std::string& Language() {
    return WorldState<Localization>().CurrentLanguage();
}

TEST_F(StartUp, SendsItsTwoRequestsAFrameApartAndThenHasASaveFile) {
    Launch();
    Step();
    EXPECT_EQ(ActiveSceneName(), "start");
    EXPECT_EQ(Service<IDevice>().TargetFrameRate(), 60);
    EXPECT_EQ(Service<IDevice>().GetLoadingPriority(), LoadingPriority::High);
    EXPECT_EQ(Sent("AppInitializeRequest"), 1);
    EXPECT_EQ(Sent("AppStartRequest"), 0);
    EXPECT_FALSE(Memory::i()->HasFile());

    Step();
    EXPECT_EQ(Sent("AppStartRequest"), 1);
    EXPECT_TRUE(Memory::i()->HasFile());
}

// The country decides, not the language: en_KR gives Korean and ko_US gives English. A locale
// without a country, such as C, falls back to English.
TEST_F(StartUp, TheCountryChoosesTheFirstLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"}, {"en_KR", "Korean"}, {"ko_US", "English"}, {"de_DE", "English"}, {"C", "English"},
    };
    for (const auto& [name, expected] : cases) {
        // The game is ended before its folder is deleted, and the folder has to go because a saved
        // language would win over the locale.
        game.reset();
        std::filesystem::remove_all(dataFolder.Path());
        locale = name;
        Start();
        EXPECT_EQ(Language(), expected) << name;
    }
}

TEST_F(StartUp, LaterStartsKeepThePlayersLanguage) {
    locale = "ko_KR.UTF-8";
    Start();
    locale = "en_US.UTF-8";
    Start();
    // The saved language is taken up without a change request being sent.
    EXPECT_EQ(Sent("LanguageChangeRequest"), 0);
    EXPECT_EQ(Language(), "Korean");

    Send(LanguageChangeRequest{.isToggle = true});
    // This locale alone would give Korean, so English below can only come from the save.
    locale = "ko_KR.UTF-8";
    Start();
    EXPECT_EQ(Language(), "English");
}

TEST_F(StartUp, ToggleWrapsAroundTheLanguagesAndLeavesAnUnknownOne) {
    Start();
    Send(LanguageChangeRequest{.isToggle = true});
    EXPECT_EQ(Language(), "Korean");

    Send(LanguageChangeRequest{.language = "Elvish"});
    // Recording begins after the switch to Elvish, so the single change counted is the one from
    // the toggle: it is announced although the language stays as it was.
    Recorder<LanguageChangeData> changes;
    Send(LanguageChangeRequest{.isToggle = true});
    EXPECT_EQ(Language(), "Elvish");
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(StartUp, SoundThatWasSwitchedOffStaysOff) {
    Start();
    EXPECT_FALSE(Service<AudioManager>().MixerMuted());
    Send(SoundToggleRequest{false});

    Start();
    const AudioManager& audio = Service<AudioManager>();
    // Joined with "and" here and "or" below, so both the mixer and the playlists have to follow
    // the switch each time.
    EXPECT_TRUE(audio.MixerMuted() && audio.PlaylistsMuted());
    Send(SoundToggleRequest{true});
    EXPECT_FALSE(audio.MixerMuted() || audio.PlaylistsMuted());
}

TEST_F(SceneLoading, TheLoadingScreenStaysForASecondOfRealTimeEvenInAPause) {
    // With a time scale of 0 game time stands still, so a wait counted in game time would never
    // end.
    for (const float timeScale : {1.f, 0.f}) {
        Start();
        Recorder<SceneLoadData> loaded;
        SetTimeScale(timeScale);
        Send(GameSceneLoadRequest{});
        Step(10);
        EXPECT_EQ(ActiveSceneName(), "start") << "the old scene stays until it is covered";

        ASSERT_TRUE(StepUntil([] { return ActiveSceneName() == "game"; }));
        const double loadBegan = Time().realNow - 2 * Time().realDelta;  // One frame to ready it, one to swap.
        EXPECT_THAT(WorldState<WidgetSystem>().VisibleTexts(), testing::Contains("Laying the track..."));

        ASSERT_TRUE(StepUntil([&] { return loaded.Count() > 0; }));
        EXPECT_GE(Time().realNow - loadBegan, 1);
        EXPECT_LT(Time().realNow - loadBegan, 1.1);
        EXPECT_EQ(loaded.records[0].scene, ActiveScene());
        EXPECT_TRUE(SceneLoader::IsInitialized());
        FinishLoading();
    }
}

TEST_F(SceneLoading, ARequestDuringALoadIsDropped) {
    Start();
    Send(GameRestartData{});
    // Less than the loading screen's one second, so the second request falls within the first
    // load.
    StepSeconds(0.8f);
    Send(GameRestartData{});
    StepSeconds(5);
    EXPECT_EQ(Sent("SceneLoadData"), 1);
}

TEST_F(SceneLoading, RosterAndShopOpenDirectlyAndLeadBackThroughTheLoadingScreen) {
    Start();
    EnterGameScene();
    const Ref<Memory> memory = Memory::i();
    const auto visit = [&](auto open, auto close, std::string_view scene) {
        // Counted relative to the start of the visit: opening and closing together may add only
        // one load, the one on the way back.
        const int loads = Sent("SceneLoadData");
        Send(open);
        ASSERT_TRUE(StepUntil([&] { return ActiveSceneName() == scene; }, 0.1f));
        StepSeconds(1);
        Send(close);
        FinishLoading();
        EXPECT_EQ(ActiveSceneName(), "game");
        EXPECT_EQ(Sent("SceneLoadData"), loads + 1);
    };
    visit(RosterOpenRequest{}, RosterCloseRequest{}, "roster");
    visit(GachaponShopOpenRequest{}, GachaponShopCloseRequest{}, "shop");
    // A reference turns false once its object is gone, so this shows that the same Memory outlived
    // all the scene changes.
    EXPECT_TRUE(memory);
}

TEST_F(SceneLoading, AnObjectMovedToTheGameSceneGoesWithIt) {
    Start();
    EnterGameScene();
    const Ref<SceneObject> bullet = CreateObject("bullet");
    KeepAcrossLoads(*bullet);
    // The object was set to survive loads; handing it to the game scene undoes that, so the next
    // load destroys it.
    Send(MoveObjectToMainSceneRequest{bullet});
    EnterGameScene();
    EXPECT_FALSE(bullet);
}

}  // namespace
}  // namespace Korvane::Runvale
