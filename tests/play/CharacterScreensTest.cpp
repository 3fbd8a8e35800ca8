/*
 * Drives the shop, the roster and the character card through their buttons and swipes, and checks
 * what is saved, shown and sent. The shop tests prepare gold and waiting rewards, then follow a
 * draw through its timed steps. The roster tests open on a chosen character and measure the
 * figures by scale, material and place on the screen. Several tests also look at Player::Buffer,
 * because figures that are just for show must not be listed there among the characters in play.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/widgets/RawImage.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/PlayerTable.h"
#include "play/ScreenTest.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/roster/RosterCharacter.h"
#include "ui/roster/UICharacter.h"

namespace Korvane::Runvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const PlayerData& Row(int index) {
    return *PlayerTable::i()->GetPlayerData(index);
}

std::string NameOf(int index) {
    return Translate(Row(index).Name());
}

class Shop : public ScreenTest {
protected:
    /// Into the main menu with that much gold, and so with the bar that leads to the shop.
    void StartWith(int gold, std::vector<int> waitingRewards = {}) {
        // The first entry provides a save to write to, and the second builds the menu from the
        // values written.
        EnterAsGuest();
        Saved().SetGold(gold);
        Saved().SetRewardCharacterIndexList(std::move(waitingRewards));
        EnterAsGuest();
    }
};

TEST_F(Shop, DoubleTapsPayForOneDrawAndNothingInterruptsIt) {
    StartWith(350);
    // The second tap must not fall through to the draw: the price of 100 is shown, but the gold is
    // still 350.
    DoubleTap("Shop");
    ASSERT_TRUE(WaitForText("100"));
    EXPECT_EQ(Saved().Gold(), 350);
    EXPECT_FALSE(Shows("Free"));
    EXPECT_EQ(Service<AudioManager>().CurrentMusic()->Name(), "shop");

    // Two taps pay once, 350 - 100 = 250. The back key that follows must not break off the draw,
    // and no button can be reached while it runs.
    DoubleTap("Draw");
    Do("back");
    EXPECT_EQ(Saved().Gold(), 250);
    EXPECT_THAT(WorldState<WidgetSystem>().ReachableButtons(), IsEmpty());
    EXPECT_EQ(Sent("GachaponShopCloseRequest"), 0);

    DoubleTap("Confirm");
    Press("Start");
    EXPECT_EQ(Sent("GameStartData"), 1);
    EXPECT_EQ(Saved().Gold(), 250);
}

TEST_F(Shop, AWaitingRewardIsDrawnFreeAndPresentedOnTime) {
    StartWith(30, {3});
    Press("Shop");
    ASSERT_TRUE(WaitForText("Free"));
    const Ref<Animator> machine = FindAllInWorld<Animator>().at(0);
    ASSERT_EQ(machine->Name(), "Machine");

    Press("Draw");
    double since = Time().now;
    // Gives the time from since to the moment the condition holds, or -1 if it does not come,
    // which is out of range for the checks below. It captures since by reference, so setting since
    // again moves the zero point for later calls.
    const auto secondsUntil = [&](const std::function<bool()>& condition) {
        return StepUntil(condition) ? Time().now - since : -1;
    };
    constexpr double Slack = 0.06;
    // These three times all count from the press on Draw, not from one another. The machine's Ref
    // turns empty once the machine is destroyed.
    EXPECT_NEAR(secondsUntil([&] { return machine->IsInState("In"); }), 0.5, Slack);
    EXPECT_NEAR(secondsUntil([&] { return machine->IsInState("Out"); }), 2.5, Slack);
    EXPECT_NEAR(secondsUntil([&] { return !machine; }), 3.5, Slack);

    ASSERT_TRUE(StepUntil([] { return !FindAllInWorld<Player>().empty(); }));
    // From here on the times count from the figure's first appearance.
    since = Time().now;
    SceneObject& figure = FindAllInWorld<Player>().front()->Owner();
    const Vec3 facing = figure.Forward();
    EXPECT_NEAR(secondsUntil([] { return Sent("ButtonBlockerCloseRequest") > 0; }), 0.5, Slack);
    // After half a second the figure is still flat. It turns 120 degrees by the time its name
    // appears, and the two extra frames bring it to full size.
    EXPECT_NEAR(figure.Scale().y, 0, 0.05);
    EXPECT_NEAR(secondsUntil([] { return Shows(NameOf(3)); }), 1, Slack);
    EXPECT_NEAR(SignedAngle(facing, figure.Forward(), Axis::Up), 120, 5);
    Step(2);
    EXPECT_FLOAT_EQ(figure.LocalScale().y, GameSettings::Instance().selectedRosterScale);
    EXPECT_TRUE(figure.FindInChildren<Animator>()->IsInState("Greet"));
    EXPECT_THAT(Player::Buffer(), IsEmpty());

    ASSERT_TRUE(WaitForButton("Confirm"));
    Do("back");
    ASSERT_TRUE(WaitForButton("Start"));
    // The reward was free, so the 30 gold that would not have paid for a draw are untouched.
    EXPECT_EQ(Saved().Gold(), 30);
    EXPECT_EQ(Saved().PlayerIndex(), 3);
}

TEST_F(ScreenTest, TheShopAndTheRosterRunAfterAPauseAndCanBeLeftBothWays) {
    const std::function<void()> waysIn[] = {[] { Send(GachaponShopOpenRequest{}); }, [] { Send(RosterOpenRequest{}); }};
    const std::function<void()> waysOut[] = {[this] { Do("back"); }, [this] { DoubleTap("Close"); }};
    // Every way in is paired with every way out, which makes four rounds. Each comes from a paused
    // game, so a time scale left at 0 would freeze the screen that opens.
    for (const auto& enter : waysIn) {
        for (const auto& leave : waysOut) {
            EnterAsGuest();
            Press("Start");
            Press("Pause");
            enter();
            ASSERT_TRUE(WaitForButton("Close"));
            EXPECT_EQ(Time().scale, 1);
            leave();
            ASSERT_TRUE(WaitForButton("Start"));
            // One load leads in and one leads out; the double tap on Close must not add a third.
            EXPECT_EQ(Sent("SceneLoadData"), 2);
        }
    }
}

class Roster : public ScreenTest {
protected:
    void OpenAs(int current) {
        EnterAsGuest();
        Row(current).Unlock();
        Saved().SetPlayerIndex(current);
        DoubleTap("Roster");
        StepSeconds(0.5f);
    }
    void Swipe(const std::string& direction) {
        Do("swipe " + direction);
        StepSeconds(1);
    }
    static Renderer& FigureOf(int index) {
        // Character indices begin at 1 and the list at 0. This relies on the figures being found
        // in the order of the table.
        const Ref<Player> figure = FindAllInWorld<RosterCharacter>().at(index - 1)->Owner().FindInChildren<Player>();
        return *figure->Owner().FindInChildren<Renderer>();
    }
    // The renderer sits below the Player in the tree, so the scale is taken from the Player
    // further up.
    static float ScaleOf(int index) { return FigureOf(index).Owner().FindInParents<Player>()->Owner().Scale().y; }
    // Viewport coordinates run from 0 to 1 across the screen, so 0.5 is the middle.
    static float ScreenXOf(int index) { return Camera::Main()->WorldToViewport(FigureOf(index).Owner().Position()).x; }
};

TEST_F(Roster, OpensOnTheCurrentCharacterBetweenItsLockedNeighbours) {
    OpenAs(3);
    EXPECT_TRUE(Shows(NameOf(3)));
    EXPECT_TRUE(Shows(Translate("Roster_Selected")));
    EXPECT_FALSE(CanPress("Select"));
    // Opening on the current character is not a change of focus and so is not announced.
    EXPECT_EQ(Sent("RosterRefreshRequest"), 0);

    EXPECT_NEAR(ScreenXOf(3), 0.5, 0.02);
    EXPECT_GT(ScreenXOf(4), 0.7);
    EXPECT_NEAR(ScaleOf(3), GameSettings::Instance().selectedRosterScale, 1e-3);
    EXPECT_NEAR(ScaleOf(4), GameSettings::Instance().unselectedRosterScale, 1e-3);
    EXPECT_NE(FigureOf(3).GetMaterial(), Row(3).onLockMaterial);
    EXPECT_EQ(FigureOf(4).GetMaterial(), Row(4).onLockMaterial);
    EXPECT_THAT(Player::Buffer(), IsEmpty());
}

TEST_F(Roster, OnlyAnUnlockedCharacterCanBeSelectedAndIsThenPlayed) {
    OpenAs(3);
    // A swipe to the right goes back by one, from 3 to 2, which is locked. Previous then leads to
    // 1, which can be selected without being unlocked here.
    Swipe("right");
    EXPECT_TRUE(Shows(NameOf(2)));
    EXPECT_TRUE(Shows(Translate("Roster_Locked")));
    EXPECT_FALSE(CanPress("Select"));
    EXPECT_GT(ScaleOf(2), ScaleOf(3));

    Press("Previous");
    Press("Select");
    EXPECT_EQ(Saved().PlayerIndex(), 1);
    EXPECT_FALSE(CanPress("Select"));
    Press("Close");
    ASSERT_TRUE(WaitForButton("Start"));
    // The addresses are compared, so the player must use this very row of the table.
    EXPECT_EQ(&Player::Buffer().at(0)->Controller().Data(), &Row(1));
}

TEST_F(Roster, AnnouncesEachChangeOfFocusOnceAndStopsAtBothEnds) {
    OpenAs(1);
    const int last = PlayerTable::i()->Count();
    const Recorder<RosterRefreshRequest> refreshes;
    Swipe("right");
    EXPECT_EQ(refreshes.Count(), 0);

    // Two swipes more than there are characters run against the end. With 10 characters, 12 swipes
    // give 9 announcements, one for each step from 1 to 10.
    for (int page = 0; page < last + 2; ++page) Swipe("left");
    ASSERT_EQ(refreshes.Count(), last - 1);
    EXPECT_EQ(refreshes.records.back().index, last);
    EXPECT_NEAR(ScreenXOf(last), 0.5, 0.02);
}

using CharacterCard = ScreenTest;

TEST_F(CharacterCard, ShowsItsCharacterThroughABoothThatGoesWithIt) {
    EnterAsGuest();
    const Ref<SceneObject> canvas = UIMainMenu::i()->Owner();
    const Ref<UICharacter> card = Instantiate(*Assets().FindTemplate("roster/card"), canvas)->Find<UICharacter>();
    card->Initialize(Row(2));
    Step();

    const Ref<UICharacterModel> booth = FindAllInWorld<UICharacterModel>().at(0);
    // The booth stands far below the scene, out of the main camera's sight.
    EXPECT_EQ(booth->Owner().Position(), Vec3(40, -10000, 0));
    EXPECT_THAT(booth->Owner().FindAllInChildren<Player>(Search::IncludeInactive),
                ElementsAre(testing::ResultOf([](Ref<Player> one) { return one->Name(); }, Row(2).prefab->Name())));
    // The one entry is the menu's own player; the figure in the booth is not counted.
    EXPECT_EQ(Player::Buffer().size(), 1);
    // A weak pointer, so that the test does not itself keep alive the texture whose release it
    // checks at the end.
    const std::weak_ptr<RenderTexture> texture = booth->modelCamera->Target();
    ASSERT_FALSE(texture.expired());
    EXPECT_EQ(card->Owner().FindInChildren<RawImage>()->Texture(), texture.lock());

    EXPECT_FALSE(CanPress("Select"));
    Row(2).Unlock();
    // Unlocking changes the character's data, and Refresh brings the card up to date with it.
    card->Refresh();
    Press("Select");
    EXPECT_EQ(Saved().PlayerIndex(), 2);
    FinishLoading();
    EXPECT_FALSE(booth);
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace Korvane::Runvale
