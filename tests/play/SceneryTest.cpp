/*
 * Plays short tracks drawn as text and checks their surroundings: the margins, the gaps that run
 * off a row and the fire tiles. A character is a tile and a group is a row, farthest row first.
 * Places are counted in tiles from where the player starts.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Renderer.h"
#include "gameplay/tiles/FireTile.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

using SceneryTest = RunTest;

TEST_F(SceneryTest, TheMarginsKeepThePlayerOnTheTrack) {
    BeginRun("......... ....@.... .........");
    // Four tiles lie to the left of the start, so the fifth step must be held at -4. Nine steps
    // back would then reach 5 and are held at 4.
    Walk("LLLLL");
    EXPECT_THAT(Place(), IsOnTile(-4, 0));
    Walk("RRRRRRRRR");
    EXPECT_THAT(Place(), IsOnTile(4, 0));
    EXPECT_FALSE(IsOver());
}

TEST_F(SceneryTest, AGapAtTheEndOfARowRunsOnThroughThatMargin) {
    BeginRun("~~....... .~..@..~. .......~~");
    std::vector<Vec2> streams;
    for (const Ref<Renderer>& renderer : FindAllInWorld<Renderer>()) {
        const Model* model = renderer->GetModel();
        if (model && model->Id() == "tiles/meadow/margin_gap") streams.push_back(PlaceOf(renderer->Owner()));
    }
    // The middle row's gaps touch neither end, so they add no stream.
    EXPECT_THAT(streams, testing::UnorderedElementsAre(IsOnTile(-5, 1), IsOnTile(5, -1)));
}

TEST_F(SceneryTest, AFireTileThrowsSparksBeforeEveryFire) {
    BeginRun("....F.... ....@....");
    const Ref<FireTile> tile = FindAllInWorld<FireTile>().front();
    const auto sparks = [&] {
        Animator::PoseDecorations();
        return tile->Owner().FindPath("Parts/Sparks")->IsActiveSelf();
    };
    for (int fire = 0; fire < 3; ++fire) {
        // Each round starts more than a second before the change, so the few steps after it stay
        // clear of the last 0.6 seconds, where sparks are expected.
        ASSERT_TRUE(StepUntil([&] { return !tile->IsBurning() && tile->SecondsToChange() > 1; }));
        Do("step 5");
        EXPECT_FALSE(sparks());
        ASSERT_TRUE(StepUntil([&] { return tile->SecondsToChange() < 0.6f; }));
        EXPECT_TRUE(sparks());
    }
}

}  // namespace
}  // namespace Korvane::Runvale
