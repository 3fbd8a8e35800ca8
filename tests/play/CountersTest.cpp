/*
 * Checks the labels and the bar that show gold, scores, rank and experience. Small templates are
 * authored as YAML with a label and a counter, spawned, and read after the value behind them has
 * changed in Memory or in the session. Watch records the successive texts of a label, which makes
 * the steps of a count visible. The templates must be overridden before the game starts, because
 * the assets are built then.
 */
#include "engine/audio/AudioManager.h"
#include "engine/widgets/Slider.h"
#include "messages/AccountMessages.h"
#include "messages/SessionMessages.h"
#include "play/ScreenTest.h"
#include "ui/counters/Counters.h"

namespace Korvane::Runvale {
namespace {

using testing::ElementsAre;

class Counters : public ScreenTest {
protected:
    /// Starts the game with a template "counter" of a label and these components.
    void StartWith(const std::string& components) {
        Override("{template: counter, components: {Canvas: , Label: , " + components + "}}");
        Start();
    }
    Ref<Label> AddCounter() {
        const Ref<Label> label = Spawn("counter")->Find<Label>();
        Step();
        return label;
    }
    /// The texts that the label takes on during the next second.
    std::vector<std::string> Watch(Ref<Label> label) {
        // The list begins with the text at the time of the call, so a label that does not change
        // gives one entry.
        std::vector<std::string> texts{label->Text()};
        for (int frame = 0; frame < Playtest::FramesPerSecond; ++frame) {
            Step();
            if (label->Text() != texts.back()) texts.push_back(label->Text());
        }
        return texts;
    }
    static bool IsHeard(std::string_view group) { return Service<AudioManager>().PlayingCount(group) > 0; }
};

TEST_F(Counters, OnlyTheNewestOfAKindCountsAndItGoesOnDuringAPause) {
    StartWith("UIGoldCounter: {translationStep: 2}");
    Memory::i()->SetGold(997);
    const Ref<Label> older = AddCounter(), newer = AddCounter();
    SetTimeScale(0);
    Memory::i()->SetGold(1002);
    Step(6);
    // The older label has jumped to the new value, while after six frames the newer one has yet to
    // take its first step.
    EXPECT_EQ(older->Text(), "1,002");
    // Steps of 2 lead from 997 to 999 and 1,001; the last one is cut short at 1,002 and does not
    // overshoot.
    EXPECT_THAT(Watch(newer), ElementsAre("997", "999", "1,001", "1,002"));

    // With the newer label inactive the older one takes over the counting. Downwards, too, the
    // last step is cut short: 1,000 is followed by 999, not 998.
    newer->Owner().SetActive(false);
    Memory::i()->SetGold(999);
    EXPECT_THAT(Watch(older), ElementsAre("1,002", "1,000", "999"));
}

TEST_F(Counters, WithoutAnIntervalACounterJumpsWithTheSoundOfItsDirection) {
    StartWith("UIGoldCounter: {translationInterval: 0, increaseSound: sounds/coin, decreaseSound: sounds/poof}");
    Memory::i()->SetGold(10);
    const Ref<Label> label = AddCounter();
    EXPECT_FALSE(IsHeard("coin")) << "the first value is shown silently";

    Memory::i()->SetGold(50);
    Step();
    EXPECT_EQ(label->Text(), "50");
    EXPECT_TRUE(IsHeard("coin"));
    EXPECT_FALSE(IsHeard("poof"));
    Memory::i()->SetGold(20);
    Step();
    EXPECT_TRUE(IsHeard("poof"));
}

TEST_F(Counters, EachShowsItsOwnSource) {
    // Each expected text also names its template, so no two cases may share a text.
    const std::pair<const char*, const char*> cases[] = {
        {"UIAdRewardCounter: ", "8"},    {"UIAdRewardRemainCounter: ", "0"},
        {"UIBestScoreCounter: ", "11"},  {"UIAdRewardRemainCounter: {isMaxValue: true}", "5"},
        {"UIDistanceCounter: ", "12"},   {"UIFriendCounter: ", "13"},
        {"UIScoreCounter: ", "14"},      {"UIStageIndexCounter: {format: 'No{0}'}", "No15"},
        {"UITotalScoreCounter: ", "16"},
    };
    for (const auto& [counter, text] : cases) {
        Override(fmt::format("{{template: shows/{}, components: {{Canvas: , Label: , {}}}}}", text, counter));
    }
    Start();
    // The reward is 2.5 times the 3 gold of the session, and 7.5 is shown as 8.
    Session().rewardAdValueData = 2.5f;
    Session().SetSessionGold(3);
    // Seven ads are more than the daily cap of 5, so the remaining count reads 0 and not -2. With
    // isMaxValue the counter shows the cap itself.
    Memory::i()->SetTodayRewardAdPlayCount(7);
    Memory::i()->SetScoreRecord(11);
    Session().SetSessionDistanceCount(12);
    Session().SetStageFriendCount(13);
    Session().SetTempSessionScore(14);
    Session().SetStageIndex(15);
    Session().SetSessionScore(16);
    for (const auto& [counter, text] : cases) {
        const Ref<Label> label = Spawn(fmt::format("shows/{}", text))->Find<Label>();
        Step();
        EXPECT_EQ(label->Text(), text) << counter;
    }
}

TEST_F(Counters, TheRankIsWaitedFor) {
    Override(R"(
template: rank
components: {Canvas: , Label: {text: unknown}, UIRankCounter: {text: ., loadingIcon: ./Icon}}
children: {Icon: {active: false}}
)");
    Start();
    for (const auto& [rank, text] : {std::pair(57, "57"), {-1, "-"}}) {
        // Zero stands for a rank not yet known, which keeps the icon showing. A rank of -1 is an
        // answer too and appears as a dash.
        Session().rank = 0;
        const Ref<SceneObject> icon = Spawn("rank")->FindChild("Icon");
        StepSeconds(1);
        EXPECT_TRUE(icon->IsActive());
        EXPECT_FALSE(Shows("unknown"));
        Session().rank = rank;
        Step();
        EXPECT_FALSE(icon->IsActive());
        EXPECT_TRUE(Shows(text));
    }
}

TEST_F(Counters, TheFriendsWhoEarnedExperienceShowBesideTheBarUntilTheNextStage) {
    BeginRun("....@....");
    StepSeconds(2);
    Session().SetStageFriendCount(2);
    Send(AddExpRequest{200});
    Step();
    EXPECT_TRUE(Shows("+2"));
    Send(StageStartRequest{.stageIndex = 2});
    Step();
    // The text has to go away altogether, not merely fall back to zero.
    EXPECT_FALSE(Shows("+2") || Shows("+0"));
}

TEST_F(Counters, TheExperienceBarComesBackForAGainFillsLevelByLevelAndHides) {
    Override(R"(
template: account/levels
components:
  LevelTable: {levelDataList: [{level: 1, requireExpToLevelUp: 100}, {level: 2, requireExpToLevelUp: 150}]}
)");
    BeginRun("....@....");
    // Inactive objects are included because the bar is switched off when it hides.
    const Ref<Slider> bar = FindAllInWorld<Slider>(Search::IncludeInactive).at(0);
    const auto isHidden = [&] { return !bar->Owner().IsActive(); };
    ASSERT_TRUE(StepUntil(isHidden));

    // From level 1, 100 of the 280 lead to level 2 and 150 more to level 3, which leaves 30. The
    // table has no row for level 3, so the bar still measures against 150, the last row.
    Send(AddExpRequest{280});
    for (const char* level : {"Level 2", "Level 3"}) {
        ASSERT_TRUE(StepUntil([&] { return Shows(level); })) << level;
        // At each new level the bar is seen empty before it fills again.
        EXPECT_EQ(bar->Value(), 0);
    }
    StepSeconds(1);
    EXPECT_TRUE(Shows("Lv 3"));
    EXPECT_FLOAT_EQ(bar->Value(), 30.f / 150);

    // 30 + 45 = 75, which is half of 150. The gain comes while the bar waits to hide and starts
    // that wait afresh.
    Send(AddExpRequest{45});
    StepSeconds(1);
    EXPECT_FALSE(isHidden()) << "a gain calls off the hiding";
    EXPECT_TRUE(StepUntil(isHidden, 1));
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);

    Memory::i()->SetLevel(1);
    Memory::i()->SetExp(10);
    // The message makes the bar take up the loaded level 1 with 10 experience; 10 more give 20 of
    // 100.
    Send(CloudLoadData{});
    Send(AddExpRequest{10});
    EXPECT_TRUE(StepUntil(isHidden)) << "the bar goes on from a loaded save";
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
}

}  // namespace
}  // namespace Korvane::Runvale
