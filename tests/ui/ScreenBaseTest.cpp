/*
 * Checks the order in which a screen's hooks, animations and template actions run, which panel a
 * press of the back key reaches, and how numbers are filled into text. The probe screen and the
 * component that the templates call write to one shared list, so a test can read the exact order
 * of events from it. The fixture empties the list, registers the types and loads the templates; a
 * test then spawns a template, steps frames and takes the notes. Taking them empties the list, so
 * each expectation covers just what happened since the one before.
 */
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "support/Recorder.h"
#include "support/WorldTest.h"
#include "ui/screens/Formats.h"
#include "ui/screens/UICancelable.h"
#include "ui/screens/UISingleton.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ProbeOpenRequest {
    std::string word;
};
struct ProbeCloseRequest {};

// Outside the fixture because the components that write here hold no reference to it. It outlives
// a test, so what one test leaves behind would show up in the next if the fixture did not clear
// it.
std::vector<std::string> notes;

std::vector<std::string> TakeNotes() {
    return std::exchange(notes, {});
}

class Notebook : public Component {
public:
    // The bound name is what `call: Note` in the templates refers to; the text after `with:`
    // arrives as the argument.
    static void Describe(Fields<Notebook>& fields) { fields.Bind("Note", &Notebook::Note); }
    void Note(const std::string& text) { notes.push_back(text); }
};

// The opening hooks add the request's word, which tells two openings of the same screen apart.
class ProbeScreen : public UISingleton<ProbeScreen, ProbeOpenRequest, ProbeCloseRequest> {
    void BeforeOpenAnimation(const ProbeOpenRequest& request) override { notes.push_back("before " + request.word); }
    void AfterOpenAnimation(const ProbeOpenRequest& request) override { notes.push_back("after " + request.word); }
    void BeforeCloseAnimation(const ProbeCloseRequest&) override { notes.push_back("before close"); }
    void AfterCloseAnimation(const ProbeCloseRequest&) override { notes.push_back("after close"); }
    void OnDestroySubRoutine() override { notes.push_back("destroyed"); }
};

// At 60 frames a second, Open takes 30 frames and Close 15. The Real clock keeps the animator
// going at time scale 0. In `panels`, the button of First activates Second and the button of
// Second deactivates itself, so clicks alternate between them.
constexpr const char* Templates = R"(
template: still
components:
  Canvas:
  Notebook:
  ProbeScreen:
    afterOpenAction: [{target: ., call: Note, with: opened}]
    afterCloseAction: [{target: ., call: Note, with: closed}]
---
template: animated
extends: still
components:
  Animator: {clock: Real, graph: {states: {Open: {length: 0.5}, Close: {length: 0.25}}}}
---
template: idling
extends: animated
components:
  Animator: {graph: {states: {Idle: {}, Open: {length: 0.5}}}}
---
template: inactive
extends: still
active: false
---
template: panels
components:
  Canvas:
  Notebook:
children:
  First:
    components:
      Button: {onClick: [{target: /, call: Note, with: first}, {target: ../Second, call: SetActive, with: true}]}
      UICancelable:
  Second:
    active: false
    components:
      Button: {onClick: [{target: /, call: Note, with: second}, {target: ., call: SetActive, with: false}]}
      UICancelable:
  Wall:
    active: false
    components:
      UICancelable:
)";

class ScreenBase : public WorldTest {
protected:
    ScreenBase() {
        notes.clear();
        types.Add<Notebook, ProbeScreen, UICancelable>();
        Load(Templates);
    }

    Ref<ProbeScreen> Open(std::string_view id) {
        const Ref<ProbeScreen> screen = Spawn(id)->Find<ProbeScreen>();
        screen->Open({"open"});
        return screen;
    }
    /// From inside a frame and ahead of the animators, as a button would.
    void RequestClose() {
        ProbeScreen::i()->After(0, [] { Send(ProbeCloseRequest{}); });
        Step();
    }
    std::vector<std::string> PressBack() {
        WorldState<Input>().PressBack();
        Step(2);
        return TakeNotes();
    }
};

