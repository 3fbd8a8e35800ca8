/*
 * Plays ads on two local networks, told apart by the letters A and B, and checks turns, rewards,
 * failures and daily caps. Watch is the usual path: it requests an ad, reads the network from the
 * text on screen, lets time pass and closes the ad with the back key. Most expectations then count
 * the start and end messages or read the day's counts from Memory. The networks are switched on
 * and off through Devices, and the date moves when a test adds to now.
 */
#include "messages/ScreenMessages.h"
#include "messages/SessionMessages.h"
#include "play/ServicesTest.h"

namespace Korvane::Runvale {
namespace {

using enum AdPlayType;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;

class Ads : public ServicesTest {
protected:
    // Seconds that are enough for a rewarded ad to pay; the 2.5 seconds used below are not.
    static constexpr float WholeAd = 3.1f;

    /// Has an ad played and closes it after `seconds`. Returns the letter of its network, or '-' when none showed.
    char Watch(AdPlayType type, float seconds = 0) {
        // The ad has to be on screen right after the request, as no frame is stepped before the
        // texts are read. With no ad text, the back key is not pressed, so it cannot reach the
        // screen underneath.
        Request(AdPlayRequest{type});
        for (const std::string& text : Texts()) {
            if (!text.starts_with("Local ad network")) continue;
            StepSeconds(seconds);
            PressBack();
            Step(AnswerFrames);
            return text.back();
        }
        return '-';
    }

    // A watch that showed nothing adds '-', so the result has one character for each request, such
    // as "-A".
    std::string WatchSeveral(AdPlayType type, int count) {
        std::string networks;
        while (std::ssize(networks) < count) networks += Watch(type);
        return networks;
    }
};

TEST_F(Ads, TheNetworksTakeTurnsAndAReadyOneStandsIn) {
    Start();
    EXPECT_EQ(WatchSeveral(Interstitial_Play, 3), "ABA");

    // After "ABA" the turn is B's, but with placementAds out of reach A shows a second time in a
    // row.
    Devices().placementAds.SetReachable(false);
    EXPECT_EQ(Watch(Interstitial_Play), 'A');
    Devices().placementAds.SetReachable(true);
    EXPECT_EQ(WatchSeveral(Reward_StageBonus, 2), "AB");

    // Six ads in all: 3 + 1 interstitials and 2 rewarded ones, which the two daily counts keep
    // apart.
    EXPECT_EQ(Sent("AdPlayStartData"), 6);
    EXPECT_EQ(Sent("AdPlayEndData"), 6);
    EXPECT_EQ(Memory::i()->TodayInstitialAdPlayCount(), 4);
    EXPECT_EQ(Memory::i()->TodayRewardAdPlayCount(), 2);
}

TEST_F(Ads, OnlyARewardedAdSpeaksOfAReward) {
    Start();
    for (const AdPlayType type : {Interstitial_Play, Interstitial_Play, Reward_StageBonus, Reward_StageBonus}) {
        Request(AdPlayRequest{type});
        const std::vector<std::string> texts = Texts();
        EXPECT_EQ(std::ranges::count(texts, "Reward ads pay only at the end"), type == Reward_StageBonus ? 1 : 0);
        EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.starts_with("Local ad"); }),
                  1);
        PressBack();
        Step(AnswerFrames);
    }
    EXPECT_EQ(Sent("AdPlayEndData"), 4);
}

TEST_F(Ads, OnlyARewardedAdWatchedToItsEndPaysOnEitherNetworkEvenInAPause) {
    Start();
    Recorder<AdPlayData> rewards;
    // Game time stands still from here on, yet the ads must still run to their end.
    SetTimeScale(0);
    for (const char network : {'A', 'B'}) EXPECT_EQ(Watch(Reward_StageBonus, 2.5f), network);
    for (const char network : {'A', 'B'}) EXPECT_EQ(Watch(Interstitial_Play, WholeAd), network);
    EXPECT_EQ(rewards.Count(), 0);

    for (const char network : {'A', 'B'}) EXPECT_EQ(Watch(Reward_StageBonus, WholeAd), network);
    EXPECT_THAT(rewards.records, Contains(Field(&AdPlayData::adPlayType, Reward_StageBonus)).Times(2));
    // All six ads end, although just the last two pay.
    EXPECT_EQ(Sent("AdPlayEndData"), 6);
}

