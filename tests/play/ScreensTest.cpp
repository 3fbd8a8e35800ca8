/*
 * Plays the game through its menus, runs, tallies and game over, and checks which screens open,
 * what they show and what can be pressed. Most tests enter the main menu or begin a run on a drawn
 * track, send records straight to the screens, and step until the effect is due. The count that
 * Send returns tells whether a record found a taker, so 0 marks a request that was turned down.
 * Data is overridden before the menu or run that has to read it.
 */
#include <nlohmann/json.hpp>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"
#include "framework/effects/UITimedParticle.h"
#include "gameplay/session/GameOverContextData.h"
#include "gameplay/tiles/Markers.h"
#include "messages/AccountMessages.h"
#include "messages/AppMessages.h"
#include "messages/SessionMessages.h"
#include "play/ScreenTest.h"
#include "ui/counters/UIFloatingText.h"
#include "ui/menus/MessageScreens.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UIRewardedGold.h"
#include "ui/scoreboards/ScoreCounters.h"
#include "ui/scoreboards/UIGameOverScoreboard.h"
#include "ui/scoreboards/UIStageClearScoreboard.h"
#include "ui/scoreboards/UIStageStartScoreboard.h"
#include "ui/screens/PlainScreens.h"

namespace Korvane::Runvale {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Screens : public ScreenTest {
protected:
    // Messages without a place of their own sit at -225; one with a place in the world takes the
    // screen height of that place.
    static float MessageHeight() { return UIMessageBar::i()->Owner().FindChild("Pivot")->LocalPosition().y; }

