/*
 * Checks the line of followers behind the player: its order and length, how its members step and
 * fall, and how a stage clear releases them. Followers join from the map or through a
 * PickupFollowerRequest and are kept in the Blackboard's list, nearest to the player first. The
 * tests walk the player and compare the places read from that list with the tiles just left.
 */
#include "engine/assets/AssetLibrary.h"
#include "gameplay/account/Memory.h"
#include "gameplay/bots/Follower.h"
#include "gameplay/items/CinematicPivot.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

using testing::ElementsAre;

class FollowersTest : public RunTest {
protected:
    // This is the live list, which shrinks as followers go. A test that needs them after a stage
    // clear takes a copy first.
    static const std::vector<Ref<Follower>>& Line() { return Blackboard::i()->followerList; }
    static void Rescue() { Send(PickupFollowerRequest{Assets().All<FollowerData>().front()}); }

    std::vector<Vec2> Places(const std::vector<Ref<Follower>>& followers = Line()) const {
        std::vector<Vec2> places;
        for (const Ref<Follower>& follower : followers) places.push_back(PlaceOf(follower->Owner()));
        return places;
    }
};

TEST_F(FollowersTest, TheRescuedFormALineOfFiveAtMostThatRetracesThePlayersSteps) {
    BeginRun(R"(
        ....fff..
        ....f....
        ....f....
        ....f....
        ....@....)");
    // The walk crosses all six f tiles and ends on (2, 6). The five followers stand on the last
    // five tiles before that, and the sixth request adds nobody.
    Walk("UUUURRUU");
    EXPECT_EQ(Sent("PickupFollowerRequest"), 6);
    EXPECT_THAT(Places(), ElementsAre(IsOnTile(2, 5), IsOnTile(2, 4), IsOnTile(1, 4), IsOnTile(0, 4), IsOnTile(0, 3)));

    Line()[2]->Dispose();
    // Losing the third of five also loses the two behind it, which leaves two.
    EXPECT_EQ(Line().size(), 2u);
    Rescue();
    Walk("U");
    EXPECT_THAT(Places(), ElementsAre(IsOnTile(2, 6), IsOnTile(2, 5), IsOnTile(2, 4)));
    ThePlayer()->Dispose();
    Step();
    EXPECT_TRUE(Line().empty() && FindAllInWorld<Follower>().empty());
}

TEST_F(FollowersTest, AFollowerStaysOnTheGridHoweverEarlyItIsToldToStep) {
    // Steps this slow are still under way when the player takes the next one.
    Override("{FollowerData: followers/base, moveTime: 0.6}");
    BeginRun("....@....");
    Do("tap");
    Rescue();
    Rescue();
    EXPECT_THAT(Places(), ElementsAre(IsOnTile(0, 0), IsOnTile(0, 0)));
    // Before its first frame, and then again and again in mid-step.
    Line().front()->Controller().Move(ThePlayer()->Owner());
    Walk("UUULUU");
    StepSeconds(1);
    for (const Vec2& place : Places()) {
        // Rounding accepts whichever tile the follower ended on, but not a place between two
        // tiles. The distance then shows that it kept up.
        EXPECT_THAT(place, IsOnTile(std::round(place.x), std::round(place.y)));
        EXPECT_LT(glm::distance(place, Place()), 2.5f);
    }
}

TEST_F(FollowersTest, AFallingFollowerIgnoresItsLeaderAndTakesThoseBehindWithIt) {
    BeginRun("....@~...");
    Rescue();
    Rescue();
    // Sets the first follower down on the water at (1, 0), beside the player.
    Line().front()->Owner().SetPosition(ThePlayer()->Owner().Position() + Direction{-1, 0}.Offset());
    Walk("UU");
    // The player has moved on two tiles, yet the falling follower has not been drawn along.
    EXPECT_THAT(Places().front(), IsOnTile(1, 0));
    StepSeconds(2);
    // Only the first was put on the water, but the second is gone as well.
    EXPECT_TRUE(Line().empty());
    EXPECT_FALSE(IsOver());
}

