/*
 * Checks that a scene's manager passes its calls on to whatever the scene data wires up. One
 * template puts the manager, a level end and a note-taking component on the same object, and the
 * events target that object, so a relayed call leaves both a note and a log line. The test
 * compares the two lists in full and in order.
 */
#include <fmt/core.h>

#include "gameplay/relays/SceneRelays.h"
#include "support/WorldTest.h"

namespace Korvane::Runvale {
namespace {

using testing::ElementsAre;

class Listener : public Component {
public:
    // The names bound here are the ones that the template's `call:` entries use, so the two must
    // change together.
    static void Describe(Fields<Listener>& fields) {
        fields.Bind("Note", &Listener::Note)
            .Bind("NotePlace", &Listener::NotePlace)
            .Bind("NoteLives", &Listener::NoteLives);
    }

    void Note(const std::string& note) { notes.push_back(note); }
    // Only x goes into the note, which is why the test gives each place its own x: {1, 0, 0}
    // becomes "at 1".
    void NotePlace(Vec3 place) { Note(fmt::format("at {}", place.x)); }
    void NoteLives(int lives) { Note(fmt::format("{} lives", lives)); }

    std::vector<std::string> notes;
};

class SceneRelaysTest : public WorldTest {
protected:
    SceneRelaysTest() {
        types.Add<OrvoManager, EndLevel, Listener>();
        Load(R"(
template: relay
components:
  Listener:
  EndLevel: {nextLevelTargetObject: ., nextLevelFunctionName: EndLevel}
  OrvoManager:
    nextLevelEvents: [{target: ., call: Note, with: next}]
    potSmashEvents: [{target: ., call: NotePlace}]
    coinPickupEvents: [{target: ., call: NotePlace}]
    lifeLostEvents: [{target: ., call: NoteLives}]
    playerDeadEvents: [{target: ., call: Note, with: dead}]
    cameraTreadmillEvents: [{target: ., call: Note, with: treadmill}]
---
{template: unwired, components: {EndLevel: {nextLevelFunctionName: EndLevel}}}
---
{scene: later, number: 1, children: {Second: {extends: relay}}}
)");
    }
};

TEST_F(SceneRelaysTest, TheFirstManagerOutlastsALoadAndLogsAndPassesOnEveryCall) {
    const Ref<SceneObject> first = Spawn("relay");
    // The scene "later" brings a second manager by extending the same template. Finding exactly
    // one afterwards, the first one's, shows that the newcomer gave way.
    LoadSceneAsync("later");
    Step(5);
    ASSERT_EQ(ActiveSceneName(), "later");
    ASSERT_THAT(FindAllInWorld<OrvoManager>(), ElementsAre(first->Find<OrvoManager>()));

    // This level end names a function but no target object. It must leave neither a note nor a log
    // line, and the exact lists below would show either.
    Spawn("unwired")->Find<EndLevel>()->NextLevel();
    first->Find<EndLevel>()->NextLevel();
    const OrvoManager& relay = *OrvoManager::i();
    relay.SmashPot({1, 0, 0});
    relay.PickupCoin({2, 0, 0});
    relay.PlayerLifeLost(3);
    relay.PlayerDead();
    relay.CameraTreadmill();

    EXPECT_THAT(first->Find<Listener>()->notes, ElementsAre("next", "at 1", "at 2", "3 lives", "dead", "treadmill"));
    EXPECT_THAT(log.messages,
                ElementsAre("Go to next level", "Pot smashed", "Coin picked up",
                            "Player loses a life and now has 3 lives", "Player Dead", "Game treadmill activated"));
}

}  // namespace
}  // namespace Korvane::Runvale