// With no animation to wait for, both calls return with their hooks and actions done.
TEST_F(ScreenBase, WithoutAnAnimatorAScreenOpensAndClosesInsideTheCall) {
    const Ref<ProbeScreen> screen = Open("still");
    EXPECT_THAT(TakeNotes(), ElementsAre("before open", "after open", "opened"));
    EXPECT_EQ(Send(ProbeCloseRequest{}), 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("before close", "after close", "closed"));
    EXPECT_TRUE(ProbeScreen::IsInitialized());

    // Closing leaves the object in place until a frame runs. After that the reference tests false
    // and the request finds no receiver.
    Step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(Send(ProbeCloseRequest{}), 0);
}

TEST_F(ScreenBase, TheHooksWaitForTheAnimationsEvenInAPause) {
    SetTimeScale(0);
    Open("animated");
    // 29 frames are 0.483 s, just short of the 0.5 s of Open; the six after them pass it.
    Step(29);
    EXPECT_THAT(TakeNotes(), ElementsAre("before open"));
    Step(6);
    EXPECT_THAT(TakeNotes(), ElementsAre("after open", "opened"));

    RequestClose();
    // With the frame inside RequestClose these make 15, or 0.25 s, and the closing hook is still
    // to come.
    Step(14);
    EXPECT_THAT(TakeNotes(), ElementsAre("before close"));
    Step(6);
    EXPECT_THAT(TakeNotes(), ElementsAre("after close", "closed", "destroyed"));
}

TEST_F(ScreenBase, AnOpenStateThatIsNotYetCurrentIsWaitedForOneFrameOnly) {
    Open("idling");
    EXPECT_THAT(TakeNotes(), ElementsAre("before open"));
    // Open lasts 30 frames, yet one frame ends the wait.
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("after open", "opened"));
}

TEST_F(ScreenBase, OpeningsUnderWayEachFinishWithTheirOwnRequestWhenTheScreenCloses) {
    // The second opening starts before the first has ended, and three frames later both are still
    // waiting. Closing must drop neither: each reports its own word before "after close".
    Open("animated")->Open({"again"});
    Step(3);
    RequestClose();
    StepSeconds(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("before open", "before again", "before close", "after open", "opened",
                                         "after again", "opened", "after close", "closed", "destroyed"));
}

TEST_F(ScreenBase, AScreenThatNeverRegisteredDoesNotOpen) {
    EXPECT_FALSE(Open("inactive")->Owner().IsActive());
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(ScreenBase, OnePressOfTheBackKeyClicksOnlyTheNewestPanel) {
    EXPECT_THAT(PressBack(), IsEmpty());
    const Ref<SceneObject> panels = Spawn("panels");
    // The second round shows that Second becomes the newest again when it is activated again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(PressBack(), ElementsAre("first"));
        EXPECT_THAT(PressBack(), ElementsAre("second"));
    }
    // Wall can be cancelled but has no button, so it takes the press without a note and keeps it
    // from First.
    panels->FindChild("Wall")->SetActive(true);
    EXPECT_THAT(PressBack(), IsEmpty());
    panels->FindChild("Wall")->Destroy();
    Step();
    EXPECT_THAT(PressBack(), ElementsAre("first"));
}

TEST(Formats, NumbersAreGroupedOnlyWhereTheFormatAsks) {
    // 999 and 1000 lie on either side of the first comma, and -999 shows that the sign does not
    // count as a digit.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-999, "-999"}, {-1234567, "-1,234,567"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FillIn("{0:N0}", value), text);
    EXPECT_EQ(FillIn("+{0} ({0:N0})", 1500), "+1500 (1,500)");
    // An argument that looks like a placeholder is inserted as it is and not filled in again.
    EXPECT_EQ(FillIn("<{0}>", "{0}"), "<{0}>");
}

}  // namespace
}  // namespace Korvane