constexpr const char* Finish = R"(
    ....N....
    .*.....*.
    .........
    ....E....
    .........
    .........
    ....@....)";

TEST_F(FollowersTest, AStageClearScoresTheLineReleasesItOneByOneAndLeadsToTheNextStage) {
    Override(
        "{template: props/test_exit, extends: props/exit, components: {StageExit: {onStageClearCinematicRoutine: "
        "{}}}}");
    BeginRun(Finish, "{E: {like: ., prop: props/test_exit}}");
    Recorder<StageClearData> cleared;
    for (int count = 0; count < 3; ++count) Rescue();
    // The copy keeps hold of the followers after the line is emptied.
    const std::vector<Ref<Follower>> released = Line();
    const int exp = Memory::i()->Exp(), level = Memory::i()->Level();
    Walk("UUU");

    ASSERT_EQ(cleared.Count(), 1);
    EXPECT_EQ(cleared.records[0].stageDistance, 2);
    EXPECT_EQ(cleared.records[0].stageFriendCount, 3);
    // The distance of 2 and twice the 3 friends make 8.
    EXPECT_EQ(Blackboard::i()->SessionScore(), 2 + 2 * 3);
    // A gain that raises the level need not leave Exp() exactly 300 higher, so a higher level
    // counts too.
    EXPECT_TRUE(Memory::i()->Exp() == exp + 300 || Memory::i()->Level() > level);
    EXPECT_TRUE(Line().empty());
    // The first is released at once and the others 0.8 seconds apart, so the finish must come
    // after the third wait and not before.
    for (const int consumed : {1, 2, 3}) {
        EXPECT_EQ(Sent("FollowerConsumeData"), consumed);
        EXPECT_EQ(Sent("StageClearCinematicFinishData"), 0);
        StepSeconds(0.8f);
    }
    EXPECT_EQ(Sent("StageClearCinematicFinishData"), 1);
    StepSeconds(2);
    // The first two go to the * tiles at (-3, 5) and (3, 5). There is no third *, and the third
    // follower is gone.
    EXPECT_THAT(Places({released[0], released[1]}), ElementsAre(IsOnTile(-3, 5), IsOnTile(3, 5)));
    EXPECT_FALSE(released[2]);

    // From the exit at (0, 3) this steps back, crosses the exit again and reaches (0, 6) twice.
    // Neither the clear nor the new stage's distance may be counted a second time.
    Walk("DUUUUDU");
    EXPECT_EQ(cleared.Count(), 1);
    EXPECT_EQ(Blackboard::i()->StageIndex(), 2);
    EXPECT_EQ(Blackboard::i()->StageDistanceCount(), 1);
}

TEST_F(FollowersTest, TheCinematicEndsAMoveInMidStepAndSkipsAFollowerThatIsGone) {
    Override("{FollowerData: followers/base, moveTime: 2, ignoreGroundOccupy: true}");
    BeginRun(Finish);
    for (int count = 0; count < 3; ++count) Rescue();
    const std::vector<Ref<Follower>> released = Line();
    Walk("UUU");
    released[1]->Dispose();
    // With two-second steps this follower would still be on its way; the clear has already put it
    // on its tile.
    EXPECT_THAT(PlaceOf(released[2]->Owner()), IsOnTile(0, 3));
    StepSeconds(4);
    EXPECT_THAT(PlaceOf(released[0]->Owner()), IsOnTile(-3, 5));
    // The disposed follower is not counted, and its absence does not keep the cinematic from
    // finishing.
    EXPECT_EQ(Sent("FollowerConsumeData"), 2);
    EXPECT_EQ(Sent("StageClearCinematicFinishData"), 1);
}

}  // namespace

}  // namespace Korvane::Runvale
