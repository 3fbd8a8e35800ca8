/*
 * Brings the game into awkward states, such as failed sign ins, skipped ads, pauses during a fall
 * or random input, and checks that a player can still get to a new run. ExpectANewRun is the
 * common test: it presses whatever button leads on until a run has started, then checks that the
 * character moves. It leaves that run one step in, and several tests go on from there.
 */
#include "play/ScreenTest.h"
#include "playtest/Gestures.h"

namespace Korvane::Runvale {
namespace {

// The last row is where the character starts, so one step up reaches the coin and a second one the
// water.
constexpr const char* CoinThenWater = "....~.... ....$.... ....@....";

class NoDeadEnd : public ScreenTest {
protected:
    // Set before a test starts the game. With a chance of 1, the offer of an ad does not depend on
    // luck.
    NoDeadEnd() { Override("{GameSettings: settings, chanceToRewardAd: 1}"); }

    /// Presses whatever leads on, as a player would, until a new run has begun and answers to a tap.
    void ExpectANewRun() {
        // The order is the priority, as the first button that can be pressed is taken. Start comes
        // before Close, and Pause is last because it interrupts a run that is still going, to
        // reach Restart.
        constexpr const char* WaysOn[] = {"Start", "Guest", "Confirm", "Restart", "Close", "Pause"};
        // Sixty looks of half a second each, so 30 seconds of game time before it gives up.
        constexpr int Patience = 60;
        const int runs = Sent("GameStartData");
        for (int look = 0; look < Patience && Sent("GameStartData") == runs; ++look) {
            StepSeconds(0.5f);
            const auto way = std::ranges::find_if(WaysOn, CanPress);
            if (way != std::end(WaysOn)) Press(*way);
        }
        ASSERT_EQ(Sent("GameStartData"), runs + 1) << game->Answer("step 1");
        const Vec3 before = ThePlayer()->Owner().Position();
        // A run that has started but is frozen or blocked would pass the count above, so the step
        // has to move the character.
        Walk("U");
        EXPECT_NE(ThePlayer()->Owner().Position(), before);
    }