    /// Begins a run, and returns the request of a speaker of long-lived test bubbles.
    FollowerDialogStartRequest BeginRunWithASpeaker() {
        // A lifetime of 100 seconds outlasts the tests, so a bubble that vanishes was ended by a
        // request and not by its own clock.
        Override("{template: test_bubble, components: {Rect: , UITimedParticle: {lifetime: 100}}}");
        BeginRun("....@....");
        StepSeconds(3);
        return {Assets().FindTemplate("test_bubble")->Find<UITimedParticle>(),
                CreateObject("Pivot")->Add<DialogPivot>()};
    }
};

TEST_F(Screens, TheGameSceneBringsOneMainMenuAndOneUnderlayer) {
    const auto screens = [&] { return nlohmann::json::parse(game->Answer("step 1"))["screens"]; };
    Start();
    EXPECT_THAT(screens(), ElementsAre("UILoginPopup"));
    EXPECT_TRUE(Shows("v" + Devices().device.Version()));
    EnterGameScene();
    // Both screens are already open, so a second request finds no taker and neither screen can
    // appear twice.
    EXPECT_EQ(Send(MainMenuOpenRequest{}), 0);
    EXPECT_EQ(Send(UnderlayerOpenRequest{}), 0);
    // The router hears the end of a stage's cinematic, which opens nothing.
    EXPECT_EQ(Send(StageClearCinematicFinishData{}), 1);
    EXPECT_THAT(screens(), ElementsAre("UIMainMenu", "UIUnderlayer"));
}

TEST_F(Screens, EveryAnswerOfTheCloudEndsTheWaitWithItsOwnMessage) {
    EnterMainMenu();
    const auto expectMessage = [&](auto answer, const char* message) {
        // Each round blocks the menu again, so every one of the four answers has to lift the block
        // by itself, the two failures included.
        Send(CloudProcessStartData{});
        EXPECT_FALSE(CanPress("Start"));
        Send(answer);
        Step();
        EXPECT_TRUE(CanPress("Start"));
        EXPECT_TRUE(Shows(message)) << message;
    };
    expectMessage(CloudSaveData{}, "Saved to the cloud.");
    expectMessage(CloudSaveFailData{"Unreachable"}, "Could not save to the cloud.");
    expectMessage(CloudLoadData{}, "Loaded from the cloud.");
    expectMessage(CloudLoadFailData{"Unreachable"}, "Could not load from the cloud.");
}

TEST_F(Screens, ANewMessageTakesOverTheBarAndGetsItsFullTime) {
    EnterMainMenu();
    Send(MessageDisplayRequest{"First"});
    EXPECT_EQ(MessageHeight(), -225);
    StepSeconds(1);
    const Vec3 player = ThePlayer()->Owner().Position();
    Send(AddGoldRequest(7, player));
    EXPECT_FLOAT_EQ(MessageHeight(), Camera::Main()->WorldToScreen(player).y);
    // Gold given without a place must not put up a message, or it would take the bar from "Get 7",
    // which is looked for below.
    Send(AddGoldRequest(8));
    StepSeconds(1);
    // At a time scale of 0 the message's clock has to stand still: three seconds of steps leave it
    // up, and one more second at normal scale ends it.
    SetTimeScale(0);
    StepSeconds(3);
    EXPECT_FALSE(Shows("First"));
    EXPECT_TRUE(Shows("Get 7"));

    SetTimeScale(1);
    StepSeconds(1);
    EXPECT_FALSE(UIMessageBar::IsInitialized());
}

TEST_F(Screens, ACoinsTextAppearsOverItAndEndsWithItsAnimation) {
    BeginRun("....$.... ....@....");
    Recorder<FloatingTextRequest> requests;
    Walk("U");
    ASSERT_EQ(requests.Count(), 1);
    // This reference turns false once the text is destroyed, which is how the last check sees it
    // go.
    const Ref<UIFloatingText> text = UIMainMenu::i()->Owner().FindInChildren<UIFloatingText>();
    ASSERT_TRUE(text && Shows("+5"));
    const Vec2 coin(Camera::Main()->WorldToScreen(requests.records[0].worldPosition));
    EXPECT_LT(glm::distance(Vec2(text->Owner().Position()), coin), 1);
    StepSeconds(1);
    EXPECT_FALSE(text);
}

TEST_F(Screens, ASpeechBubbleEndsOnRequestAndLeavesNoSubscriptionBehind) {
    const FollowerDialogStartRequest speech = BeginRunWithASpeaker();
    // Taken after the set-up and compared after three rounds, so a subscription left behind by
    // each bubble would show up as a growing count.
    const std::size_t subscriptions = Bus::Instance().SubscriptionCount();
    for (int round = 0; round < 3; ++round) {
        Send(speech);
        const Ref<UITimedParticle> bubble = UIMainMenu::i()->Owner().FindInChildren<UITimedParticle>();
        // An end request names the speaker it is meant for. The player is not the one speaking
        // here, so its request reaches no bubble, while the pivot's owner reaches one.
        EXPECT_EQ(Send(UITimedParticleEndRequest{ThePlayer()->Owner()}), 0);
        EXPECT_EQ(Send(UITimedParticleEndRequest{speech.pivot->Owner()}), 1);
        Step();
        EXPECT_FALSE(bubble);
    }
    EXPECT_EQ(Bus::Instance().SubscriptionCount(), subscriptions);
}

TEST_F(Screens, SpeechBubblesMakeWayForTheTallyOfAClearedStage) {
    const FollowerDialogStartRequest speech = BeginRunWithASpeaker();
    const auto bubbles = [] { return UIMainMenu::i()->Owner().FindAllInChildren<UITimedParticle>().size(); };

    EXPECT_EQ(Send(speech), 1);
    // The start of the cinematic does two things: it removes the bubble that is up, and it turns
    // new ones away until the scoreboard has gone.
    Send(StageClearCinematicStartData{{.stageIndex = 1, .stageDistance = 40, .stageFriendCount = 2}});
    Step();
    EXPECT_EQ(bubbles(), 0u);
    EXPECT_EQ(Send(speech), 0);
    ASSERT_TRUE(StepUntil([] { return !UIStageClearScoreboard::IsInitialized(); }));
    EXPECT_EQ(Send(speech), 1);
    // A count of 1 also shows that the speech refused during the tally was dropped and not kept
    // for later.
    EXPECT_EQ(bubbles(), 1u);
}

TEST_F(Screens, ASpeechBubbleAtEitherSideStaysOnScreenAndPointsAtItsSpeaker) {
    EnterMainMenu();
    const float width = WorldState<Screen>().Size().x;
    // Tries a speaker close to the left edge, one in the middle and one close to the right edge.
    // The balloon has to shift inwards at the sides while its tail stays within a pixel of the
    // speaker.
    for (const float x : {0.05f * width, 0.5f * width, 0.95f * width}) {
        const Ref<SceneObject> bubble = Spawn("bubbles/here");
        bubble->SetParent(UIMainMenu::i()->Owner(), Keep::LocalPose);
        bubble->SetPosition({x, 400, 0});
        StepSeconds(0.5f);
        const Ref<SceneObject> balloon = bubble->FindChild("Balloon");
        // Size does not include the scale, so the two are multiplied before halving. The position
        // is taken as the middle of the balloon.
        const float halfWidth = balloon->Find<Rect>()->Size().x * balloon->Scale().x / 2;
        EXPECT_GE(balloon->Position().x - halfWidth, 0);
        EXPECT_LE(balloon->Position().x + halfWidth, width);
        EXPECT_NEAR(balloon->FindChild("Tail")->Position().x, x, 1);
    }
}

TEST_F(Screens, TheMenuWithdrawsItsOfferOfADrawWhenAnotherSaveIsLoaded) {
    Start();
    Saved().SetGold(100);
    EnterGameScene();
    ASSERT_TRUE(WaitForButton("Shop"));
    // To the menu, an emptied save followed by the news of a cloud load is a switch to a poorer
    // save. The shop, on offer at 100 gold, has to go while the start button stays.
    Saved().SetGold(0);
    Send(CloudLoadData{});
    Step();
    EXPECT_TRUE(CanPress("Start"));
    EXPECT_FALSE(CanPress("Shop"));
}

TEST_F(Screens, TheMenuNamesTheCharacterInThePlayersLanguage) {
    EnterMainMenu();
    EXPECT_TRUE(Shows("Pip"));
    Send(LanguageChangeRequest{.language = "Korean"});
    Step();
    EXPECT_FALSE(Shows("Pip"));
    // Translated after the change of language, so the expected text is the Korean one; the check
    // before it rules out a fallback to "Pip".
    EXPECT_TRUE(Shows(Translate("pip")));
}

TEST_F(Screens, ThePartnersButtonsShowOnlyWhereItsServiceIsOnAndAskForASignIn) {
    EnterMainMenu();
    EXPECT_FALSE(CanPress("PartnerLink"));

    // The menu is entered again after these overrides, since the one already open was built
    // without them.
    Override("{GameSettings: settings, buildSettings: {enableVelmora: true}}");
    Override("{VelmoraSettings: services/reward_points, aesKey: 0123456789abcdef0123456789abcdef}");
    EnterMainMenu();
    Do("press PartnerLink");
    EXPECT_TRUE(Shows("Please sign in first."));
    EXPECT_EQ(MessageHeight(), -225);
}

TEST_F(Screens, DuringARunOnlyThePauseButtonTakesTouches) {
    BeginRun("....@....");
    // A tally, a gain of experience and a message are all up at once, so that as much as possible
    // lies over the track while touches are tested.
    Send(StageClearScoreboardOpenRequest{1, 40, 2});
    Send(AddExpRequest{100});
    Send(MessageDisplayRequest{"Hello"});
    StepSeconds(1);
    const Vec2 size = WorldState<Screen>().Size();
    // Scans from 1 to 89 percent of the height, at three widths, for any widget that would swallow
    // a touch. The last tenth is left out, and the one button that may be reached is counted
    // separately.
    for (float y = 0.01f; y < 0.9f; y += 0.02f) {
        for (const float x : {0.1f, 0.5f, 0.9f}) EXPECT_TRUE(WorldState<WidgetSystem>().IsOpen(Vec2(x, y) * size));
    }
    EXPECT_EQ(WorldState<WidgetSystem>().ReachableButtons().size(), 1);
}

TEST_F(Screens, TheTallyMovesTheLeadingDigitFirstAndLetsTheScoreCatchUp) {
    struct Case {
        StageClearScoreboardOpenRequest request;
        std::vector<int> scores;
    };
    // The first four totals are the distance times one more than the friends: 40 * 3 = 120, 212 *
    // 1 = 212, 1000 * 2 = 2000 and 0 * 6 = 0. Steps follow the leading digit of what is left to
    // count: 212 goes 100, 200, 210, 211, 212. The first case moves in tens all the way to 120
    // because its 40 and the 80 added for friends are counted as separate amounts.
    const Case cases[] = {
        {{1, 40, 2}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
        {{1, 212, 0}, {0, 100, 200, 210, 211, 212}},
        {{1, 1000, 1}, {0, 1000, 2000}},
        {{1, 0, 5}, {0}},
        {{1, 5, 3, 0.5f, 0.5f}, {0, 1, 2, 3, 4, 5}},
    };
    EnterMainMenu();
    for (const auto& [request, scores] : cases) {
        // One more point each round sets the session score apart from the temporary one, so there
        // is something to catch up with when the tally ends.
        Session().SetSessionScore(Session().SessionScore() + 1);
        ASSERT_EQ(Send(request), 1);
        // A tally already under way turns a second one down, so the numbers 7 and 7 must not show
        // up in the sequence.
        EXPECT_EQ(Send(StageClearScoreboardOpenRequest{2, 7, 7}), 0);
        EXPECT_NE(Session().TempSessionScore(), Session().SessionScore());
        const Ref<UIStageScoreCounter> counter = UIStageClearScoreboard::i()->StageScoreCounter();
        // Only changes are recorded, starting from 0, so the sequence does not depend on how many
        // frames each value stays up.
        std::vector<int> seen{0};
        ASSERT_TRUE(StepUntil([&] {
            // The counter is destroyed together with the scoreboard, so the reference is tested
            // before each reading, and its loss ends the wait.
            if (counter && counter->Value() != seen.back()) seen.push_back(counter->Value());
            return !counter;
        }));
        EXPECT_THAT(seen, ElementsAreArray(scores));
        EXPECT_EQ(Session().TempSessionScore(), Session().SessionScore());
    }
}

TEST_F(Screens, AClearedStageIsTalliedAndTheNextIsAnnouncedUntilTheTallyHasGone) {
    BeginRun("....N.... ....E.... ......... ......... ....@....");
    EXPECT_TRUE(UIStageStartScoreboard::IsInitialized());
    ASSERT_TRUE(StepUntil([] { return !UIStageStartScoreboard::IsInitialized(); }, 2));

    Walk("UUUU");
    StepSeconds(1);
    std::vector<std::pair<int, float>> rows;
    for (const auto& row : FindAllInWorld<UIAbstractScoreCounter>()) {
        rows.emplace_back(row->Value(), row->Owner().Find<Rect>()->AnchoredPosition().y);
    }
    using Row = std::pair<int, float>;
    // Caught one second into the tally: the upper two rows show 1 and 2 while the lower two still
    // show 0. The rows stand 88 apart, from 264 down to 0.
    EXPECT_THAT(rows, ElementsAre(Row(1, 264), Row(2, 176), Row(0, 88), Row(0, 0)));

    ASSERT_TRUE(StepUntil([] { return !UIStageClearScoreboard::IsInitialized(); }));
    // The announcement follows the tally and does not overlap it, so it is looked for a quarter of
    // a second after the scoreboard has gone.
    StepSeconds(0.25f);
    ASSERT_TRUE(UIStageStartScoreboard::IsInitialized());
    EXPECT_EQ(UIStageStartScoreboard::i()->Owner().FindPath("Panel/Number")->Find<Label>()->Text(), "2");
    EXPECT_TRUE(StepUntil([] { return !UIStageStartScoreboard::IsInitialized(); }, 2));
}

TEST_F(Screens, TheGameOverScoreboardShowsItsEndingOrDoesWithout) {
    EnterMainMenu();
    const GameOverContextData& fall = *Assets().Find<GameOverContextData>("endings/fall");
    // A message without a phrase is shown as it was sent, and an ending with nothing in it gets a
    // general sentence.
    const std::pair<GameOverCinematicFinishData, const char*> cases[] = {
        {{fall.wallpaper, fall.sound, fall.message}, "Oops! Mind the gap."},
        {{nullptr, nullptr, "No phrase of this name"}, "No phrase of this name"},
        {{}, "That's it for this run!"},
    };
    for (const auto& [ending, text] : cases) {
        Send(ending);
        // An ending that arrives after the first must not replace it; the text expected below is
        // that of the first.
        Send(GameOverCinematicFinishData{.message = "Too late"});
        Step();
        EXPECT_TRUE(Shows(text)) << text;
        const Ref<Image> image = UIGameOverScoreboard::i()->Owner().FindPath("Panel/Wallpaper")->Find<Image>();
        EXPECT_EQ(image->GetSprite(), ending.wallpaper);
        // Without a wallpaper the image stays in place but is made fully transparent.
        EXPECT_EQ(image->GetColor().a, ending.wallpaper ? 1 : 0);
        // Closes the board and gives it half a second to go, so that the next case opens a new
        // one.
        Send(GameOverScoreboardCloseRequest{});
        StepSeconds(0.5f);
    }
}

TEST_F(Screens, EveryEndingHasAPictureAndAPhrase) {
    Start();
    // Goes through the endings found in the assets, so a new one that lacks a wallpaper or a
    // phrase fails here under its own name.
    for (const GameOverContextData* ending : Assets().All<GameOverContextData>()) {
        EXPECT_TRUE(ending->wallpaper) << ending->Name();
        EXPECT_NE(Translate(ending->message), "") << ending->Name();
    }
}

TEST_F(Screens, TheBarsAfterARunAreThoseThatAreOfUse) {
    struct Case {
        bool isNewRecord;
        int gold, runGold, adsToday, adChance;
        std::vector<std::string> bars;
    };
    // The cases sit on either side of a limit. The shop appears at 100 gold but not at 99. With
    // four ads seen today a fifth is offered, and with five seen there is no more. The first case
    // earned no gold in its run and the last has a chance of 0, so neither offers an ad.
    const Case cases[] = {
        {false, 0, 0, 0, 1, {"bars/total_score", "bars/restart"}},
        {true, 100, 5, 4, 1, {"bars/best_score", "bars/shop", "bars/ad", "bars/restart"}},
        {false, 99, 5, 5, 1, {"bars/total_score", "bars/restart"}},
        {false, 0, 5, 0, 0, {"bars/total_score", "bars/restart"}},
    };
    for (const Case& run : cases) {
        // Doubled braces are how fmt writes a single one; the lone pair takes the chance.
        Override(fmt::format("{{GameSettings: settings, chanceToRewardAd: {}}}", run.adChance));
        EnterMainMenu();
        Session().isNewRecord = run.isNewRecord;
        Session().SetSessionGold(run.runGold);
        Memory::i()->SetGold(run.gold);
        Memory::i()->AdCountReset();
        Memory::i()->SetTodayRewardAdPlayCount(run.adsToday);
        Send(GameOverScoreboardOpenRequest{});
        StepSeconds(2);

        std::vector<std::string> bars;
        for (const Ref<SceneObject>& bar : UIGameOverScoreboard::i()->Owner().FindChild("Bars")->Children()) {
            // Bars are stacked without holes where one is left out. The third has two before it in
            // the list, so it is expected at -180 * 2 = -360.
            EXPECT_EQ(bar->Find<Rect>()->AnchoredPosition().y, -180 * std::ssize(bars));
            bars.push_back(bar->Name());
        }
        EXPECT_EQ(bars, run.bars);
        EXPECT_TRUE(Shows("Stage"));
    }
}

TEST_F(Screens, ARewardedAdPaysOnceInAShowerOfCoins) {
    // A chance of 1 and a table with a single value take the luck out of the test: the ad is
    // offered for certain and pays twice the run's gold.
    Override(
        "{GameSettings: settings, chanceToRewardAd: 1, rewardAdValueTable: {valueTable: [{value: 2, weight: 1}]}}");
    BeginRun("....~.... ....$.... ....@....");
    Walk("UU");
    Press("WatchAd");
    EXPECT_TRUE(UIButtonBlocker::IsInitialized());
    StepSeconds(4);
    Press("Close");
    ASSERT_TRUE(StepUntil(UIRewardedGold::IsInitialized));
    // Going back must not close the reward or bring its button forward; the button still has to
    // come in its own time.
    Do("back");
    EXPECT_FALSE(CanPress("Confirm"));
    ASSERT_TRUE(StepUntil([] { return CanPress("Confirm"); }));
    EXPECT_EQ(UIRewardedGold::i()->Owner().FindChild("Coins")->FindAllInChildren<Image>().size(), 10);
    // The coin paid 5 during the run and the ad adds 5 * 2 = 10. The same sum after confirming
    // shows that the button pays nothing more.
    EXPECT_EQ(Memory::i()->Gold(), 15);

    Press("Confirm");
    StepSeconds(1);
    EXPECT_TRUE(CanPress("Restart"));
    EXPECT_FALSE(CanPress("WatchAd"));
    EXPECT_EQ(Memory::i()->Gold(), 15);
}

}  // namespace
}  // namespace Korvane::Runvale
