/*
 * Plays short runs on small layouts and compares where the character stands, which ground tiles
 * are reserved and how many lives are left. Asset overrides come before the run begins, since a
 * launch reads them; gestures then go through the driver or straight into the input. Places are
 * tiles, with x to the right and y up the track. The count of reserved tiles shows whether a move,
 * a disposal or the last hit has left anything behind.
 */
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Services.h"
#include "framework/pool/ObjectPool.h"
#include "gameplay/tiles/FireTile.h"
#include "gameplay/tiles/MovingPlatform.h"
#include "gameplay/track/GroundCollider.h"
#include "gameplay/track/PatternGrid.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

// The start is (0, 0). The walls leave x from -3 to 3 and y up to 2 free, which is where the
// blocked moves in the tests end.
constexpr const char* OpenField = R"(
    TTTTTTTTT
    T.......T
    T.......T
    T...@...T
    T.......T)";

class MovementTest : public RunTest {
protected:
    void UseStyle(std::string_view style, float moveTime = 0.2f) {
        Override(fmt::format("{{PlayerData: characters/pip, movementStyle: {}, moveTime: {}}}", style, moveTime));
    }

    // A character at rest holds one tile, and during a move both the one it leaves and the one it
    // goes to.
    static int ReservedTiles() {
        return static_cast<int>(std::ranges::count_if(FindAllInWorld<GroundCollider>(), &GroundCollider::Occupied));
    }

    /// Returns the content of the first cell that has a `T` to the pool, and places it again.
    template <class T>
    static Ref<T> Reuse() {
        const Ref<T> content = FindAllInWorld<T>().front();
        const Ref<PatternGrid> cell = content->Owner().template FindInParents<PatternGrid>();
        cell->Deinitialize();
        cell->Initialize(1);
        // The pool has to give back this very object, so that references taken before the reuse
        // still name the placed content.
        EXPECT_TRUE(content->IsLive());
        return content;
    }
};

TEST_F(MovementTest, InADiscreteStyleEachGestureIsOneMoveTheWayTheFingerWent) {
    for (const char* style : {"DISCRETE_JUMP", "DISCRETE_WALK"}) {
        SCOPED_TRACE(style);
        UseStyle(style);
        BeginRun(OpenField);
        Walk("ULL");
        Do("swipe up");
        StepSeconds(1);
        EXPECT_THAT(Place(), IsOnTile(-2, 2));
        // From (-2, 2) the first U runs into the wall; R, D, R, R then lead to (1, 1).
        Walk("URDRR");
        EXPECT_THAT(Place(), IsOnTile(1, 1));
        EXPECT_EQ(ReservedTiles(), 1);
    }
}

TEST_F(MovementTest, InAContinuousStyleTheCharacterGoesOnSmoothlyUntilBlockedOrTurned) {
    for (const char* style : {"CONTINUOS_JUMP", "CONTINUOS_WALK"}) {
        SCOPED_TRACE(style);
        UseStyle(style, 0.27f);
        BeginRun(OpenField);
        Do("swipe right");
        for (int frame = 0; frame < 45; ++frame) {
            const float before = Place().x;
            Step();
            // Each frame has to advance, yet by less than 0.07 of a tile, so both a stop between
            // tiles and a leap would show.
            EXPECT_THAT(Place().x - before, testing::AllOf(testing::Gt(0), testing::Lt(0.07f)));
        }
        StepSeconds(1);
        EXPECT_THAT(Place(), IsOnTile(3, 0));
        Do("swipe left");
        Do("tap");
        StepSeconds(2);
        EXPECT_THAT(Place(), IsOnTile(2, 2));
    }
}

TEST_F(MovementTest, AGestureMadeDuringAMoveIsKeptForAQuarterOfASecond) {
    UseStyle("DISCRETE_JUMP", 1);
    for (const auto& [secondsEarly, right] : {std::pair(0.2f, 1), std::pair(0.35f, 0)}) {
        BeginRun(OpenField);
        Do("tap");
        // The tap's move lasts 1 second. A swipe 0.75 seconds in is still remembered at its end
        // and leads to x = 1; one at 0.6 seconds has lapsed by then, and x stays 0.
        StepSeconds(0.95f - secondsEarly);
        Do("swipe right");
        StepSeconds(2);
        EXPECT_THAT(Place(), IsOnTile(right, 1));
    }
}

TEST_F(MovementTest, AShortDragIsATapAndTheSettingsCanChangeWhatGesturesMean) {
    const std::pair<const char*, Vec2> cases[] = {
        {"tapToMove: true", {0, 1}}, {"tapToMove: false", {1, 0}}, {"flipVerticalInput: false", {0, -1}}};
    for (const auto& [setting, place] : cases) {
        SCOPED_TRACE(setting);
        changedAssets.reset();
        Override(fmt::format("GameSettings: settings\n{}", setting));
        BeginRun(OpenField);
        const Vec2 middle = WorldState<Screen>().Size() / 2.f;
        WorldState<Input>().Press(0, middle);
        // A drag of 20 to the right still counts as a tap and goes up; with tapToMove off the same
        // drag goes right, and with flipVerticalInput off the tap goes down.
        WorldState<Input>().Release(0, middle + Vec2(20, 0));
        StepSeconds(1);
        EXPECT_THAT(Place(), IsOnTile(place.x, place.y));
    }
}