    void LoseARunWithGold() {
        BeginRun(CoinThenWater);
        Walk("UU");
    }
};

TEST_F(NoDeadEnd, AfterASignInThatFailsAtThePopup) {
    Start();
    Devices().gameServices.SetReachable(false);
    Press("SignIn");
    ASSERT_TRUE(StepUntil([] { return CanPress("Confirm"); }));
    EXPECT_TRUE(Shows("Could not sign in."));
    ExpectANewRun();
}

TEST_F(NoDeadEnd, AfterASignInThatFailsAtStartUp) {
    Start();
    Press("SignIn");
    ExpectANewRun();

    // The sign in above is remembered, so this launch tries it by itself and fails without the
    // service.
    Launch();
    Devices().gameServices.SetReachable(false);
    ExpectANewRun();
    EXPECT_EQ(Sent("LoginFailureData"), 1);
}

TEST_F(NoDeadEnd, AfterCallsFromThePreferencesThatFail) {
    EnterMainMenu();
    Devices().gameServices.SetReachable(false);
    Press("Preferences");
    Press("SignIn");
    Press("Confirm");
    // The service is back for one sign in, since saving and loading are to fail for a player who
    // is signed in. Each of the two then adds one failure message.
    Devices().gameServices.SetReachable(true);
    Press("SignIn");
    Press("Preferences");
    Devices().gameServices.SetReachable(false);
    Press("CloudSave");
    Press("CloudLoad");
    ExpectANewRun();
    EXPECT_EQ(Sent("CloudSaveFailData") + Sent("CloudLoadFailData"), 2);
}

TEST_F(NoDeadEnd, AfterAnAdThatIsSkippedOrNotReady) {
    LoseARunWithGold();
    Press("WatchAd");
    // Closed at once, so the ad pays nothing.
    Press("Close");
    Devices().unitAds.SetReachable(false);
    Devices().placementAds.SetReachable(false);
    ExpectANewRun();

    // Whatever was loaded before the networks went away is used up first.
    for (int run = 0; run < 3 && !Shows("No ad is ready yet."); ++run) {
        if (run > 0) ExpectANewRun();
        // ExpectANewRun has already walked onto the coin, so this one step ends the run in the
        // water with gold in hand.
        Walk("U");
        Press("WatchAd");
        Step(6);
    }
    EXPECT_TRUE(Shows("No ad is ready yet."));
    ExpectANewRun();
    EXPECT_EQ(Sent("RewardedGoldOpenRequest"), 0);
}

TEST_F(NoDeadEnd, AfterARestartFromThePauseTheNextScenesAreNotFrozen) {
    BeginRun(CoinThenWater);
    Press("Pause");
    EXPECT_EQ(Time().scale, 0);
    Press("Restart");
    FinishLoading();
    EXPECT_EQ(Time().scale, 1);
    Press("Roster");
    ExpectANewRun();
}

TEST_F(NoDeadEnd, TheBackKeyPausesAndResumesHoweverFastItIsPressed) {
    BeginRun(CoinThenWater);
    for (int presses = 1; presses <= 4; ++presses) {
        // All presses arrive before the next frame. An odd number must leave the game paused and
        // an even one running, so 3 presses pause it.
        for (int press = 0; press < presses; ++press) WorldState<Input>().PressBack();
        Step(10);
        const bool paused = presses % 2 == 1;
        EXPECT_EQ(CanPress("Resume"), paused);
        EXPECT_EQ(Time().scale, paused ? 0 : 1);
        // Each round has to begin with a running game, or the next count would come out reversed.
        if (paused) Press("Resume");
    }
}

TEST_F(NoDeadEnd, WhenThePauseComesAtAnyMomentOfAFatalFall) {
    BeginRun(CoinThenWater);
    Walk("U");
    Do("tap");
    // The first fall is timed in frames, so that later runs can place the pause relative to its
    // end.
    const std::int64_t jumped = Time().frame;
    ASSERT_TRUE(StepUntil(IsOver));
    const auto fallFrames = static_cast<int>(Time().frame - jumped);

    // With a fall of 20 frames the back key comes after 10, 18, 19, 20 and 21 frames, the last of
    // these when the run is already over.
    for (const int early : {fallFrames / 2, 2, 1, 0, -1}) {
        SCOPED_TRACE(early);
        ExpectANewRun();
        // The character already stands one step up, just as in the timed run, so the tap leads
        // into the water again.
        Do("tap");
        Step(fallFrames - early);
        Do("back");
    }
    ExpectANewRun();
}

TEST_F(NoDeadEnd, AfterTheBackKeyOnAnyScreen) {
    const std::vector<std::string> paths[] = {{},
                                              {"Guest"},
                                              {"SignIn", "Leaderboard"},
                                              {"Guest", "Preferences"},
                                              {"Guest", "Roster"},
                                              {"Guest", "Shop"},
                                              {"Guest", "Shop", "Draw"},
                                              {"Guest", "Start"}};
    for (const auto& path : paths) {
        SCOPED_TRACE(testing::PrintToString(path));
        Start();
        Memory::i()->SetGold(500);
        for (const std::string& button : path) Press(button);
        for (int press = 0; press < 30; ++press) {
            Do("back");
            Step(9);
        }
        ExpectANewRun();
        // The last login outlasts a new start, so without this the path that signs in would change
        // where the next one begins.
        Memory::SetLastLoginPlatform(Platform::Guest);
    }
}

TEST_F(NoDeadEnd, AfterADoubleTapOnAnyButtonAndNothingHappensTwice) {
    // The order matters: each button has to be on the screen that the one before it leads to.
    const std::pair<const char*, const char*> tour[] = {
        {"Guest", "LogoutRequest"},           {"Preferences", "PreferencesOpenRequest"},
        {"Close", "PreferencesCloseRequest"}, {"Roster", "RosterOpenRequest"},
        {"Close", "RosterCloseRequest"},      {"Shop", "GachaponShopOpenRequest"},
        {"Draw", "CharacterGachaponRequest"}, {"Confirm", "GachaponShopCloseRequest"},
        {"Start", "GameStartRequest"},        {"Pause", "GamePauseRequest"},
        {"Resume", "GameResumeRequest"},      {"Restart", "GameRestartRequest"},
    };
    // The second tap comes either straight after the first or six frames later, when the screen
    // may already be changing.
    for (const int framesBetween : {0, 6}) {
        Start();
        Memory::i()->SetGold(500);
        for (const auto& [button, request] : tour) {
            SCOPED_TRACE(button);
            ASSERT_TRUE(StepUntil([name = button] { return CanPress(name); }, 30));
            const int sent = Sent(request);
            DoubleTap(button, framesBetween);
            EXPECT_EQ(Sent(request), sent + 1);
        }
        ExpectANewRun();
    }
}

TEST_F(NoDeadEnd, AfterAMonkeyHasHadTheGame) {
    // The seed is set before Start, so each round has its own and a failing one can be repeated.
    for (seed = 1; seed <= 3; ++seed) {
        Start();
        Memory::i()->SetGold(300);
        Do("monkey 3000");
        ExpectANewRun();
    }
}

}  // namespace
}  // namespace Korvane::Runvale