TEST_F(Ads, AnAdCoversEverythingAndOutlastsASceneLoad) {
    Start();
    Request(AdPlayRequest{Interstitial_Play});
    EnterGameScene();

    // The ad was opened before the scene changed. Its Close button must still be there, and be the
    // one button that a touch can reach.
    const auto buttons = WorldState<WidgetSystem>().ReachableButtons();
    ASSERT_THAT(buttons, ElementsAre(Field(&WidgetSystem::ButtonOnScreen::name, "Close")));
    WorldState<Input>().Press(0, buttons[0].center);
    WorldState<Input>().Release(0, buttons[0].center);
    Step(AnswerFrames);
    EXPECT_EQ(Sent("AdPlayEndData"), 1);
}

TEST_F(Ads, WithNoNetworkARewardedAdSaysSoAndUnblocksAndLoadsAreSpacedOut) {
    Launch();
    Devices().unitAds.SetReachable(false);
    Devices().placementAds.SetReachable(false);
    Recorder<MessageBarOpenRequest> bars;
    StepSeconds(3);
    // The exact match also proves the spacing: three seconds bring one warning for each kind of ad
    // and no repeats.
    EXPECT_THAT(log.warnings,
                ElementsAre(StartsWith("Interstitial ad failed to load: "), StartsWith("Reward ad failed to load: ")));

    EXPECT_EQ(Watch(Reward_StageBonus), '-');
    EXPECT_EQ(Watch(Interstitial_Play), '-');
    // Both requests were refused, but just the rewarded one shows a message and lifts the button
    // blocker.
    EXPECT_THAT(bars.records, ElementsAre(Field(&MessageBarOpenRequest::message, "No ad is ready yet.")));
    EXPECT_EQ(Sent("ButtonBlockerCloseRequest"), 1);
    EXPECT_EQ(Memory::i()->TodayRewardAdPlayCount() + Memory::i()->TodayInstitialAdPlayCount(), 0);
    EXPECT_EQ(Devices().unitAds.LoadCount(), 2);

    Devices().unitAds.SetReachable(true);
    StepSeconds(2);
    // The first request after the network's return still finds nothing ready, and the second gets
    // an ad from A.
    EXPECT_EQ(WatchSeveral(Reward_StageBonus, 2), "-A");
}

TEST_F(Ads, TheDailyCapsHoldAcrossStartsAndResetWithTheDate) {
    Start();
    // Returns how many interstitial and rewarded ads were allowed. The limit of 99 ends the loops
    // if a cap should fail to hold.
    const auto watchAllAllowed = [this] {
        std::pair watched{0, 0};
        for (; watched.first < 99 && Memory::i()->CheckDailyInstitialAdVisible(); ++watched.first) {
            Watch(Interstitial_Play);
        }
        for (; watched.second < 99 && Memory::i()->CheckDailyRewardAdVisible(); ++watched.second) {
            Watch(Reward_StageBonus);
        }
        return watched;
    };
    EXPECT_EQ(watchAllAllowed(), std::pair(10, 5));

    // Eleven hours later the date is still the same, so a new start gives nothing back. The
    // twelfth hour brings the next date, and both caps reset without a start.
    now += std::chrono::hours(11);
    Start();
    EXPECT_EQ(watchAllAllowed(), std::pair(0, 0));
    now += std::chrono::hours(1);
    EXPECT_EQ(watchAllAllowed(), std::pair(10, 5));
}

TEST_F(Ads, RestartsBringInterstitialsOnlyUpToTheDaysCap) {
    Override("GameSettings: settings\nfreeGameRestartCount: 1\nmaxDailyInstitialAdCount: 2");
    Start();
    SignOut();
    const auto restart = [this] {
        const int ended = Sent("AdPlayEndData");
        Request(GameRestartRequest{});
        FinishLoading();
        // More starts than the ends counted before the request mean that this restart opened an
        // ad, which has to be closed.
        if (Sent("AdPlayStartData") > ended) PressBack();
    };
    for (int count = 0; count < 4; ++count) restart();
    EXPECT_EQ(Sent("AdPlayEndData"), 2);

    now += std::chrono::days(1);
    restart();
    EXPECT_EQ(Sent("AdPlayEndData"), 3);
}

}  // namespace
}  // namespace Korvane::Runvale