TEST_F(MovementTest, ATouchThatBeganWhileThePlayerWasHeldEndsItsFrameWithNeitherAMoveNorAViewCheck) {
    BeginRun(OpenField);
    CharacterController& controller = ThePlayer()->GetController();
    const Vec2 middle = WorldState<Screen>().Size() / 2.f;
    controller.SetActivated(false);
    WorldState<Input>().Press(0, middle);
    Step();
    controller.SetActivated(true);
    WorldState<Input>().Release(0, middle);
    // Every character asks once a frame.
    const auto viewChecksOfAFrame = [this] {
        const int before = Sent("CheckInCameraBoundRequest");
        Step();
        return Sent("CheckInCameraBoundRequest") - before;
    };
    // The controller was not active when this touch began. The frame in which it ends leaves the
    // player's view check out, so the next frame sends one request more.
    const int whenTheTouchEnds = viewChecksOfAFrame();
    EXPECT_EQ(viewChecksOfAFrame(), whenTheTouchEnds + 1);
    StepSeconds(1);
    EXPECT_THAT(Place(), IsOnTile(0, 0));
}

TEST_F(MovementTest, SmashablesShowTheirEffectAndKeepBlocking) {
    BeginRun("...x@P...");
    for (const auto& [move, effect] : {std::pair("L", "effects/smash"), std::pair("R", "effects/pot_shards")}) {
        const auto isShown = [name = effect] {
            return std::ranges::count(RootObjects(), name, &SceneObject::Name) > 0;
        };
        Walk(move);
        EXPECT_FALSE(isShown());
        // The effect does not come with the bump itself but shortly after, and it is gone again 4
        // seconds later.
        StepSeconds(0.15f);
        EXPECT_TRUE(isShown());
        EXPECT_THAT(Place(), IsOnTile(0, 0));
        StepSeconds(4);
        EXPECT_FALSE(isShown());
    }
}

TEST_F(MovementTest, WhatIsHitStopsByItsColliderAndIsSmashedByItsBody) {
    Override(R"(
template: test/shelled
abstract: true
components:
  Smashable: {onSmashFX: effects/smash}
children:
  Parts:
    children:
      Shell:
        components: {Body: }
        children:
          Solid:
            layer: Obstacle
            components: {BoxCollider: {center: [0, 1.5, 0], size: 3}}
---
template: test/soft_shell
extends: test/shelled
children: {Parts: {children: {Shell: {tag: Smashable, children: {Solid: {tag: Barrier}}}}}}
---
template: test/hard_shell
extends: test/shelled
children: {Parts: {children: {Shell: {tag: Barrier, children: {Solid: {tag: Smashable}}}}}}
)");
    BeginRun("...s@h...", R"({"s": {like: ., prop: test/soft_shell}, "h": {like: ., prop: test/hard_shell}})");
    const auto smashes = [] { return std::ranges::count(RootObjects(), "effects/smash", &SceneObject::Name); };
    // The soft shell has the Smashable tag on its body, the hard one on its collider. Both block,
    // but only the bumps to the left add an effect, so the count goes 1, 1, 2.
    for (const auto& [move, seen] : {std::pair("L", 1), std::pair("R", 1), std::pair("L", 2)}) {
        Walk(move);
        StepSeconds(0.3f);
        EXPECT_EQ(smashes(), seen) << move;
        EXPECT_THAT(Place(), IsOnTile(0, 0));
    }
}

TEST_F(MovementTest, SlidesCarryTheCharacterRoundBendsAtTheirOwnPaceAndABumperSendsItBack) {
    BeginRun(R"(
        ..o......
        .........
        ..1<7....
        ....^....
        ....@....)");
    Do("tap");
    // 0.18 seconds for the step onto the first slide, then 3.5 tiles at 0.35 each: (0, 2), (-1,
    // 2), (-2, 2) and halfway to (-2, 3), so y is about 2.5.
    StepSeconds(0.18f + 3.5f * 0.35f);
    EXPECT_THAT(Place().y, testing::FloatNear(2.4f, 0.2f));
    StepSeconds(1);
    EXPECT_THAT(Place(), IsOnTile(-2, 3));
    EXPECT_THAT(ThePlayer()->Owner().Scale(), IsAt(1, 1, 1));
    Do("tap");
    StepSeconds(0.45f);
    EXPECT_THAT(Place(), IsOnTile(-2, 3));
    EXPECT_THAT(ThePlayer()->Owner().Forward(), IsAt(0, 0, 1));
}

TEST_F(MovementTest, AButtonOpensItsDoorsForGood) {
    BeginRun(R"(
        TTTTDTTTT
        ....@b...)");
    Walk("U");
    EXPECT_THAT(Place(), IsOnTile(0, 0));
    // The button is pressed and left twice; a door that followed the button or toggled would be
    // shut again by now.
    Walk("RLRL");
    Walk("UU");
    EXPECT_THAT(Place(), IsOnTile(0, 2));
}

