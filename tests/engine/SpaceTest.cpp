/*
 * Checks the geometry under the engine: rotations, smoothing, poses in a hierarchy, casts and
 * contacts. The physics tests place boxes that each carry an `Ear`, advance the world one physics
 * step at a time and read the letters the ears wrote down. Casts are made between steps and must
 * see each change at once.
 */
#include "engine/physics/Casts.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

TEST(Math, RotationsFollowTheConventionsOfOurSpace) {
    EXPECT_THAT(Yaw(90) * Axis::Forward, IsAt(1, 0, 0));
    // Shows the order of the turns: the pitch first takes up to forward, then the yaw takes
    // forward to +x.
    EXPECT_THAT(Euler({90, 90, 0}) * Axis::Up, IsAt(1, 0, 0));
    EXPECT_THAT(EulerAngles(Euler({20, -130, 45})), IsAt(20, -130, 45));
    // Looking straight up, yaw and roll turn about the same axis, so the angles are ambiguous; the
    // whole turn comes back as yaw.
    EXPECT_THAT(EulerAngles(Euler({-90, 60, 0})), IsAt(-90, 60, 0));
    EXPECT_THAT(LookRotation({0, 0, -2}) * Axis::Right, IsAt(-1, 0, 0));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, {-1, 0, 1}, Axis::Up), -45);
}

TEST(Math, SmoothingComesOutTheSameAtAnyFrameRate) {
    const auto after = [](int frames) {
        Vec3 position, velocity;
        for (int frame = 0; frame < frames; ++frame) {
            // The steps add up to one second whatever their number, and `velocity` carries the
            // motion from one to the next.
            position = SmoothDamp(position, {10, 0, 0}, velocity, 0.5f, 1.f / static_cast<float>(frames));
        }
        return position;
    };
    // A critically damped spring with rate 2 / 0.5 = 4 covers 1 - 5 * exp(-4) of the way in one
    // second, and 10 times that is 9.084.
    EXPECT_THAT(after(10), IsAt(9.084, 0, 0));
    EXPECT_THAT(after(144), IsAt(9.084, 0, 0));
}

using PoseTest = WorldTest;

TEST_F(PoseTest, ReparentingKeepsTheWorldPoseAlsoUnderAMirroredParent) {
    // Each scale has the same size on all three axes and differs only in sign. An uneven one would
    // shear the rotated child, and no pose could make up for that.
    for (const Vec3& scale : {Vec3(2), Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(-2, 2, -2)}) {
        const Ref<SceneObject> parent = CreateObject("Parent"), child = CreateObject("Child");
        parent->SetPose({5, 1, -40}, Yaw(90));
        parent->SetLocalScale(scale);
        child->SetPose({1, 2, 3}, Euler({10, 35, 0}));
        const Vec3 corner = child->ToWorld({1, 2, 4}), forward = child->Forward();
        // The child goes under the parent and then out again, and must stay in place both times.
        for (const Ref<SceneObject>& newParent : {parent, Ref<SceneObject>()}) {
            child->SetParent(newParent);
            EXPECT_THAT(child->ToWorld({1, 2, 4}), IsAt(corner.x, corner.y, corner.z));
            EXPECT_THAT(child->Forward(), IsAt(forward.x, forward.y, forward.z));
        }
    }
}

