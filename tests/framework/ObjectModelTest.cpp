/*
 * Exercises the object model: singletons and their event handlers, copies of components, routines
 * routed by tag, and data tables. Keeper and Reaction write to one shared list as their hooks and
 * routines run, and the tests compare that list in order. The fixture empties the list before each
 * test and registers the asset and table types, which has to happen before Load reads text that
 * names them.
 */
#include "framework/objects/MonoInstance.h"
#include "framework/objects/MonoSingleton.h"
#include "framework/routines/TagRoutines.h"
#include "framework/tables/DataTableSingleton.h"
#include "framework/tables/WeightedValueTable.h"
#include "support/Recorder.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

struct Knock {};
struct Bell {
    bool loud;
};
struct Riddle {};
struct Solution {
    int number;
};

// Shared by all tests here. Objects may still add to it while a world is torn down, so the
// fixture's constructor clears it.
std::vector<std::string> happened;

// A singleton that logs its hooks. The using declarations make the subscribe calls public so that
// a test can repeat them.
class Keeper : public MonoSingleton<Keeper> {
public:
    using MonoSingleton::SubscribeEvents;
    using MonoSingleton::UnsubscribeEvents;

private:
    void OnAwakeRoutine() override { Note("awake"); }
    void OnDestroyRoutine() override { Note("destroy"); }
    // The suffix tells whether this object was the registered instance at the moment of the hook.
    void Note(const std::string& hook) const { happened.push_back(hook + (i() == Self() ? " as i" : "")); }

    // Covers three forms of handler: one without arguments or result, one that accepts or declines
    // through its bool, and one that fills in a response.
    void DoSubscribeEvents() override {
        SubscribeEvent<Knock>([] {});
        SubscribeEvent(&Keeper::OnBell);
        SubscribeEvent(&Keeper::OnRiddle);
    }
    bool OnBell(const Bell& bell) { return bell.loud; }
    bool OnRiddle(const Riddle&, Solution& solution) const {
        solution.number = 42;
        return true;
    }
};

class Stamp : public MonoInstance<Stamp> {};

// An event for routed routines; TargetGameObject gives them the object whose tag is checked.
struct Bump {
    Ref<SceneObject> target;
    Ref<SceneObject> TargetGameObject() const { return target; }
};

/// Notes its name, then takes a second.
class Reaction : public TagValidationRoutine<Bump> {
    Routine SubRoutine(Bump) const override {
        // Noted before the wait, so the list shows when a routine starts, not when it ends.
        happened.push_back(Name());
        co_await Seconds(1);
    }
};
class Reactions : public TagRoutingRoutine<Bump, Reaction> {};

class ReactionTable : public DataTableSingleton<ReactionTable, Reaction> {};

class ObjectModel : public WorldTest {
protected:
    ObjectModel() {
        happened.clear();
        types.Add<Reaction, Reactions, ReactionTable, WeightedFloatTable>();
    }

    // Starts the routed routines on a separate host, so a test can destroy the player without
    // destroying the object that runs them. "twice" lists its tag two times and runs for each;
    // "never" has the tag in lower case, which doesn't match.
    Ref<SceneObject> BumpPlayer() {
        Load(R"(
Reaction: twice
validTags: [Player, Enemy, Player]
---
Reaction: never
validTags: [player]
---
Reaction: last
validTags: [Player]
---
Reactions: all
routings: [never, twice, last]
)");
        const Ref<SceneObject> player = CreateObject("player");
        player->SetTag("Player");
        CreateObject("host")->Add<Stamp>()->StartRoutine(Assets().Find<Reactions>("all")->Run({player}));
        return player;
    }
};

TEST_F(ObjectModel, ASecondSingletonRemovesItselfAndLeavesTheFirstAlone) {
    const Ref<Keeper> first = CreateObject("first")->Add<Keeper>();
    const Ref<Keeper> second = CreateObject("second")->Add<Keeper>();
    // One answer from two keepers: the second has not subscribed, though it is removed only in the
    // next frame.
    EXPECT_EQ(Send(Knock{}), 1);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::i(), first);

    first->Owner().Destroy();
    Step();
    EXPECT_FALSE(Keeper::IsInitialized());
    EXPECT_EQ(Send(Knock{}), 0);
    // The second keeper never counts as the instance, while the first still does inside its own
    // destroy hook.
    EXPECT_THAT(happened, ElementsAre("awake as i", "awake", "destroy", "destroy as i"));
}

