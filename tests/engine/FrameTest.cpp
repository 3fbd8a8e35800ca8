/*
 * Runs a world frame by frame and checks which hooks, routines, timed calls and scene loads
 * happen, and in what order. Probes, routines and callbacks write to one shared `trace`, which a
 * test reads with Take and compares with the expected list. Taking empties the trace, and the
 * filtered Take discards the notes that do not match, so a test that needs two views of one run
 * must copy the trace first.
 */
#include <thread>

#include "engine/physics/Collider.h"
#include "engine/scene/Mailbox.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives every single test, so the fixture's constructor clears it.
std::vector<std::string> trace;

/// Writes down each of its hooks, and runs what a test has planned for it.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> plans;

private:
    void Note(const std::string& hook) {
        trace.push_back(Name() + " " + hook);
        // The plan is taken out of the map before it runs, so it runs once and may itself change
        // `plans`. The extracted node keeps the function alive while it runs. The hook is noted
        // first, so it stands before whatever the plan causes.
        if (auto plan = plans.extract(hook)) plan.mapped()();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnTriggerEnter(Collider&) override { Note("contact"); }
    void OnFrame() override { Note("frame"); }
    void OnAnimate() override { Note("animate"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// The parameters are taken by value because the coroutine outlives the call; a reference to a
// temporary string would dangle after the first wait.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    trace.push_back(note);
}

Routine NoteNow(std::string note) {
    trace.push_back(note);
    // Makes this function a coroutine although it never waits, so it can be awaited like the
    // others.
    co_return;
}

class FrameTest : public WorldTest {
protected:
    FrameTest() { trace.clear(); }

    static Ref<Probe> MakeProbe(std::string name, Ref<SceneObject> parent = {}) {
        return CreateObject(std::move(name), parent)->Add<Probe>();
    }
    static Ref<Component> MakeHost() { return CreateObject("Host")->Add<Component>(); }
    static std::vector<std::string> Take() { return std::exchange(trace, {}); }
    // Erases from `trace` itself before taking it, so the notes without `containing` are lost.
    static std::vector<std::string> Take(std::string_view containing) {
        std::erase_if(trace, [&](const std::string& note) { return note.find(containing) == std::string::npos; });
        return Take();
    }
};

TEST_F(FrameTest, AFrameRunsInItsFixedOrder) {
    types.Add<Probe>();
    Load(R"(
scene: stage
number: 0
children:
  A: {components: {Probe:, Body:, BoxCollider: {isTrigger: true}}}
  Wall: {components: {BoxCollider:}}
)");
    LoadSceneAsync(0, LoadSceneMode::Additive);
    const Ref<Component> host = MakeHost();
    // The delay of 0.03 lies between one and two physics steps, so the tween, routine and call all
    // fall due in the second frame.
    host->Tween({.delay = 0.03f}, [](float) { trace.push_back("tween"); });
    host->StartRoutine(NoteAfter(Seconds(0.03f), "routine"));
    host->After(0.03f, [] {
        trace.push_back("call");
        // The probe must be looked up when the call runs, since its scene is not loaded yet when
        // the call is set up. A still animates and gets its after hook, because the destruction
        // waits for the end of the frame.
        FindAllInWorld<Probe>().front()->Owner().Destroy();
    });
    world->RunFrame(PhysicsStep);
    // The thread holds the mailbox and not the world. Joining it first makes sure that the mail is
    // waiting when the second frame begins.
    std::thread([mailbox = world->GetMailbox()] { mailbox->Post([] { trace.push_back("mail"); }); }).join();
    world->RunFrame(PhysicsStep);
    EXPECT_THAT(Take(), ElementsAre("mail", "A create", "A enable", "A first", "A physics", "A contact", "A frame",
                                    "call", "routine", "tween", "A animate", "A after", "A disable", "A destroy"));
}

TEST_F(FrameTest, NoRecurringHookComesBeforeTheFirstFrame) {
    const Ref<Probe> a = MakeProbe("A");
    a->plans["first"] = [] { MakeProbe("B"); };
    a->plans["frame"] = [] { MakeProbe("C"); };
    Step();
    // Take("B") will empty the trace, so a copy is kept for the look at C.
    const std::vector<std::string> all = trace;
    EXPECT_THAT(Take("B"), ElementsAre("B create", "B enable", "B first", "B frame", "B animate", "B after"));
    trace = all;
    // C was made during the frame hooks, too late for its first frame. It still animates in this
    // frame, but its first, frame and after hooks have to wait.
    EXPECT_THAT(Take("C"), ElementsAre("C create", "C enable", "C animate"));
}

TEST_F(FrameTest, AnInactiveObjectIsCreatedWhenFirstActivatedAndStartedOnce) {
    const Ref<SceneObject> parent = CreateObject("Parent");
    parent->SetActive(false);
    MakeProbe("A", parent);
    Step();
    // Not even the create hook runs while a parent is inactive.
    EXPECT_THAT(Take(), IsEmpty());
    for (int round = 0; round < 2; ++round) {
        parent->SetActive(true);
        // A frame of no length runs the hooks without letting time pass, so no physics step comes
        // in between.
        world->RunFrame(0);
        parent->SetActive(false);
    }
    // The second round lacks create and first, which happen once. The last disable is noted
    // without a further frame, so switching off tells the component at once.
    EXPECT_THAT(Take(), ElementsAre("A create", "A enable", "A first", "A frame", "A animate", "A after", "A disable",
                                    "A enable", "A frame", "A animate", "A after", "A disable"));
}

TEST_F(FrameTest, AnyHookMayDestroyCreateSwitchAndReparent) {
    for (const char* hook : {"first", "physics", "contact", "frame", "animate", "after", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const Ref<SceneObject> parent = CreateObject("Parent");
        const Ref<Probe> actor = MakeProbe("Actor", parent);
        const Ref<Probe> victim = MakeProbe("Victim", parent);
        const Ref<Probe> mover = MakeProbe("Mover");
        // Both bodies stand in the same place and their colliders are triggers, so the contact
        // hook has something to report.
        for (const Ref<Probe>& probe : {actor, victim}) {
            probe->Owner().Add<Body>();
            probe->Owner().Add<BoxCollider>()->SetTrigger(true);
        }
        // Does everything awkward at once: it ends a sibling and switches it off and on, adopts
        // another object, creates a child and adds a second probe to the actor.
        actor->plans[hook] = [=] {
            victim->Owner().Destroy();
            victim->Owner().SetActive(false);
            victim->Owner().SetActive(true);
            mover->Owner().SetParent(actor->Owner());
            MakeProbe("Child", actor->Owner());
            actor->Owner().Add<Probe>();
        };
        Step(3);
        // The disable and destroy plans get their turn only here. The mover and the new child hang
        // under the actor by then, so they must go with the parent.
        parent->Destroy();
        Step();
        EXPECT_EQ(world->ObjectCount(), 0);
        const std::vector<std::string> all = trace;
        // Every create must be matched by one destroy, including those of probes made inside the
        // destroy hook. The two Takes also leave the trace empty for the next hook.
        const std::size_t created = Take("create").size();
        trace = all;
        EXPECT_EQ(Take("destroy").size(), created);
    }
}

TEST_F(FrameTest, RoutinesNestWithoutDelayAndNoWaitEndsInItsOwnFrame) {
    const auto outer = []() -> Routine {
        co_await NoteNow("at once");
        // A wait of zero seconds still lasts until the next frame. Once it ends, the outer routine
        // resumes within that same frame.
        co_await NoteAfter(Seconds(0), "zero");
        trace.push_back("same frame");
        co_await NoteAfter(Seconds(1), "second");
    };
    const Task task = MakeHost()->StartRoutine(outer());
    EXPECT_THAT(Take(), ElementsAre("at once"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("zero", "same frame"));
    // The wait of one second began in the previous step, so 59 steps fall just short and the
    // sixtieth ends it.
    Step(59);
    EXPECT_TRUE(task.IsRunning());
    Step();
    EXPECT_THAT(Take(), ElementsAre("second"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(FrameTest, ARoutineThatEndsItsOwnerRunsOnToItsNextWait) {
    using Action = void (*)(Component&);
    // The host and the action are parameters because a coroutine keeps copies of those, while
    // captures would stay behind in the lambda object.
    const auto routine = [](Ref<Component> host, Action action) -> Routine {
        co_await NextFrame();
        action(*host);
        co_await NoteNow("ran on");
        co_await NoteAfter(NextFrame(), "survived");
    };
    // The number is how many notes are left. Destroying or deactivating the owner ends the routine
    // at its next wait, even if the owner is activated again at once, which leaves "ran on".
    // Disabling just the component lets it live on to "survived".
    const std::pair<Action, std::size_t> cases[] = {
        {[](Component& host) { host.Owner().Destroy(); }, 1},
        {[](Component& host) { host.Owner().SetActive(false), host.Owner().SetActive(true); }, 1},
        {[](Component& host) { host.SetEnabled(false); }, 2},
    };
    for (const auto& [action, notes] : cases) {
        const Ref<Component> host = MakeHost();
        host->StartRoutine(routine(host, action));
        Step(4);
        EXPECT_EQ(Take().size(), notes);
    }
}

TEST_F(FrameTest, APauseHoldsGameTimeButNotRealTimeOrFrames) {
    const Ref<Probe> probe = MakeProbe("A");
    probe->StartRoutine(NoteAfter(Seconds(0.5f), "wait: game"));
    probe->StartRoutine(NoteAfter(RealSeconds(0.5f), "wait: real"));
    probe->StartRoutine(NoteAfter(NextFrame(), "wait: frame"));
    SetTimeScale(0);
    StepSeconds(1);
    // Must come before Take("wait"), which would throw the physics notes away.
    EXPECT_THAT(trace, testing::Not(testing::Contains("A physics")));
    EXPECT_THAT(Take("wait"), ElementsAre("wait: frame", "wait: real"));
    SetTimeScale(1);
    // A frame of 30 seconds is cut to LongestFrame, which leaves room for five physics steps.
    world->RunFrame(30);
    EXPECT_FLOAT_EQ(Time().delta, LongestFrame);
    EXPECT_EQ(Take("physics").size(), 5u);
}

TEST_F(FrameTest, CallsAndTweensKeepTimeAndEndWhenCancelledOrOrphaned) {
    const Ref<Component> host = MakeHost();
    int ticks = 0;
    float progress = -1;
    host->Every(0.25f, [&] { ++ticks; });
    host->After(0.5f, [&] { ticks += 100; }).Cancel();
    host->Tween({.duration = 0.5f, .delay = 0.25f, .ease = Ease::InQuad}, [&](float t) { progress = t; });
    // The host lives for 1.1 seconds, so the repeating call fires at 0.25, 0.5, 0.75 and 1 and
    // gives 4 ticks. Had the cancelled call run, there would be 100 more.
    host->Owner().DestroyAfter(1.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(progress, -1);
    StepSeconds(0.3f);
    // At 0.5 seconds the tween is 0.25 past its delay, half of its duration, and InQuad turns 0.5
    // into 0.25.
    EXPECT_NEAR(progress, 0.25f, 1e-4);
    StepSeconds(2);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(host);
}

TEST_F(FrameTest, ASingleLoadRemovesAllButLastingObjectsAndStopsTheirRoutines) {
    Load("{scene: one, number: 1}\n---\n{scene: two, number: 2, children: {Two:}}");
    LoadSceneAsync("one");
    Step(2);
    const Ref<Component> passing = MakeHost(), lasting = MakeHost(), moved = MakeHost();
    KeepAcrossLoads(lasting->Owner());
    KeepAcrossLoads(moved->Owner());
    // Moving the object back into scene 1 undoes the keeping, so it goes with that scene.
    MoveToScene(moved->Owner(), {1});
    passing->StartRoutine(NoteAfter(Seconds(1), "passing"));
    lasting->StartRoutine(NoteAfter(Seconds(1), "lasting"));

    const SceneLoad load = LoadSceneAsync(2);
    Step();
    // After one step the load stands at 0.9 and the old scene's objects are still alive.
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_TRUE(passing);
    StepSeconds(2);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(ActiveSceneName(), "two");
    EXPECT_FALSE(passing || moved);
    EXPECT_THAT(Take(), ElementsAre("lasting"));

    // A load of an unknown scene counts as done at once and logs an error, so nobody waits for it
    // forever.
    EXPECT_TRUE(LoadSceneAsync(9).IsDone());
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(FrameTest, NothingOfAWorldShowsInTheNextButTheSameRandomNumbers) {
    const Ref<Probe> old = MakeProbe("Old");
    old->StartRoutine(NoteAfter(Seconds(0.1f), "Old routine"));
    // Has to be the first number drawn in this world, since it is compared with the first one
    // drawn in the next.
    const float number = Rng().Value();
    Take();
    // Replacing the world disables and destroys the old probe, and its waiting routine never
    // writes its note.
    world.emplace();
    for (int count = 0; count < 10; ++count) MakeProbe("New");
    StepSeconds(1);
    EXPECT_FALSE(old);
    EXPECT_THAT(Take("Old"), ElementsAre("Old disable", "Old destroy"));
    EXPECT_EQ(Rng().Value(), number);
}

}  // namespace
}  // namespace Korvane
