/*
 * Checks when enemies appear, how they move, and how they hold or hurt the player, on small maps
 * drawn as text. In a map the last row is the player's and earlier rows lie ahead; x counts from
 * the middle column and y from the player's row. Each test begins a run on such a map, steps the
 * time or walks, and reads the shared enemy list or the world.
 */
#include "gameplay/bots/Enemy.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/combat/Bullet.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

class EnemiesTest : public RunTest {
protected:
    static int EnemyCount() { return static_cast<int>(Enemy::EnemyList().size()); }
    // at() throws when there is no such enemy, so a test that lost its enemy fails instead of
    // reading past the end.
    Vec2 PlaceOfEnemy(int index = 0) const { return PlaceOf(Enemy::EnemyList().at(index)->Owner()); }
};

TEST_F(EnemiesTest, APlacedEnemyAppearsOnceAndWaitsForItsStageAndItsDelay) {
    BeginRun("...V..... ......... ....@....");
    ASSERT_EQ(EnemyCount(), 1);
    StepSeconds(0.4f);
    // V is one column left of the middle and two rows ahead of @, hence (-1, 2).
    EXPECT_THAT(PlaceOfEnemy(), IsOnTile(-1, 2));
    StepSeconds(0.4f);
    EXPECT_LT(PlaceOfEnemy().y, 1.5);

    // It charges off the end of the track, and no other comes.
    StepSeconds(12);
    EXPECT_EQ(EnemyCount(), 0);
}

TEST_F(EnemiesTest, AHutchWaitsUntilItsLastBeetleIsATileAwayAndAHomeTakesThemIn) {
    BeginRun("G.......M ....@....");
    ASSERT_TRUE(StepUntil([] { return EnemyCount() == 1; }, 0.3f * 2.4f + 0.1f));
    const Ref<Enemy> first = Enemy::EnemyList().front();
    // M is at x = 4 and G at x = -4, so the beetle is one tile from the hutch at 3 and almost home
    // below -3.5.
    ASSERT_TRUE(StepUntil([&] { return PlaceOfEnemy().x <= 3; }));
    EXPECT_FALSE(StepUntil([] { return EnemyCount() == 2; }, 1.3f));
    EXPECT_TRUE(StepUntil([] { return EnemyCount() == 2; }, 1.3f));

    ASSERT_TRUE(StepUntil([&] { return PlaceOf(first->Owner()).x < -3.5f; }));
    EXPECT_TRUE(StepUntil([&] { return !first; }, 0.5f));
}

TEST_F(EnemiesTest, NoBeetleIsPutOnTopOfOneThatCannotLeave) {
    BeginRun("mT....... ....@....");
    EXPECT_FALSE(StepUntil([] { return EnemyCount() > 1; }, 15));
    EXPECT_EQ(EnemyCount(), 1);
}

TEST_F(EnemiesTest, AHoundGoesAroundWaterAndStaysNearItsPlace) {
    BeginRun("....e.... ...~~~... ......... ......... ....@....");
    Step();
    float nearest = PlaceOfEnemy().y;
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        ASSERT_EQ(EnemyCount(), 1);
        nearest = std::min(nearest, PlaceOfEnemy().y);
    }
    // The hound starts at y = 4, behind water at y = 3. A smallest y of 2 shows that it came
    // around the water but no nearer to the player at 0.
    EXPECT_NEAR(nearest, 2, 0.01);
}

TEST_F(EnemiesTest, ASlimeSpitsOnlyAtAPlayerStraightAheadInRangeAndInTheOpen) {
    // Only a j three tiles away in the player's row spits. Four tiles, an O in between, a J
    // instead, or another row all prevent it.
    const std::pair<const char*, bool> cases[] = {
        {".j..@....", true},  {"j...@....", false},           {".jO.@....", false},
        {"..J.@....", false}, {"..j...... ....@....", false},
    };
    for (const auto& [rows, spits] : cases) {
        SCOPED_TRACE(rows);
        BeginRun(rows);
        ASSERT_EQ(StepUntil([] { return !FindAllInWorld<Bullet>().empty(); }, 2), spits);
        if (!spits) continue;
        const Ref<Bullet> glob = FindAllInWorld<Bullet>().front();
        EXPECT_EQ(glob->Speed(), 7);
        EXPECT_NEAR(glob->RangeLeft(), 12, 0.2);
        EXPECT_EQ(glob->Data()->moveSpeed, BulletData().moveSpeed);

        // With the first glob gone, the next one found must be new. It has to come between 1.4 and
        // 1.6 seconds later.
        glob->Dispose();
        EXPECT_FALSE(StepUntil([] { return !FindAllInWorld<Bullet>().empty(); }, 1.4f));
        EXPECT_TRUE(StepUntil([] { return !FindAllInWorld<Bullet>().empty(); }, 0.2f));
    }
}

TEST_F(EnemiesTest, ASnapperHoldsThePlayerInFrontOfItUntilTheCameraHasPassed) {
    BeginRun("...Y..... ......... ......... ....@....");
    const Recorder<GameOverData> endings;
    Walk("UUUDD");
    // UUUDD ends on (0, 1) and L on (-1, 1), in the column of the Y at (-1, 3).
    ASSERT_TRUE(ThePlayer()->Owner().Parent());

    Walk("L");
    Do("tap");
    StepSeconds(0.5f);
    const Vec2 held = Place();
    EXPECT_FALSE(ThePlayer()->Owner().Parent());
    EXPECT_TRUE(ThePlayer()->Owner().FindChild("enemies/snare"));
    for (const char* gesture : {"swipe left", "swipe down", "tap"}) Do(gesture);
    StepSeconds(1);
    EXPECT_EQ(Place(), held);

    // The gestures could not free the player, so the camera now catches up, and the message shows
    // that this is what ends the run.
    EndlessCamera::i()->SetActivated(true);
    ASSERT_TRUE(StepUntil(IsOver, 20));
    EXPECT_EQ(endings.records.front().message, "GameOver_Behind");
}

TEST_F(EnemiesTest, ASnapperTakesOneLifeAtATime) {
    Override("{PlayerData: characters/pip, lives: 3}");
    BeginRun("...h..... ....@....");
    Walk("U");
    StepSeconds(1);
    // A whole second beside the snapper costs one life of the three, not one for each frame.
    EXPECT_EQ(ThePlayer()->Controller().Lives(), 2);

    Walk("U");
    EXPECT_THAT(Place(), IsOnTile(0, 2));
}

}  // namespace
}  // namespace Korvane::Runvale