TEST_F(ObjectModel, SubscribingAgainLeavesOneSetOfHandlersOfEveryForm) {
    const Ref<Keeper> keeper = CreateObject("keeper")->Add<Keeper>();
    // Adding the component has already subscribed it. A second set of handlers would double the
    // counts below.
    keeper->SubscribeEvents();
    EXPECT_EQ(Send(Knock{}), 1);
    EXPECT_EQ(Send(Bell{true}), 1);
    // Send counts the handlers that accepted. A handler without a result, like the one for Knock,
    // counts as accepting.
    EXPECT_EQ(Send(Bell{false}), 0);
    const auto answers = Bus::Instance().Ask<Solution>(nullptr, Riddle{});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].response.number, 42);

    keeper->UnsubscribeEvents();
    EXPECT_EQ(Bus::Instance().SubscriptionCount(), 0u);
}

TEST_F(ObjectModel, ACopyStandsAtItsParentUnlessTheWorldPoseStays) {
    const Ref<Stamp> original = CreateObject("stamp")->Add<Stamp>();
    original->Owner().SetPosition({1, 0, 0});
    const Ref<SceneObject> parent = CreateObject("parent");
    parent->SetPosition({0, 5, 0});

    EXPECT_EQ(original->Spawn(parent)->Owner().Position(), Vec3(0, 5, 0));
    const SceneObject& stayed = original->Spawn(parent, true)->Owner();
    // Keeping the world pose means the copy is offset from its parent by (1, -5, 0).
    EXPECT_EQ(stayed.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(stayed.Parent(), parent);
}

TEST_F(ObjectModel, RoutedRoutinesRunOneAfterAnotherOnceForEachMatchingTag) {
    BumpPlayer();
    // The first routine has run up to its wait before StartRoutine returns; no frame was needed.
    EXPECT_THAT(happened, ElementsAre("twice"));
    // Each run takes 1 s, so the starts fall at about 0, 1 and 2 s, and at 1.5 s two have
    // happened.
    StepSeconds(1.5f);
    EXPECT_THAT(happened, ElementsAre("twice", "twice"));
    StepSeconds(5);
    EXPECT_THAT(happened, ElementsAre("twice", "twice", "last"));
}

TEST_F(ObjectModel, RoutedRoutinesEndWhenTheirTargetIsGone) {
    // The target goes during the first wait; the second "twice" and "last" then don't start.
    BumpPlayer()->Destroy();
    StepSeconds(5);
    EXPECT_THAT(happened, ElementsAre("twice"));
}

TEST_F(ObjectModel, ATableCanBeSearchedButNotChanged) {
    Load("Reaction: a\n---\nReaction: b\n---\ntemplate: Rows\ncomponents: {ReactionTable: {collection: [b, a]}}");
    Spawn("Rows");
    ReactionTable& table = *ReactionTable::i();
    // Rows keep the order of the collection, [b, a], not the order in which they were loaded, so
    // "a" is at index 1.
    EXPECT_EQ(table.Find([](const Reaction& row) { return row.Name() == "a"; }), table.At(1));
    EXPECT_FALSE(table.Exists([](const Reaction& row) { return row.Name() == "c"; }));
    EXPECT_THAT([&] { table.Clear(); }, testing::ThrowsMessage<std::logic_error>(
                                            testing::StrEq("Data Table Cannot Be Modified: [ReactionTable] Rows")));
    EXPECT_EQ(table.Count(), 2);
}

TEST_F(ObjectModel, WeightedDrawsFollowTheWeights) {
    Load(R"(
WeightedFloatTable: mixed
valueTable: [{value: 1, weight: 0}, {value: 2, weight: 1}, {value: 3, weight: 0}, {value: 4, weight: 3}]
---
WeightedFloatTable: weightless
valueTable: [{value: 1, weight: 0}]
)");
    std::map<float, int> counts;
    for (int draw = 0; draw < 4000; ++draw) ++counts[Assets().Find<WeightedFloatTable>("mixed")->GetRandomValue()];
    // Weights 1 and 3 of a total of 4 give 2 a quarter of the draws, 1000 of 4000. The standard
    // deviation is about 27, so the margin of 100 leaves room for chance.
    EXPECT_NEAR(counts[2], 1000, 100);
    // Together they make up all draws, so an entry of weight 0 was never drawn.
    EXPECT_EQ(counts[2] + counts[4], 4000);
    // With a total weight of 0 the result is 0, not the value 1 of the sole entry.
    EXPECT_EQ(Assets().Find<WeightedFloatTable>("weightless")->GetRandomValue(), 0);
}

}  // namespace
}  // namespace Korvane