TEST_F(MovementTest, APlatformCarriesItsRiderAndStartsAfreshWhenReused) {
    Override(R"(
template: test/raft
extends: tiles/raft
components: {MovingPlatform: {positiveMoves: 2, negativeMoves: 1, moveSpeed: 4, platformChangeDelay: 0.3}}
)");
    BeginRun(R"(
        .........
        ~~~~R~~~~
        ..@......)",
             "{R: {tile: test/raft}}");
    const Ref<MovingPlatform> raft = FindAllInWorld<MovingPlatform>().front();
    const auto raftPlace = [&] { return PlaceOf(*raft->Owner().FindPath("Parts/Base")); };
    ASSERT_TRUE(StepUntil([&] { return raftPlace().x < 0.01f; }));
    // Asked before the step aboard, so the 3.4 seconds cover that step and the 3.2 seconds of
    // riding.
    const Vec3 foretold = raft->PositionIn(3.4f);
    Walk("U");
    StepSeconds(3.2f);
    EXPECT_THAT(Place(), IsOnTile(3, 1));
    EXPECT_NEAR(ThePlayer()->Owner().Position().x, foretold.x, 0.2f);
    Walk("U");
    EXPECT_THAT(Place(), IsOnTile(3, 2));

    // Leaves a reservation behind on purpose: after the reuse, the character's own tile is the one
    // that may still be taken.
    raft->Owner().FindInChildren<GroundCollider>()->SetOccupied(true);
    Reuse<MovingPlatform>();
    EXPECT_EQ(ReservedTiles(), 1);
    StepSeconds(1);
    EXPECT_NEAR(raftPlace().x, 1, 0.05f);
}

TEST_F(MovementTest, FireBurnsEveryOtherPhaseCountedFromItsLatestPlacement) {
    BeginRun("....@F...");
    ASSERT_TRUE(StepUntil([] { return FindAllInWorld<FireTile>().front()->IsBurning(); }));
    StepSeconds(1);
    // Reused a second into burning, so a clock that ran on would be out of step. With a phase of
    // P, counted from here, the tile is out until P, burns until 2P and is out until 3P; the
    // character steps on just after 2P and survives until it burns again.
    const Ref<FireTile> fire = Reuse<FireTile>();
    const float phase = fire->PhaseTime();
    StepSeconds(phase - 0.05f);
    EXPECT_FALSE(fire->IsBurning());
    StepSeconds(0.1f);
    EXPECT_TRUE(fire->IsBurning());
    StepSeconds(phase);
    Walk("R");
    StepSeconds(phase - 0.5f);
    EXPECT_TRUE(ThePlayer());
    EXPECT_TRUE(StepUntil(IsOver));
}

TEST_F(MovementTest, ADisposedCharacterFreesBothItsTiles) {
    BeginRun(OpenField);
    Do("tap");
    EXPECT_EQ(ReservedTiles(), 2);
    ThePlayer()->Dispose();
    EXPECT_EQ(ReservedTiles(), 0);
}

TEST_F(MovementTest, CinematicModeEndsAMoveWhereItIsAndFreesBothItsTiles) {
    BeginRun(OpenField);
    Do("tap");
    ASSERT_EQ(ReservedTiles(), 2);
    // A place between two tiles: the move may be neither completed nor taken back.
    const Vec2 taken = Place();
    ThePlayer()->SetCinematic(true);
    StepSeconds(1);
    EXPECT_THAT(Place(), IsOnTile(taken.x, taken.y));
    EXPECT_EQ(ReservedTiles(), 0);
}

TEST_F(MovementTest, AGoalTileStopsThePlayer) {
    BeginRun(OpenField);
    Do("tap");
    // The tag is set while the move to that tile is under way, so it has to be noticed on arrival.
    for (const Ref<GroundCollider>& ground : FindAllInWorld<GroundCollider>()) {
        if (glm::distance(PlaceOf(ground->Owner()), Vec2(0, 1)) < 0.5f) ground->Owner().SetTag("Goal");
    }
    StepSeconds(0.5f);
    Walk("UL");
    EXPECT_THAT(Place(), IsOnTile(0, 1));
}

TEST_F(MovementTest, HitsCostLivesExceptWhileInvincibleAndTheLastStopsTheCharacterWhereItIs) {
    Override("{PlayerData: characters/pip, lives: 3}");
    BeginRun(OpenField);
    CharacterController& player = ThePlayer()->Controller();
    // The hit 1 second after the first is ignored and the one after 2 seconds counts, so the
    // protection lasts longer than 1 second and no more than 2.
    for (const int left : {2, 2, 1}) {
        player.Collide();
        EXPECT_EQ(player.Lives(), left);
        StepSeconds(1);
    }
    StepSeconds(1);
    Do("tap");
    Step(3);
    const Vec2 caught = Place();
    player.Collide();
    Do("swipe left");
    StepSeconds(1);
    EXPECT_THAT(Place(), IsOnTile(caught.x, caught.y));
    EXPECT_EQ(ReservedTiles(), 0);
}

}  // namespace

}  // namespace Korvane::Runvale
