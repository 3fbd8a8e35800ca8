/*
 * Drives an Animator through small graphs written as text and checks what it does to a spawned
 * figure. Make loads the graph and the figure together and keeps references to the animator and
 * the head; the tests then request plays or set parameters, advance with Step and read back the
 * pose or state. A frame lasts 1/60 s, so Step(30) is half a second. A requested play is taken up
 * in the next frame, which shows the new state at time 0, so some frame counts hold one extra
 * frame.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Light.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

// Receives animation events by name: a graph's events say Ring or Hide, and Describe ties those
// words to the methods. Hide lets an event switch off the very object whose Animator is firing it.
class Bell : public Component {
public:
    static void Describe(Fields<Bell>& fields) { fields.Bind("Ring", &Bell::Ring).Bind("Hide", &Bell::Hide); }

    void Ring() { ++rings; }
    void Hide() { Owner().SetActive(false); }

    int rings = 0;
};

class AnimatorTest : public WorldTest {
protected:
    static constexpr float Tolerance = 1e-3f;

    // Bell has to be registered before Make loads the figure, whose template names it as a
    // component.
    AnimatorTest() { types.Add<Bell>(); }

    /// A figure whose head rests at (0, 2, 0) with a scale of 2.
    void Make(const std::string& graph, const std::string& settings = "") {
        // The graph text continues the document begun here, so it can add keys such as when or
        // extends, or further documents after a "---" line. The settings follow a comma inside the
        // braces; YAML lets that comma trail when they are empty.
        Load("AnimationGraph: moves\n" + graph + "\n---\ntemplate: figure\ncomponents:\n  Bell:\n" +
             "  Animator: {graph: moves, " + settings + R"(}
children:
  Body:
    children:
      Head: {position: [0, 2, 0], scale: 2, components: {Light: {intensity: 3}}}
)");
        figure = Spawn("figure");
        animator = figure->Find<Animator>();
        head = figure->FindPath("Body/Head");
    }

    Vec3 Head() const { return head->LocalPosition(); }
    int Rings() const { return figure->Find<Bell>()->rings; }

    Ref<SceneObject> figure;
    Ref<Animator> animator;
    Ref<SceneObject> head;
};

// Tail names no object of the figure and noSuchField no field, yet the other tracks in the state
// still have to play.
TEST_F(AnimatorTest, TracksAreEasedRelativeToRestAndShowBeforeTheFirstFrame) {
    Make(R"(states:
  Idle:
    Head.position.y: {0: 1, 0.5: 2, 1 InQuad: 6}
    Body/Head.scale: [1, 0.5, 1]
    Head.rotation.y: 90
    Tail.position: 5
    Head.noSuchField: 5)");
    // Position keys are added to the rest value: 2 + 1 = 3, with no Step run yet. Scale keys
    // multiply it instead: 2 * (1, 0.5, 1) = (2, 1, 2).
    EXPECT_EQ(Head(), Vec3(0, 3, 0));
    EXPECT_EQ(head->LocalScale(), Vec3(2, 1, 2));
    EXPECT_TRUE(Approximately(head->Forward(), Axis::Right));
    Step(15);
    // At 0.25 s the offset is halfway from 1 to 2, so y = 2 + 1.5.
    EXPECT_NEAR(Head().y, 3.5f, Tolerance);
    Step(30);
    // At 0.75 s the second span is half done. InQuad turns 0.5 into 0.25, so the offset is 2 + 4 *
    // 0.25 = 3 and y is 5.
    EXPECT_NEAR(Head().y, 5, Tolerance);
}

TEST_F(AnimatorTest, FieldsAndSwitchesAreDrivenAndReturnToRest) {
    Make(R"(states:
  Glow:
    Head.intensity+: 1
    Head.Light.color: {0: "#000000", 1: "#ff0000"}
    Head.Light.enabled: false
    Body.active: {0: true, 0.5: false}
  Still:)");
    const Ref<Light> light = head->Find<Light>();
    // A switch flips at its key and is not blended: frame 29 (0.483 s) is before the key at 0.5 s,
    // frame 31 (0.517 s) after it.
    Step(29);
    EXPECT_TRUE(head->IsActive());
    Step(2);
    EXPECT_FALSE(head->IsActive());
    EXPECT_FALSE(light->IsEnabled());
    // The plus sign in the track's name adds to the rest value: 3 + 1.
    EXPECT_EQ(light->intensity, 4);
    EXPECT_NEAR(light->color.r, 31 / 60.f, Tolerance);

    animator->Play("Still");
    Step();
    EXPECT_TRUE(light->IsLive());
    EXPECT_EQ(light->intensity, 3);
    EXPECT_EQ(light->color, Color{});
    // Still has no tracks, so once the rest values are back the animator must leave the field
    // alone and not overwrite a value set from outside.
    light->intensity = 7;
    Step(3);
    EXPECT_EQ(light->intensity, 7);
    EXPECT_TRUE(animator->IsInState("Still"));
}

TEST_F(AnimatorTest, APlayWaitsForTheAnimatorsTurnAndRestartsOnlyWhatIsAuthoredTo) {
    Make("states: {Idle: , Wave: {length: 1, next: Idle}, Hop: {length: 1, restart: true}}");
    animator->Play("Wave");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Step(30);
    // Wave is already playing and lacks restart, so this request must not reset its time. Of the
    // 31 frames so far the first showed time 0, which leaves 30/60 = 0.5.
    animator->Play("Wave");
    Step();
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, Tolerance);
    Step(30);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->Play("Hop");
    Step(30);
    animator->Play("Hop");
    Step();
    // Hop has restart: true, so the same request sends it back to 0.
    EXPECT_EQ(animator->NormalizedTime(), 0);

    animator->Play("Missing");
    Step();
    EXPECT_TRUE(animator->IsInState("Hop"));
    // An unknown name costs one warning and leaves the current state as it is.
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(AnimatorTest, AnEndedStateIsLeftButKeepsItsPoseAndCanPlayAgain) {
    // With no length given, the last key at 0.1 s sets it, which is 6 frames: the state is still
    // current after 5 and left on the sixth.
    Make("states: {Close: {Head.position.x: {0: 0, 0.1: 4}}}");
    Step(5);
    EXPECT_TRUE(animator->IsInState("Close"));
    Step();
    EXPECT_FALSE(animator->IsInState("Close"));
    Step(5);
    EXPECT_EQ(animator->NormalizedTime(), 1);
    EXPECT_EQ(Head().x, 4);
    animator->Play("Close");
    Step();
    EXPECT_TRUE(animator->IsInState("Close"));
    EXPECT_EQ(Head().x, 0);
}

TEST_F(AnimatorTest, EventsFireOnceEachLapEvenWhenAFrameSpansSeveral) {
    Make("states: {Tick: {loop: true, length: 0.1, events: {0: Ring, 0.05: Ring}}}", "speed: 13");
    // 2/60 s * 13 = 0.433 s. The event at 0 fires in the five laps begun; the one at 0.05 fires in
    // the four full laps, as the fifth has only reached 0.033. That makes 9.
    Step(2);  // 4.33 laps
    EXPECT_EQ(Rings(), 9);
}

TEST_F(AnimatorTest, AnEventMaySwitchItsOwnAnimatorOff) {
    Make("states: {Go: {Head.position.x: 1, events: {0.001: Ring, 0.002: Hide, 0.003: Ring}}}");
    // One frame of 0.0167 s spans all three events. Hide comes second, so the last Ring must not
    // fire, and switching off puts Head back at rest.
    Step();
    EXPECT_EQ(Rings(), 1);
    EXPECT_EQ(Head().x, 0);
    // Activation brings back the state and its pose at once, without a Step.
    figure->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Go"));
    EXPECT_EQ(Head().x, 1);
}

TEST_F(AnimatorTest, ParametersAndTriggersLeadThroughTransitions) {
    Make(R"(when: {hurt: Flinch}
states:
  Idle: {when: {speed > 2: Run}}
  Run: {when: {jump: Leap, not awake: Sleep}}
  Leap: {length: 0.1, next: Run}
  Flinch:
  Sleep:)");
    // The comma operator runs the frames first and reads the name afterwards.
    const auto stateAfter = [this](int frames) { return Step(frames), animator->CurrentStateName(); };
    animator->SetBool("awake", true);
    // Idle has no use for jump, so the trigger stays set until Run asks for it. Speed 2 fails the
    // strict test speed > 2.
    animator->SetTrigger("jump");
    animator->SetFloat("speed", 2);
    EXPECT_EQ(stateAfter(2), "Idle");
    animator->SetInteger("speed", 3);
    EXPECT_EQ(stateAfter(1), "Run");
    // Run and Leap take a frame each: a single frame follows one transition, even when the next
    // condition already holds.
    EXPECT_EQ(stateAfter(1), "Leap");
    // Leap ends after 6 frames, and Run must last through the other 3, so jump was used up by the
    // first Leap.
    EXPECT_EQ(stateAfter(9), "Run");
    animator->SetBool("awake", false);
    EXPECT_EQ(stateAfter(1), "Sleep");
    // The when at the top of the graph applies whichever state is current, here Sleep.
    animator->SetTrigger("hurt");
    EXPECT_EQ(stateAfter(1), "Flinch");
    // No condition mentions a trigger called Sleep; it leads to the state of that name.
    animator->SetTrigger("Sleep");
    EXPECT_EQ(stateAfter(1), "Sleep");
    animator->Rebind();
    // Speed was 3, which would lead on to Run, so staying in Idle shows that Rebind also clears
    // the parameters.
    EXPECT_EQ(stateAfter(2), "Idle");
}

TEST_F(AnimatorTest, ACrossFadeBlendsOverAShareOfTheOldStateWithoutUnwindingASpin) {
    Make("states: {A: {length: 2, Head.position.x: 4, Head.rotation.y: 360}, B: {Head.position.z: 8}}");
    animator->CrossFade("B", 0.25f);
    // The fade takes 0.25 of A's 2 s, or 30 frames. The first of the 16 frames starts it, so 15/30
    // puts Head midway between (4, 2, 0) and (0, 2, 8).
    Step(16);
    EXPECT_NEAR(Distance(Head(), {2, 2, 4}), 0, Tolerance);
    // Blending 360 degrees to 0 as plain numbers would pass 180 here and turn Head backwards.
    EXPECT_NEAR(head->Forward().z, 1, Tolerance);
    Step(16);
    EXPECT_EQ(Head(), Vec3(0, 2, 8));
}

TEST_F(AnimatorTest, AnUpperLayerOverridesOnlyWhatItDrivesUntilItEnds) {
    Make(R"(states:
  Idle: {Head.position: [1, 0, 1]}
  Walk: {Head.position: [2, 0, 2]}
  Nod: {length: 0.1, Head.position.x: 9}
  Shake: {length: 0.1, next: Idle, Head.position.x: 9})");
    animator->Play("Walk");
    // Nod simply ends, while Shake names Idle as its next state. Either way Head must return to
    // Walk's (2, 2, 2), not Idle's (1, 2, 1), and the layer must accept another gesture.
    for (const char* gesture : {"Nod", "Shake", "Nod"}) {
        animator->Play(gesture, 1);
        Step();
        // The gesture drives x alone; y and z still come from Walk on the lower layer.
        EXPECT_EQ(Head(), Vec3(9, 2, 2));
        Step(6);
        EXPECT_EQ(Head(), Vec3(2, 2, 2));
    }
}

TEST_F(AnimatorTest, OnlyARealTimeAnimatorGoesOnDuringAPause) {
    Load(R"(
{template: game, components: {Animator: {graph: {states: {A: {length: 1}}}}}}
---
{template: real, extends: game, components: {Animator: {clock: Real}}})");
    const Ref<SceneObject> game = Spawn("game"), real = Spawn("real");
    SetTimeScale(0);
    Step(30);
    EXPECT_EQ(game->Find<Animator>()->NormalizedTime(), 0);
    EXPECT_NEAR(real->Find<Animator>()->NormalizedTime(), 0.5f, Tolerance);
}

TEST_F(AnimatorTest, ADecorationIsPosedOnlyForDrawing) {
    Make("states: {Slide: {loop: true, Head.position.x: {0: 0, 1: 4}}}", "decorative: true");
    Step(90);
    EXPECT_EQ(Head().x, 0);
    // 90 frames are 1.5 laps, so time has run on unseen; collecting for a camera applies the pose
    // at 0.5 s, where x is 2.
    DrawList().Collect(*CreateObject("Eye")->Add<Camera>());
    EXPECT_NEAR(Head().x, 2, Tolerance);
}

TEST_F(AnimatorTest, AGraphAddsToAndReplacesTheStatesOfTheOneItExtends) {
    Make(R"(extends: base
states: {Wave: , Idle: {Head.position.z: 1}}
---
AnimationGraph: base
states: {Idle: {Head.position.x: 1}, Hop: })");
    // Idle is replaced as a whole: base's x track is gone and only z moves. The base graph may
    // stand after the one that extends it.
    EXPECT_EQ(Head(), Vec3(0, 2, 1));
    EXPECT_TRUE(animator->HasState("Hop"));
    EXPECT_TRUE(animator->HasState("Wave"));
}

TEST_F(AnimatorTest, FaultyStatesAreRefusedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{next: Gone}", "Gone"},
        {"{when: {hit: Gone}}", "Gone"},
        {"{when: {a >= 1: A}}", "a condition"},
        {"{lenght: 1}", "lenght"},
        {"{Head.scale: {1: 0, 0.5: 1}}", "order of time"},
        {"{Head.scale: {1 Wobbly: 0}}", "Wobbly"},
        {"{Head.scale: {}}", "at least one key"},
        {"{Head.: 1}", "a track"},
        {"{.active: false}", "itself"},
        {"{length: 1, events: {2: Ring}}", "outside"},
        {"{loop: true, next: A}", "never reaches"},
    };
    for (const auto& [state, problem] : cases) {
        // A new world for each case, since they all define a graph called g.
        world.emplace();
        EXPECT_THAT([&] { Load(std::string("AnimationGraph: g\nstates:\n  A: ") + state); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::StartsWith("test.yaml:"), testing::HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace Korvane
