/*
 * Sends gesture commands to the playtest driver and checks both ends of their path: what a
 * component in the play field sees as touches, and what the buttons and the pager make of them.
 * The fixture clears away the start screen, loads a two-button scene and then adds the recording
 * component. Answers come back as JSON, where a refused command shows as an error member instead
 * of failing the test.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/Toggle.h"
#include "play/GameTest.h"

namespace Korvane::Runvale {
namespace {

using nlohmann::json;

/// Notes how far each touch on the play field went.
struct PlayField : Component {
    void OnFrame() override {
        const Input& input = WorldState<Input>();
        backPresses += input.BackPressed();
        for (const Touch& touch : input.Touches()) {
            if (touch.phase == TouchPhase::Began) start = touch.position;
            // The sign keeps just the direction on each axis, so a stroke from (300, 500) to (100,
            // 500) is noted as (-1, 0) and a tap as (0, 0).
            if (touch.phase == TouchPhase::Ended) strokes.push_back(glm::sign(touch.position - start));
        }
    }

    Vec2 start;
    std::vector<Vec2> strokes;
    int backPresses = 0;
};

class Gestures : public GameTest {
protected:
    Gestures() {
        Override(R"(
scene: gestures
number: 99
children:
  Menu:
    components: {Canvas: }
    children:
      Quit:
        components:
          Rect: {size: 300}
          Button: {onClick: [{target: ., call: SetActive, with: false}]}
      Sound:
        components:
          Rect: {anchor: Top, size: 200}
          Label: {text: 소리}
          Toggle:
---
template: gestures/page
components: {Rect: {size: 400}}
---
template: gestures/pager
components:
  Canvas: {sortOrder: 1}
  PageScroller: {content: ./Content}
children:
  Content:
    children: {A: {extends: gestures/page}, B: {extends: gestures/page}, C: {extends: gestures/page}}
)");
        Launch();
        Step();
        // Without the start scene's managers, nothing else puts up a screen.
        for (const Ref<SceneObject>& root : RootObjects()) root->Destroy();
        LoadSceneAsync("gestures");
        EXPECT_TRUE(StepUntil([] { return ActiveSceneName() == "gestures"; }));
        field = CreateObject("Field")->Add<PlayField>();
    }

    json Answer(std::string_view command) { return json::parse(game->Answer(command)); }

    Ref<PlayField> field;
};

TEST_F(Gestures, TapsAndSwipesGoRoundButtonsToThePlayField) {
    for (const char* command : {"tap", "swipe left", "swipe right", "swipe up", "swipe down", "back"}) Do(command);
    EXPECT_EQ(field->strokes, (std::vector<Vec2>{{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}}));
    EXPECT_EQ(field->backPresses, 1);
    EXPECT_TRUE(Answer("swipe sideways").contains("error"));
}

TEST_F(Gestures, OnlyAButtonThatAFingerReachesIsListedAndPressed) {
    // Quit hides itself when clicked, so the answer to the press already lists Sound alone, and a
    // second press finds nothing to hit.
    const json state = Answer("press Quit");
    EXPECT_EQ(state.at("buttons"), json{"Sound"});
    EXPECT_EQ(state.at("labels"), json{"소리"});
    EXPECT_TRUE(Answer("press Quit").contains("error"));

    // The pager's canvas sorts above the menu's and covers Sound, so the press is refused and the
    // toggle stays off.
    Instantiate(*Assets().FindTemplate("gestures/pager"));
    EXPECT_TRUE(Answer("press Sound").contains("error"));
    EXPECT_FALSE(FindAllInWorld<Toggle>().at(0)->IsOn());
}

TEST_F(Gestures, ASwipeTurnsOnePage) {
    const Ref<PageScroller> pager = Instantiate(*Assets().FindTemplate("gestures/pager"))->Find<PageScroller>();
    // From page 0 the swipes lead to 1 and 2, the vertical one turns nothing, and the last goes
    // back to 1.
    for (const auto& [command, page] :
         {std::pair("swipe left", 1), {"swipe left", 2}, {"swipe up", 2}, {"swipe right", 1}}) {
        Do(command);
        StepSeconds(1);
        EXPECT_EQ(pager->CurrentPage(), page) << command;
    }
}

TEST_F(Gestures, TheMonkeyRunsItsFramesAndNeverQuits) {
    const std::int64_t before = Time().frame;
    // A press would have hidden Quit, so its being listed after 1000 frames shows that the monkey
    // left it alone.
    EXPECT_THAT(Answer("monkey 1000").at("buttons").dump(), testing::HasSubstr("Quit"));
    EXPECT_EQ(Time().frame, before + 1000);
    EXPECT_GT(field->strokes.size(), 20u);
    EXPECT_GT(field->backPresses, 0);
    EXPECT_TRUE(WorldState<Input>().IsIdle());
}

}  // namespace
}  // namespace Korvane::Runvale
