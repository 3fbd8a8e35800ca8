/*
 * Tests how assets written as YAML become objects, through small types that stand for a data
 * asset, a component and a derived component. The first two tests load one shared text and follow
 * its inheritance, its references and its event handlers, once in a spawned object and once in a
 * copy of it. The last feeds in short broken texts and checks the place and reason in each error.
 */
#include "engine/assets/Event.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// The names of the values are what the YAML uses, and the refusal of "Glad" must list them as
// "Calm, Cross".
enum class Mood { Calm, Cross };

struct Stop {
    static void Describe(Fields<Stop>& fields) { fields.Add("at", &Stop::at).Add("wait", &Stop::wait); }
    Ref<SceneObject> at;
    float wait = 1;
};

class Tune : public Asset {
public:
    static void Describe(Fields<Tune>& fields) {
        // The refusal of the unknown field "tempi" must list these names in this order.
        fields.Add("tempo", &Tune::tempo).Add("color", &Tune::color).Add("maker", &Tune::maker);
        fields.Bind("Execute", &Tune::Execute);
    }
    void OnLoaded() override {
        // Checks the finished asset and not a single field, so the error for "tempo: 0" is
        // expected at the asset's first line.
        if (tempo <= 0) throw InvalidData("the tempo must be above 0");
    }
    void Execute() { ++played; }

    int tempo = 60;
    Color color;
    Ref<SceneObject> maker;
    // Not described as a field; it only counts the calls of `Execute` for the tests.
    int played = 0;
};

class Gadget : public Component {
public:
    static void Describe(Fields<Gadget>& fields) {
        fields.Add("mood", &Gadget::mood).Add("tune", &Gadget::tune).Add("route", &Gadget::route);
        fields.Add("twin", &Gadget::twin).Add("onUse", &Gadget::onUse);
        fields.Bind("Turn", &Gadget::Turn).Bind("Nudge", &Gadget::Nudge);
    }
    void Turn(int steps) { position += steps; }
    void Nudge() { ++position; }

    Mood mood = Mood::Calm;
    const Tune* tune = nullptr;
    std::vector<Stop> route;
    Ref<Gadget> twin;
    Event<int> onUse;
    int position = 0;
};

class Radio : public Gadget {
public:
    // Taking over the fields and operations of `Gadget` is what lets the texts give a `Radio` a
    // twin and a tune and call `Turn` on it.
    static void Describe(Fields<Radio>& fields) { fields.Inherit<Gadget>().Require("station", &Radio::station); }
    std::string station;
};

class AssetTest : public WorldTest {
protected:
    AssetTest() { types.Add<Tune, Gadget, Radio>(); }

    // The waltz names the box as its maker and the box names the waltz as its tune, which makes
    // the circle. Both children of the crate extend the box; Right also changes fields of its own
    // and of its inherited Lid. A leading "/" starts at the root of the template in which it is
    // written: the Lid's twin is its box, even inside the crate, while Right's "/Left" starts at
    // the crate.
    static constexpr const char* Workshop = R"(
Tune: tunes/waltz
tempo: 90
color: "#ff800040"
maker: box
---
Tune: tunes/quick_waltz
extends: tunes/waltz
tempo: 140
---
template: box
tag: Box
components:
  Gadget:
    tune: tunes/waltz
    route: [{at: ./Lid, wait: 2}, {at: depot}]
    onUse:
      - tunes/waltz
      - {target: ./Lid, call: Turn}
      - {target: /Lid, call: Radio.Turn, with: 100}
      - {target: ./Lid, call: SetActive, with: false}
children:
  Lid:
    position: [0, 1, 0]
    components:
      Radio: {station: one, twin: /, tune: {tempo: 7}}
---
template: depot
---
template: crate
children:
  Left: {extends: box}
  Right:
    extends: box
    position: [4, 0, 0]
    components:
      Gadget: {mood: Cross, twin: /Left}
    children:
      Lid: {scale: 2}
)";
};

TEST_F(AssetTest, DefinitionsExtendAndContainEachOtherAndMayReferInCircles) {
    Load(Workshop);
    const Tune& quick = *Assets().Find<Tune>("tunes/quick_waltz");
    EXPECT_EQ(quick.Name(), "quick_waltz");
    EXPECT_EQ(quick.tempo, 140);
    // The color is inherited from the waltz; its last two digits, hex 40, are 64 of 255, about
    // 0.25.
    EXPECT_NEAR(quick.color.a, 0.25f, 0.01f);
    EXPECT_EQ(quick.maker->Find<Gadget>()->tune->tempo, 90);

    const Ref<SceneObject> right = Spawn("crate")->FindChild("Right");
    EXPECT_EQ(right->Tag(), "Box");
    EXPECT_EQ(right->Find<Gadget>()->mood, Mood::Cross);
    // The Lid's scale of 2 turns x = 1 into 2, its inherited position adds 1 to y, and Right adds
    // 4 to x.
    EXPECT_THAT(right->FindChild("Lid")->ToWorld({1, 0, 0}), IsAt(6, 1, 0));
    EXPECT_EQ(right->FindInChildren<Radio>()->tune->tempo, 7);
    // The crate, Left, Right and a Lid in each; the loaded templates do not count.
    EXPECT_EQ(world->ObjectCount(), 5);
}

