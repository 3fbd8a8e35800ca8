/*
 * Follows copies through the object pool: spawned from a template, disposed, parked under the pool
 * and handed out again. Pebble logs its hooks, which shows what a copy goes through in each use,
 * and comparing references shows whether a spawn reused a copy or made a new one. Destruction
 * takes effect in a later Step, so some tests act in the gap between the two.
 */
#include "framework/pool/ObjectPool.h"
#include "framework/pool/PoolObject.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

class Pebble : public PoolObject {
public:
    std::vector<std::string> hooks;

private:
    void OnStartSubRoutine() override { hooks.push_back("start"); }
    void OnResetRoutine() override { hooks.push_back("reset"); }
    void OnEnableRoutine() override { hooks.push_back("enable"); }
    void OnDisableRoutine() override { hooks.push_back("disable"); }
    void OnDisposeRoutine() override { hooks.push_back("dispose"); }
};

class Pool : public WorldTest {
protected:
    Pool() {
        types.Add<Pebble>();
        // "plain" has no pool component, for the case of an object the pool can't take back.
        Load("template: pebble\ncomponents: {Pebble: }\n---\ntemplate: plain");
        pool = CreateObject("pool")->Add<ObjectPool>();
    }

    Ref<Pebble> SpawnPebble(Ref<SceneObject> parent = {}) {
        return Assets().FindTemplate("pebble")->Find<Pebble>()->Spawn({1, 2, 3}, NoRotation, parent).As<Pebble>();
    }

    Ref<ObjectPool> pool;
};

TEST_F(Pool, ADisposedCopyIsParkedOnceAndComesBackWithoutASecondFirstFrame) {
    const Ref<Pebble> pebble = SpawnPebble();
    Step();
    pebble->Dispose();
    // The second call has no effect: the log below has one "dispose" and one "disable" for this
    // use.
    pebble->Dispose();
    EXPECT_EQ(pebble->Owner().Parent(), Ref(pool->Owner()));

    ASSERT_EQ(SpawnPebble(), pebble);
    Step();
    EXPECT_EQ(pebble->Owner().Position(), Vec3(1, 2, 3));
    // Reuse takes the copy out from under the pool and gives it the requested pose.
    EXPECT_FALSE(pebble->Owner().Parent());
    pebble->Dispose();
    // "start" appears once in two uses, while "reset" comes before "enable" in both.
    EXPECT_THAT(pebble->hooks,
                ElementsAre("reset", "enable", "start", "dispose", "disable", "reset", "enable", "dispose", "disable"));
}

TEST_F(Pool, TheOldestIdleCopyIsReusedAndOneInUseNever) {
    const std::array pebbles{SpawnPebble(), SpawnPebble(), SpawnPebble()};
    pebbles[1]->Dispose();
    pebbles[0]->Dispose();
    pebbles[2]->Owner().SetActive(false);
    pebbles[2]->Owner().SetActive(true);

    // Pebble 1 was disposed first, yet pebble 0 comes back first: age counts from creation, not
    // from disposal.
    EXPECT_EQ(SpawnPebble(), pebbles[0]);
    EXPECT_EQ(SpawnPebble(), pebbles[1]);
    // Pebble 2 is active again after being toggled, so it is in use and a new copy has to be made.
    EXPECT_THAT(pebbles, testing::Not(testing::Contains(SpawnPebble())));
}

TEST_F(Pool, ACopyUnderAnInactiveParentIsIdle) {
    const Ref<SceneObject> parent = CreateObject("parent");
    const Ref<Pebble> pebble = SpawnPebble(parent);
    parent->SetActive(false);
    // The copy was not disposed, but an inactive parent makes it idle. Spawned under that parent
    // again it stays idle, so the next spawn takes it too.
    EXPECT_EQ(SpawnPebble(parent), pebble);
    EXPECT_EQ(SpawnPebble(), pebble);
    EXPECT_TRUE(pebble->Owner().IsActive());
}

TEST_F(Pool, ASpawnSkipsCopiesThatAreDestroyedOrAboutToBe) {
    const std::array pebbles{SpawnPebble(), SpawnPebble(), SpawnPebble()};
    for (const Ref<Pebble>& pebble : pebbles) pebble->Dispose();
    pebbles[0]->Owner().Destroy();
    Step();
    // Without a Step this one is marked but still exists, unlike pebble 0; the spawn has to skip
    // both.
    pebbles[1]->Owner().Destroy();
    EXPECT_EQ(SpawnPebble(), pebbles[2]);

    EXPECT_TRUE(pool->BufferAvailable("pebble"));
    pebbles[2]->Owner().Destroy();
    Step();
    EXPECT_FALSE(pool->BufferAvailable("pebble"));
}

TEST_F(Pool, WhatCannotBePooledIsDestroyed) {
    const Ref<SceneObject> plain = pool->SpawnPoolObject(*Assets().FindTemplate("plain"));
    // Recycling an object without a pool component destroys it.
    pool->RecyclePoolObject(*plain);
    const Ref<Pebble> orphan = SpawnPebble();
    pool->Owner().Destroy();
    Step();
    EXPECT_FALSE(plain);

    // Spawning works without a pool as well; with nowhere to park, Dispose then destroys the copy,
    // even one that the pool had made.
    const Ref<Pebble> unpooled = SpawnPebble();
    orphan->Dispose();
    unpooled->Dispose();
    Step();
    EXPECT_FALSE(orphan || unpooled);
}

}  // namespace
}  // namespace Korvane
