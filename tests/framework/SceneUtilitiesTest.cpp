/*
 * Checks the helpers that scenes are built from: lights, animator parameters, translators, random
 * activation, layout, event lists and objects that outlast their scene. Most tests load a template
 * from text, spawn it, step the world and look at the result. For event lists, a Notebook asset
 * serves as the target: the loaded lists call its Write with a line, and TakeNotes returns the
 * lines in order and empties it. Templates refer to registered types by name, so the fixture
 * registers them first.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Services.h"
#include "framework/FrameworkTypes.h"
#include "framework/animation/AnimatorParamData.h"
#include "framework/lighting/MainCamera.h"
#include "framework/lighting/MainLight.h"
#include "framework/utilities/ActivateRandom.h"
#include "framework/utilities/Distribute.h"
#include "framework/utilities/DontDestroyThis.h"
#include "framework/utilities/MonoHook.h"
#include "messages/AppMessages.h"
#include "platform/device/DesktopDevice.h"
#include "support/Near.h"
#include "support/Recorder.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

class Notebook : public Asset {
public:
    // Binding the method under a name is what lets a list in the text call it.
    static void Describe(Fields<Notebook>& fields) { fields.Bind("Write", &Notebook::Write); }

    void Write(const std::string& line) { lines.push_back(line); }

    std::vector<std::string> lines;
};

class SceneUtilities : public WorldTest {
protected:
    SceneUtilities() { RegisterFrameworkTypes(types.Add<Notebook>()); }

    // Builds a list of one call as text, to be put into a template; the asset "notes" must be
    // loaded as well.
    static std::string Writing(const std::string& line) { return "[{asset: notes, call: Write, with: " + line + "}]"; }
    // Taking the lines leaves the notebook empty, so a later check sees only what came after.
    static std::vector<std::string> TakeNotes() { return std::exchange(Assets().Find<Notebook>("notes")->lines, {}); }
    static std::vector<Ref<SceneObject>> MakeObjects(int count) {
        std::vector<Ref<SceneObject>> objects;
        while (std::ssize(objects) < count) objects.push_back(CreateObject("object"));
        return objects;
    }
};

TEST_F(SceneUtilities, TheMainLightBecomesAnotherAndTheBackgroundFollowsIt) {
    Load(R"(
{template: eye, components: {MainCamera: {syncFactor: 0.5}}, children: {Lens: {components: {Camera: }}}}
---
{template: sun, components: {Light: , MainLight: {source: .}}}
---
template: dusk
position: [1, 2, 3]
rotation: [0, 90, 0]
components: {Light: {color: [1, 0.8, 0.6, 1], intensity: 0.3, shadowStrength: 0.4}})");
    const Ref<Camera> camera = Spawn("eye")->FindInChildren<Camera>();
    Step();
    // With no main light yet, the background is black.
    EXPECT_EQ(camera->BackgroundColor(), (Color{0, 0, 0, 1}));

    const Ref<Light> sun = Spawn("sun")->Find<Light>();
    // The request carries the light of a template that is never spawned; its values and pose are
    // copied into the living light.
    EXPECT_EQ(Send(ChangeMainLightRequest{Assets().FindTemplate("dusk")->Find<Light>()}), 1);
    Step();
    EXPECT_EQ(sun->Name(), "dusk");
    EXPECT_EQ(sun->intensity, 0.3f);
    EXPECT_EQ(sun->shadowStrength, 0.4f);
    // Checks position and rotation in one: (1, 2, 3) plus the forward direction, which a turn of
    // 90 degrees about y makes (1, 0, 0).
    EXPECT_THAT(sun->Owner().Position() + sun->Owner().Forward(), IsAt(2, 2, 3));
    // The light's colour times the syncFactor of 0.5, alpha included. The intensity of 0.3 doesn't
    // enter.
    EXPECT_EQ(camera->BackgroundColor(), (Color{0.5f, 0.4f, 0.3f, 0.5f}));
}

TEST_F(SceneUtilities, ParameterDataSetsTheValueOfItsOwnType) {
    Load(R"(
{AnimatorParamData: Boolean, paramName: p, booleanValue: false, integerValue: 3, floatValue: 0.5}
---
{AnimatorParamData: Integer, extends: Boolean, paramType: Integer}
---
{AnimatorParamData: Float, extends: Boolean, paramType: Float}
---
{AnimatorParamData: Trigger, extends: Boolean, paramType: Trigger})");
    const Ref<Animator> animator = CreateObject("figure")->Add<Animator>();
    // The order matters: each value differs from the one before, so a call that set nothing would
    // show. Boolean comes after Integer so that its 0 can't be mistaken for an untouched
    // parameter.
    for (const auto& [id, value] : {std::pair{"Integer", 3.f}, {"Boolean", 0.f}, {"Float", 0.5f}, {"Trigger", 1.f}}) {
        Assets().Find<AnimatorParamData>(id)->ApplyTo(*animator);
        EXPECT_EQ(animator->Parameter("p"), value) << id;
    }
}

TEST_F(SceneUtilities, TranslatorsRunOnceNeverOvershootAndJumpBackWhenDisabled) {
    Load(R"(
template: blob
components:
  Renderer:
  TranslateScale: {targets: [.], duration: 1, from: 1, to: 3, curve: {0: 0, 0.6: 1.2}}
  TranslateColor: {targets: [.], duration: 1, from: [0, 0, 0, 1], to: [1, 0, 0, 1], paramName: overlay})");
    const Ref<SceneObject> blob = Spawn("blob");
    // The first frame applies time 0, so 16 frames reach 0.25 s. The curve rises by 2 a second and
    // gives 0.5 there, hence a scale of 1 + 2 * 0.5 = 2; the colour has no curve and is at 0.25.
    Step(16);
    EXPECT_THAT(blob->LocalScale(), IsAt(2, 2, 2));
    EXPECT_NEAR(blob->Find<Renderer>()->OwnMaterial().overlay.r, 0.25f, 1e-3);
    StepSeconds(1);
    // The curve ends at 1.2, which would give 3.4; the scale stops at its target of 3.
    EXPECT_THAT(blob->LocalScale(), IsAt(3, 3, 3));
    blob->SetLocalScale(Vec3(7));
    // The translation is over, so a frame leaves a scale set from outside alone.
    Step();
    EXPECT_THAT(blob->LocalScale(), IsAt(7, 7, 7));
    blob->SetActive(false);
    // Disabling puts back the "from" value, even over the 7.
    EXPECT_THAT(blob->LocalScale(), IsAt(1, 1, 1));
}

TEST_F(SceneUtilities, ARandomAnimationPlaysAtOnceAndThenPausesFromNearItsEnd) {
    Load(R"(
template: idler
components:
  Animator: {graph: {states: {Idle: , Wave: {length: 1, next: Idle}}}}
  PlayRandomAnimation: {availableStates: [{stateName: Wave}], intervalMin: 2, intervalMax: 2})");
    const Ref<Animator> animator = Spawn("idler")->Find<Animator>();
    Step();
    EXPECT_TRUE(animator->IsInState("Wave"));
    // Wave lasts 1 s and the pause is fixed at 2 s, as both limits are equal. The next Wave comes
    // slightly before 3 s, because the pause is counted from near the end of the clip.
    StepSeconds(2.85f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    StepSeconds(0.13f);
    EXPECT_TRUE(animator->IsInState("Wave"));
}

TEST_F(SceneUtilities, ExactlyTheDrawnObjectsAreActive) {
    const std::vector<Ref<SceneObject>> objects = MakeObjects(4);
    // 9 exceeds the four objects and activates all of them; the 1 that follows shows that earlier
    // picks are switched off again.
    for (const int amount : {0, 2, 9, 1}) {
        const std::vector<Ref<SceneObject>> picked = ActivateRandom(objects, amount);
        EXPECT_EQ(std::ssize(picked), std::min(amount, 4));
        // An active object occurs once among the picks and an inactive one not at all, which also
        // rules out duplicates.
        for (const auto& object : objects) EXPECT_EQ(std::ranges::count(picked, object), object->IsActive() ? 1 : 0);
    }
}

TEST_F(SceneUtilities, RandomChildrenAreDrawnAfreshEachTimeFromTheFirstOnes) {
    Load("{template: box, components: {ActivateRandomChildren: }, children: {A: , B: }}");
    const Ref<SceneObject> box = Spawn("box");
    // Added after the spawn, so it is not among the children drawn from and stays active
    // throughout.
    const Ref<SceneObject> late = CreateObject("Late", box);
    std::set<bool> seen;
    for (int round = 0; round < 20; ++round) {
        box->SetActive(false);
        box->SetActive(true);
        EXPECT_NE(box->Child(0).IsActive(), box->Child(1).IsActive());
        EXPECT_TRUE(late->IsActive());
        seen.insert(box->Child(0).IsActive());
    }
    // Both children had their turn. With even odds, 20 rounds would all agree about once in
    // 500,000 runs.
    EXPECT_EQ(seen.size(), 2u);
}

// The nonzero parts of the direction give the axes to fill, x before y before z. With two or three
// axes, a row holds one more than the whole square or cube root of the count. For 27 objects that
// is 4, so index 26 = 1 * 16 + 2 * 4 + 2 stands at (1 + 2 * 2, 2 * 3, 1 * 4) = (5, 6, 4). A zero
// direction moves nothing, not even by the offset.
TEST_F(SceneUtilities, ObjectsAreDistributedInALineInRowsOrInLayers) {
    const struct {
        int count;
        Vec3 direction;
        Vec3 last;
    } cases[] = {
        {3, {0, 2, 0}, {1, 4, 0}},  {9, {2, 0, 3}, {1, 0, 6}},  {4, {0, 2, 3}, {1, 0, 3}}, {8, {2, 3, 4}, {3, 6, 0}},
        {10, {2, 3, 4}, {1, 0, 4}}, {27, {2, 3, 4}, {5, 6, 4}}, {3, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [count, direction, last] : cases) {
        const std::vector<Ref<SceneObject>> objects = MakeObjects(count);
        Distribute(objects, direction, {1, 0, 0}, true);
        EXPECT_THAT(objects.back()->Position(), IsAt(last.x, last.y, last.z)) << count << " objects";
    }
}

TEST_F(SceneUtilities, EachMomentOfALifeRunsItsOwnList) {
    std::string yaml = "Notebook: notes\n---\ntemplate: all\nchildren:\n";
    for (const char* hook : {"Custom", "Create", "Enable", "FirstFrame", "Frame", "AfterFrame", "Disable", "Destroy"}) {
        // Doubled braces come out as single ones, and the hook's name serves as child name, hook
        // and noted line.
        yaml += fmt::format("  {0}: {{components: {{InvokeZentorEvent: {{hook: {0}, generalTask: {1}}}}}}}\n", hook,
                            Writing(hook));
    }
    Load(yaml);
    // Destroy waits for the frame to run, so the frame hooks still get their turn before Disable
    // and Destroy.
    Spawn("all")->Destroy();
    Step();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("Create", "Enable", "FirstFrame", "Frame", "AfterFrame", "Disable", "Destroy"));
}

TEST(MonoHookTest, EachContactMomentBelongsToOneFamilyAndNoOtherMomentToAny) {
    using Family = bool (*)(MonoHook);
    // The ranges include both ends and fix the numeric values of the hooks, so reordering the
    // enumeration fails here.
    const std::pair<Family, std::pair<int, int>> families[] = {{IsTriggerEvent, {9, 11}},
                                                               {IsCollisionEvent, {12, 14}},
                                                               {IsTrigger2DEvent, {15, 17}},
                                                               {IsCollision2DEvent, {18, 20}}};
    for (int value = 0; value <= static_cast<int>(MonoHook::CollisionExit2D); ++value) {
        const auto hook = static_cast<MonoHook>(value);
        const auto in = [&](std::pair<int, int> range) { return value >= range.first && value <= range.second; };
        int memberships = 0;
        for (const auto& [family, range] : families) {
            EXPECT_EQ(family(hook), in(range)) << value;
            // Adds 1 for each family that claims the hook; a physics event must end with exactly
            // 1.
            memberships += family(hook);
        }
        EXPECT_EQ(IsPhysicsEvent(hook), memberships == 1) << value;
        EXPECT_EQ(IsPhysicsEvent(hook), in({9, 20})) << value;
    }
}

TEST_F(SceneUtilities, AContactRunsTheListOfItsKindAndThenTheGeneralOneIfForced) {
    Load(fmt::format(R"(
Notebook: notes
---
template: wall
components:
  BoxCollider2D:
  InvokeZentorEvent:
    hook: CollisionExit2D
    forceGeneralTask: true
    generalTask: {}
    collisionTask: {}
    collision2DTask: {}
---
{{template: ball, components: {{Body: , BoxCollider2D: }}}})",
                     Writing("general"), Writing("solid"), Writing("flat")));
    Spawn("wall");
    const Ref<SceneObject> ball = Spawn("ball");
    Step(4);
    // Ball and wall overlap from the start, but the hook waits for the end of a contact, so
    // nothing is written yet.
    EXPECT_THAT(TakeNotes(), ElementsAre());
    ball->SetPosition({5, 0, 0});
    Step(4);
    // A 2D contact runs its own list first, then the general one because it is forced; "solid"
    // belongs to the other kind of contact.
    EXPECT_THAT(TakeNotes(), ElementsAre("flat", "general"));
}

TEST_F(SceneUtilities, TheDevicesLanguageChoosesAList) {
    Load(fmt::format(
        "Notebook: notes\n---\ntemplate: sign\ncomponents:\n  InvokeOnLocale: {{tasks: {{Korean: {}}}, fallback: {}}}",
        Writing("korean"), Writing("other")));
    const TemporaryFolder folder;
    for (const char* locale : {"ko_KR.UTF-8", "fr_FR.UTF-8"}) {
        DesktopDevice device({.dataFolder = folder.Path(), .localeName = locale});
        // Each pass provides its own device before the sign is spawned, so that the sign reads the
        // new locale.
        ProvideService<IDevice>(device);
        Spawn("sign");
        Step(2);
    }
    // French has no list and takes the fallback. The first sign is still there in the second pass
    // but doesn't run again.
    EXPECT_THAT(TakeNotes(), ElementsAre("korean", "other"));
}

TEST_F(SceneUtilities, AKeptObjectOutlastsItsSceneButNotItsTimer) {
    Load(R"(
{scene: first, number: 0, children: {Kept: {components: {DontDestroyThis: , TimedDestroy: {delay: 1}}}}}
---
{scene: second, number: 1})");
    LoadSceneAsync(0);
    Step(5);
    // The kept object has used up little of its 1 s delay when the scene changes, so it is still
    // counted afterwards.
    LoadSceneAsync(1);
    Step(5);
    EXPECT_EQ(ActiveSceneName(), "second");
    EXPECT_EQ(DontDestroyThis::Count(), 1);
    StepSeconds(1);
    // The timer went on in the second scene and removed the object, which also lowers the count.
    EXPECT_EQ(DontDestroyThis::Count(), 0);
}

}  // namespace
}  // namespace Korvane