TEST_F(AssetTest, ReferencesInsideACopyPointAtTheCopy) {
    Load(Workshop);
    const Ref<SceneObject> crate = Instantiate(*Spawn("crate"));
    const Ref<Gadget> right = crate->FindChild("Right")->Find<Gadget>();
    const Ref<Radio> lid = crate->FindPath("Right/Lid")->Find<Radio>();
    EXPECT_EQ(right->twin, crate->FindChild("Left")->Find<Gadget>());
    EXPECT_EQ(lid->twin, right);
    EXPECT_EQ(right->route[0].at, Ref(lid->Owner()));
    // The depot lies outside the copied crate, so this reference still points at the template.
    EXPECT_EQ(right->route[1].at, Assets().FindTemplate("depot"));

    right->onUse.Invoke(3);
    // The handlers run in order: the waltz plays, `Turn` gets the invoked 3, the second `Turn`
    // gets its authored 100, and the Lid is switched off.
    EXPECT_EQ(lid->position, 103);
    EXPECT_FALSE(lid->IsLive());
    EXPECT_EQ(right->tune->played, 1);
    EXPECT_TRUE(lid->Owner().CallByName("Nudge"));
    // `Nudge` works by name even on the inactive object, but `Turn` needs a number that this call
    // does not supply.
    EXPECT_FALSE(lid->Owner().CallByName("Turn"));
    EXPECT_EQ(lid->position, 104);

    lid->Owner().Destroy();
    Step();
    right->onUse.Invoke(3);
    // The handlers whose target is gone are passed over, while the one on the waltz still runs.
    EXPECT_EQ(right->tune->played, 2);
}

TEST_F(AssetTest, ABrokenAssetIsRefusedWithFileLineAndReason) {
    struct Case {
        const char* yaml;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"Tune: a\ntempo: [1, 2\ncolor: 3", 3, "end of sequence"},
        {"Tune: a\n---\n, x", 3, "unexpected character"},
        {"Tune: a\ncolor: &loop [*loop]", 2, "cannot contain itself"},
        {"- a list", 1, "kind and id"},
        {"Tune: a\ntempo: 1\ntempo: 2", 3, "appears twice"},
        {"Tune: a\n---\nTune: a", 3, "already defined at test.yaml:1"},
        {"Song: a", 1, "type of data asset"},
        {"Tune: a\ntempi: 1", 2, "tempo, color, maker"},
        {"Tune: a\ntempo: fast", 2, "whole number"},
        {"Tune: a\ncolor: #ffffff\ntempo: 3", 2, "in quotes"},
        {"Tune: a\ntempo: 0", 1, "must be above 0"},
        {"Tune: a\nmaker: nobody", 2, "id of a template"},
        {"Tune: a\nextends: b\n---\nTune: b\nextends: a", 2, "extends itself"},
        {"template: a\nposition: [1, .nan, 2]", 2, "a number"},
        {"template: a\nlayer: Sky", 2, "declared layer"},
        {"template: a\ncomponents:\n  Tune:", 3, "type of component"},
        {"template: a\ncomponents:\n  Radio:", 3, "needs \"station\""},
        {"template: a\ncomponents:\n  Gadget: {mood: Glad}", 3, "Calm, Cross"},
        {"template: a\ncomponents:\n  Gadget: {tune: b}", 3, "id of a Tune"},
        {"template: a\ncomponents:\n  Gadget: {twin: ./Lid}", 3, "no object at"},
        {"template: a\nchildren: {Lid:}\ncomponents:\n  Gadget: {twin: ./Lid}", 4, "with a Gadget"},
        {"template: a\ncomponents:\n  Gadget: {onUse: [{target: ., call: Spin}]}", 3, "an operation"},
        {"template: a\ncomponents:\n  Gadget: {onUse: [{target: ., call: SetActive}]}", 3, "cannot supply"},
        {"template: a\nchildren:\n  B: {extends: b}\n---\ntemplate: b\nextends: a", 6, "contains itself"},
        {"scene: a\nnumber: 1\n---\nscene: b\nnumber: 1", 5, "no other scene"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.yaml);
        // A fresh world for each case, because nearly all of them define the id "a" again.
        world.emplace();
        EXPECT_THAT([&] { Load(broken.yaml); },
                    testing::ThrowsMessage<AssetError>(
                        AllOf(StartsWith(fmt::format("test.yaml:{}: ", broken.line)), HasSubstr(broken.reason))));
    }
}

}  // namespace
}  // namespace Korvane
