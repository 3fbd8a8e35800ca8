/*
 * Plays an emitter in a stepped world and judges it by what a camera would draw. Make loads and
 * spawns a camera and an emitter with the given fields, Step advances frames of a sixtieth of a
 * second, and Drawn reads positions from a fresh draw list. Drawn dereferences the main camera, so
 * Make has to come first.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/particles/ParticleSystem.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class ParticleSystemTest : public WorldTest {
protected:
    void Make(const std::string& fields) {
        Load(
            "{template: eye, position: [0, 0, -200], components: {Camera: {height: 400}}}\n---\n"
            "{template: emitter, components: {ParticleSystem: {" +
            fields + "}}}");
        Spawn("eye");
        emitter = Spawn("emitter");
    }

    static std::vector<Vec3> Drawn() {
        DrawList list;
        list.Collect(*Camera::Main());
        std::vector<Vec3> positions;
        for (const DrawList::Entry& entry : list.Entries()) positions.emplace_back(entry.item.matrix[3]);
        return positions;
    }

    Ref<SceneObject> emitter;
};

TEST_F(ParticleSystemTest, ABurstFliesFallsDiesAndStartsAfreshWhenEnabled) {
    Make("burst: 5, shape: Box, speed: 10, gravity: 8, wind: [2, 0, 0], lifetime: 1");
    // A copy of the shared generator; comparing next values at the end shows that the particles
    // took no numbers from it.
    Random untouched = Rng();
    Step(30);
    // After 30 frames, 0.5 s: x = 2 * 0.5 = 1 from the wind, y = 10 * 0.5 - 8 * 0.25 / 2 = 4.
    EXPECT_THAT(Drawn(), testing::AllOf(SizeIs(5), Each(IsAt(1, 4, 0))));
    Step(31);
    EXPECT_THAT(Drawn(), IsEmpty());
    emitter->SetActive(false);
    emitter->SetActive(true);
    EXPECT_THAT(Drawn(), testing::AllOf(SizeIs(5), Each(IsAt(0, 0, 0))));
    EXPECT_EQ(Rng().Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, ARateWaitsOutItsDelayAndEndsWithItsDuration) {
    Make("rate: 10, delay: 0.5, duration: 1, lifetime: 2");
    Step(30);
    EXPECT_THAT(Drawn(), IsEmpty());
    // 63 frames are 1.05 s, 0.55 s past the delay: 5 births at 10 a second. Emission ends at 1.5 s
    // with 10, before the first has lived its 2 s.
    Step(33);
    EXPECT_THAT(Drawn(), SizeIs(5));
    Step(60);
    EXPECT_THAT(Drawn(), SizeIs(10));
}

TEST_F(ParticleSystemTest, ParticlesInWorldSpaceStayWhereTheyWereBorn) {
    Make("burst: 1, rate: 1, space: World, lifetime: 5");
    emitter->SetPosition({3, 0, 0});  // As a pool places its copies: after enabling them.
    Step();
    emitter->SetPosition({9, 0, 0});
    // The rate's first particle is due at 1 s, so it is born at x = 9.
    Step(65);
    emitter->SetPosition({20, 0, 0});
    EXPECT_THAT(Drawn(), testing::ElementsAre(IsAt(3, 0, 0), IsAt(9, 0, 0)));
}

TEST_F(ParticleSystemTest, WeatherFillsItsAreaFromTheStartAndWhereverTheEmitterGoes) {
    Make("rate: 10, loop: true, prewarm: true, lifetime: 4, space: Wrapped, shape: Box, area: 20");
    Step(3);
    const std::vector<Vec3> before = Drawn();
    emitter->SetPosition({45, 0, 0});
    const std::vector<Vec3> after = Drawn();
    ASSERT_THAT(before, SizeIs(40));
    ASSERT_THAT(after, SizeIs(40));
    for (std::size_t index = 0; index < after.size(); ++index) {
        EXPECT_NEAR(after[index].x, 45, 10);
        // No frame passes between the readings, so a particle may differ only by whole areas of
        // 20, such as 3 becoming 43.
        EXPECT_NEAR(std::remainder(after[index].x - before[index].x, 20), 0, 0.01);
    }
}

}  // namespace
}  // namespace Korvane