TEST_F(PoseTest, AnObjectCannotBecomeItsOwnDescendant) {
    const Ref<SceneObject> parent = CreateObject("Parent");
    parent->SetParent(CreateObject("Child", parent));
    EXPECT_FALSE(parent->Parent());
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

/// Writes a letter for each contact: E, S, X for a trigger's enter, stay and exit, lower case for a collision's.
class Ear : public Component {
public:
    std::string heard;
    std::function<void(Collider&)> reaction;

private:
    void OnContact(const Contact& contact) override {
        // The stage is used as an index into the letters, so this relies on the stages being
        // numbered enter, stay, exit from 0.
        heard += (contact.isTrigger ? "ESX" : "esx")[static_cast<int>(contact.stage)];
        if (reaction) reaction(*contact.other);
    }
};

class PhysicsTest : public WorldTest {
protected:
    template <class Shape = BoxCollider>
    static Ref<Collider> Box(Vec3 position, bool withBody = false) {
        const Ref<SceneObject> box = CreateObject("Box");
        box->SetPosition(position);
        box->Add<Ear>();
        if (withBody) box->Add<Body>();
        return box->Add<Shape>();
    }
    static Ear& EarOf(Ref<Collider> collider) { return *collider->Owner().Find<Ear>(); }
    void PhysicsSteps(int count) {
        // A frame as long as one physics step makes one step happen in each frame.
        for (int step = 0; step < count; ++step) world->RunFrame(PhysicsStep);
    }
};

TEST_F(PhysicsTest, ACastReportsTheNearestEnabledColliderWhereItIsNow) {
    Box({0, 0, 0});
    const Ref<Collider> near = Box({0, 0, -3}), far = Box({0, 0, -30});
    Box<BoxCollider2D>({0, 0, -1});
    // The line starts inside the box at the origin, which is not reported, and it passes the flat
    // collider too.
    const auto cast = [](LayerMask layers = LayerMask::All()) { return LineCast({0, 0, 0}, {0, 0, -5000}, layers); };
    EXPECT_EQ(cast()->collider, near);
    EXPECT_THAT(cast()->point, IsAt(0, 0, -2.5));
    near->SetEnabled(false);
    EXPECT_EQ(cast()->collider, far);
    near->SetEnabled(true);
    near->Owner().SetParent(CreateObject("Carrier"));
    // The box was at -3 and moves with its carrier to -103, behind the far one.
    near->Owner().Parent()->SetPosition({0, 0, -100});
    EXPECT_EQ(cast()->collider, far);
    near->Owner().SetLayer(Layer("Ground"));
    EXPECT_EQ(cast({Layer("Ground")})->collider, near);
    // The direction's length does not count: the ray ends at -29, just short of the far box's
    // front at -29.5.
    EXPECT_FALSE(RayCast({0, 0, -20}, {0, 0, -7}, 9, LayerMask::All()));
    // A ray that starts right on a surface does hit it.
    EXPECT_TRUE(RayCast({0, 0.5f, 0}, -Axis::Up, 1, LayerMask::All()));
}

TEST_F(PhysicsTest, BothSidesHearOfAContactThatInvolvesABody) {
    const Ref<Collider> wall = Box({0, 0, 0}), rubble = Box({-0.9f, 0, 0}), mover = Box({1, 0, 0}, true);
    PhysicsSteps(1);
    // At x = 1 the boxes merely touched, which is no contact. Now they overlap, and this step
    // brings the 'e'.
    mover->Owner().SetPosition({0.5f, 0, 0});
    PhysicsSteps(1);
    mover->SetEnabled(false);
    // Switching off and on between two steps does not break the contact, even with a cast in
    // between, so the next letter is 's'.
    LineCast({}, Vec3(1), LayerMask::All());
    mover->SetEnabled(true);
    PhysicsSteps(1);
    mover->SetTrigger(true);
    // The exit is reported as a trigger's, an upper case X, because the collider is one by then.
    mover->Owner().SetPosition({20, 0, 0});
    PhysicsSteps(2);
    EXPECT_EQ(EarOf(mover).heard, "esX");
    EXPECT_EQ(EarOf(wall).heard, "esX");
    // The rubble overlaps the wall, but neither of them has a body.
    EXPECT_EQ(EarOf(rubble).heard, "");
}

TEST_F(PhysicsTest, AColliderSwitchedOffEarlierInAStepMakesNoMoreContacts) {
    const Ref<Collider> coin = Box({0, 0, 0});
    const Ref<Collider> left = Box({-0.6f, 0, 0}, true), right = Box({0.6f, 0, 0}, true);
    EarOf(coin).reaction = [=](Collider& other) {
        // Both bodies overlap the coin in the same step. The first contact switches the coin off,
        // so the right one must hear nothing, and no stay or exit follows for the coin.
        coin->SetEnabled(false);
        other.Owner().Destroy();
    };
    PhysicsSteps(3);
    EXPECT_EQ(EarOf(coin).heard, "e");
    EXPECT_FALSE(left);
    EXPECT_EQ(EarOf(right).heard, "");
}

TEST_F(PhysicsTest, FlatCollidersTouchEachOtherAtAnyDepthAndNoBoxes) {
    const Ref<Collider> flat = Box<BoxCollider2D>({0, 0, 0}, true), box = Box({0, 0, 0.2f});
    // Lies 70 units deeper but overlaps in x and y, which is all that flat colliders compare. The
    // box at 0.2 overlaps in space and still does not count.
    Box<BoxCollider2D>({0.5f, 0.5f, 70});
    PhysicsSteps(1);
    EXPECT_EQ(EarOf(flat).heard, "e");
    EXPECT_EQ(EarOf(box).heard, "");
}

}  // namespace
}  // namespace Korvane
