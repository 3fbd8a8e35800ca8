/*
 * Loads a small menu and plays fingers on it, then checks events, layout, text and what the play
 * field gets to see. Gestures are queued in the input and come out over the following frames, so a
 * test has to step or settle before it looks at the result. Touches that a widget takes do not
 * show up among the input's touches, which is how a test tells a swallowed touch from a free one.
 * The later tests lay out text without a world.
 */
#include "engine/graphics/Screen.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetGroup.h"
#include "engine/widgets/WidgetSystem.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // Compares x and y only, so it takes flat points and world positions alike.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// Notes what the widgets' events tell it.
struct Ear : Component {
    // These are the names by which the menu's events call the methods.
    static void Describe(Fields<Ear>& fields) { fields.Bind("Hear", &Ear::Hear).Bind("HearState", &Ear::HearState); }
    void Hear(const std::string& word) { heard.push_back(word); }
    void HearState(bool on) { Hear(on ? "on" : "off"); }

    std::vector<std::string> heard;
};

struct DeveloperButton : Component {
    // The button exists only as long as it is asked for in each frame. The result is added as 0 or
    // 1.
    void OnFrame() override { clicks += ImmediateButton({10, 100}, {150, 40}, "Cheat"); }
    int clicks = 0;
};

// Positions and sizes are in canvas units, of which 1080 by 1920 fit the screen that the canvas is
// designed for. On a screen of 540 by 960 each unit is half a pixel.
constexpr const char* Screens = R"(
Phrases: menu
phrases:
  Hello: {Korean: 안녕, English: Hello}
---
template: menu
components: {Canvas: , Ear: }
children:
  Corner:
    components:
      Rect: {anchor: TopRight, position: [-20, -40], size: [200, 100]}
      Label: {phrase: Hello}
  Bar:
    components:
      Rect: {anchor: StretchBottom, size: [-80, 200]}
      WidgetGroup:
    children:
      Sound:
        components:
          Rect: {anchor: Left, size: 200}
          Toggle: {whenOn: ./Tick, onValueChanged: [{target: /, call: HearState}]}
        children: {Tick: }
  Play:
    components:
      Rect: {size: [400, 200]}
      Button: {onClick: [{target: /, call: Hear, with: play}]}
  Volume:
    components:
      Rect: {position: [0, 400], size: [800, 100]}
      Slider: {draggable: true, fill: ./Fill}
    children:
      Fill: {components: {Rect: {anchor: Stretch}}}
---
template: blocker
components:
  Canvas: {sortOrder: 10, blocksTouches: true}
---
template: note
components:
  Rect: {anchor: TopLeft, position: [30, -30], size: 400}
---
template: pager
components:
  Canvas:
  PageScroller: {content: ./Content}
children: {Content: }
)";

class WidgetTest : public WorldTest {
protected:
    WidgetTest() {
        // The menu names this component, so its type has to be known before the text is loaded.
        types.Add<Ear>();
        Load(Screens);
        menu = Spawn("menu");
    }

    template <class T>
    T& Get(std::string_view path) {
        // The path and the component must both exist, since nothing is checked here.
        return *menu->FindPath(path)->Find<T>();
    }
    const std::vector<std::string>& Heard() { return Get<Ear>(".").heard; }

    std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const auto& button : widgets.ReachableButtons()) names.push_back(button.name);
        return names;
    }

    /// Returns the phases that the play field saw.
    std::vector<TouchPhase> Settle() {
        std::vector<TouchPhase> phases;
        // Steps until all queued gestures have been played out, and notes the touches after each
        // step. If nothing is queued, no frame runs.
        while (!input.IsIdle()) {
            Step();
            for (const Touch& touch : input.Touches()) phases.push_back(touch.phase);
        }
        return phases;
    }
    std::vector<TouchPhase> Flick(Vec2 from, Vec2 to) {
        // Both ends are queued at once; the input spreads them over frames.
        input.Press(0, from);
        input.Release(0, to);
        return Settle();
    }
    std::vector<TouchPhase> Tap(Vec2 point) { return Flick(point, point); }

    const Vec2 middle{270, 480};
    // A point in pixels that none of the menu's widgets covers.
    const Vec2 openField{50, 300};
    Input& input = WorldState<Input>();
    WidgetSystem& widgets = WorldState<WidgetSystem>();
    Ref<SceneObject> menu;
};

TEST_F(WidgetTest, GesturesWithinOneFrameShowEachPhaseOnAFrameOfItsOwn) {
    using enum TouchPhase;
    input.Press(0, openField);
    input.Release(0, openField);
    input.Press(0, openField);
    input.Move(0, {60, 310});
    input.Release(0, {90, 350});
    // A phase that shared a frame with another would be missed, so the five events take five
    // frames.
    EXPECT_THAT(Settle(), ElementsAre(Began, Ended, Began, Moved, Ended));
    EXPECT_THAT(input.Touches()[0].position, IsAt(90, 350));

    input.Press(0, openField);
    input.Move(0, {90, 350});
    Step();
    // The move is already queued, but the first frame shows only the touch's beginning, at its old
    // place.
    EXPECT_THAT(input.Touches()[0].position, IsAt(50, 300));
    // The first of these frames shows the move and the second a finger at rest.
    Step(2);
    EXPECT_EQ(input.Touches()[0].phase, Stationary);
    input.CancelTouches();
    EXPECT_THAT(Settle(), ElementsAre(Cancelled));
}

TEST_F(WidgetTest, EachBackPressShowsForOneFrame) {
    input.PressBack();
    input.PressBack();
    // Two presses made in the same frame are shown in two frames, and the third shows none.
    for (const bool expected : {true, true, false}) {
        Step();
        EXPECT_EQ(input.BackPressed(), expected);
    }
}

TEST_F(WidgetTest, RectanglesKeepToTheirAnchorsOnEveryScreen) {
    // The scale is the smaller of width / 1080 and height / 1920. For 768 by 1024 that is 1024 /
    // 1920, which makes the canvas 1440 units wide, and the bar is 80 narrower: 1360.
    const std::tuple<Screen, float, float> cases[] = {
        {{540, 960}, 0.5f, 1000}, {{1080, 2340}, 1, 1000}, {{768, 1024}, 1024.f / 1920, 1360}};
    for (const auto& [screen, scale, barWidth] : cases) {
        WorldState<Screen>() = screen;
        Step();
        // The corner's right edge is 20 units in and half its width is 100, so its middle is 120
        // from the side; 40 + 50 gives the 90 from the top.
        EXPECT_THAT(Get<Rect>("Corner").ScreenCenter(), IsAt(screen.width - 120 * scale, screen.height - 90 * scale));
        EXPECT_THAT(Get<Rect>("Bar").Size(), IsAt(barWidth, 200));
        // The bar begins 40 units in, and half of the toggle's 200 gives 140.
        EXPECT_THAT(Get<Rect>("Bar/Sound").ScreenCenter(), IsAt(140 * scale, 100 * scale));
    }
}

TEST_F(WidgetTest, WorldLocalAndAnchoredPositionsAgree) {
    const SceneObject& note = *Assets().FindTemplate("note");
    // The position is that of the top left corner: 30 units are 15 pixels, and 960 - 15 = 945.
    EXPECT_THAT(Instantiate(note, menu)->Position(), IsAt(15, 945));

    const Ref<Rect> placed = Instantiate(note, Vec3(100, 900, 0), NoRotation, menu)->Find<Rect>();
    widgets.VisibleTexts();
    EXPECT_THAT(placed->Owner().Position(), IsAt(100, 900));
    // In units from the top left corner: 100 / 0.5 = 200 and (900 - 960) / 0.5 = -120.
    EXPECT_THAT(placed->AnchoredPosition(), IsAt(200, -120));

    placed->Owner().SetLocalPosition(Vec3(0));
    // A local position of zero is the parent's middle, half of 1080 by 1920 away from the corner.
    EXPECT_THAT(placed->AnchoredPosition(), IsAt(540, -960));
    placed->SetAnchoredPosition(Vec2(0));
    EXPECT_THAT(placed->Owner().Position(), IsAt(0, 960));
}

TEST_F(WidgetTest, AButtonClicksOnlyWhenTheFingerLiftsOnItAndHidesTheTouchFromThePlayField) {
    // The button keeps a touch that began on it, even after the finger has left it.
    EXPECT_THAT(Flick(middle, openField), IsEmpty());
    // A touch that began outside belongs to the play field to its end, and lifting it over the
    // button clicks nothing.
    EXPECT_EQ(Flick(openField, middle).size(), 3u);
    EXPECT_THAT(Heard(), IsEmpty());

    // The button is 400 units wide, 100 pixels to each side, so this lies just inside.
    const Vec2 edge = middle + Vec2(99, 0);
    input.Press(0, edge);
    input.Press(1, middle);
    Step();
    EXPECT_TRUE(Get<Button>("Play").IsPressed());
    input.Release(1, middle);
    input.Release(0, edge);
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_FALSE(Get<Button>("Play").IsPressed());
    // Two fingers on one button still make a single click.
    EXPECT_THAT(Heard(), ElementsAre("play"));
}

TEST_F(WidgetTest, AButtonThatIsCoveredHiddenOrDestroyedUnderTheFingerDoesNotClick) {
    const Ref<SceneObject> play = menu->FindChild("Play");
    const auto interrupt = [&](const std::function<void()>& change) {
        input.Press(0, middle);
        // The button has to take the touch before the change, and the change has to be seen in a
        // frame before the finger lifts.
        Step();
        change();
        Step();
        input.Release(0, middle);
        EXPECT_THAT(Settle(), IsEmpty());
    };
    Ref<SceneObject> blocker;
    interrupt([&] { blocker = Spawn("blocker"); });
    blocker->SetActive(false);
    interrupt([&] { play->SetActive(false); });
    play->SetActive(true);
    // Being switched off also drops the pressed state, so the button does not come back half
    // pressed.
    EXPECT_FALSE(play->Find<Button>()->IsPressed());
    interrupt([&] { play->Destroy(); });
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(WidgetTest, SortOrderDecidesWhatIsOnTopAndThenAge) {
    const Ref<SceneObject> blocker = Spawn("blocker");
    const Ref<SceneObject> later = Spawn("menu");
    // The blocker's order of 10 beats the second menu, although that one is newer.
    EXPECT_THAT(Reachable(), IsEmpty());
    EXPECT_THAT(Tap(openField), IsEmpty());

    blocker->SetActive(false);
    Tap(middle);
    // With equal orders the newer menu is on top, and the older one hears nothing.
    EXPECT_THAT(later->Find<Ear>()->heard, ElementsAre("play"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(WidgetTest, LockedControlsSwallowTouchesAndInvisibleOnesLetThemThrough) {
    const Vec2 sound = Get<Rect>("Bar/Sound").ScreenCenter();
    EXPECT_THAT(Reachable(), ElementsAre("Sound", "Play"));

    // Locking the group also locks the toggle inside it.
    Get<WidgetGroup>("Bar").SetInteractable(false);
    Get<Button>("Play").SetInteractable(false);
    EXPECT_THAT(Reachable(), IsEmpty());
    EXPECT_THAT(Tap(sound), IsEmpty());
    EXPECT_THAT(Tap(middle), IsEmpty());
    EXPECT_THAT(Heard(), IsEmpty());

    Get<WidgetGroup>("Bar").SetOpacity(0);
    menu->FindChild("Play")->SetLocalScale(Vec3(0));
    // Both controls are still locked, but what cannot be seen takes no touches, whether through
    // opacity or scale.
    EXPECT_TRUE(widgets.IsOpen(sound));
    EXPECT_TRUE(widgets.IsOpen(middle));
}

TEST_F(WidgetTest, AToggleAnnouncesChangesOnlyWhoeverMakesThem) {
    const Ref<SceneObject> tick = menu->FindPath("Bar/Sound/Tick");
    EXPECT_FALSE(tick->IsActive());
    Tap(Get<Rect>("Bar/Sound").ScreenCenter());
    EXPECT_TRUE(tick->IsActive());
    // It is already on, so nothing is announced. Changes made by code are announced just like
    // those made by a finger.
    Get<Toggle>("Bar/Sound").SetOn(true);
    Get<Toggle>("Bar/Sound").SetOn(false);
    EXPECT_THAT(Heard(), ElementsAre("on", "off"));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsTrack) {
    Tap({170, 680});
    // The track is 400 pixels wide and starts at x = 70, so 170 is a quarter of the way.
    EXPECT_FLOAT_EQ(Get<Slider>("Volume").Value(), 0.25f);
    EXPECT_THAT(Get<Rect>("Volume/Fill").Size(), IsAt(200, 100));
    EXPECT_THAT(Get<Rect>("Volume/Fill").ScreenCenter(), IsAt(120, 680));
    // Beyond the end the value stays at 1, and the height of the finger does not matter.
    Flick({170, 680}, {900, 0});
    EXPECT_EQ(Get<Slider>("Volume").Value(), 1);
}

TEST_F(WidgetTest, ThePageScrollerComesToRestOnAPageEvenDuringAPause) {
    PageScroller& pager = *Spawn("pager")->Find<PageScroller>();
    for (int page = 0; page < 5; ++page) pager.AddPage(*Spawn("note")->Find<Rect>());
    pager.JumpToPage(2);
    // Pages are 400 units wide and the first one's middle is at 200, so page 2 lies at 1000.
    EXPECT_EQ(pager.Content().LocalPosition().x, -1000);
    SetTimeScale(0);

    const auto restAfterSlowDrag = [&](float pixels) {
        input.Press(0, middle);
        input.Move(0, middle + Vec2(pixels, 0));
        // Holding still for half a second takes the speed out of the drag, so the distance alone
        // decides.
        StepSeconds(0.5f);
        input.Release(0, middle + Vec2(pixels, 0));
        StepSeconds(1);
        return pager.Content().LocalPosition().x;
    };
    // 90 pixels are 180 units, less than half a page, so it springs back. 110 pixels are 220 units
    // and turn the page.
    EXPECT_EQ(restAfterSlowDrag(-90), -1000);
    EXPECT_EQ(restAfterSlowDrag(-110), -1400);
    // However far the drag, it ends at the last page: 4 * 400 + 200 = 1800.
    EXPECT_EQ(restAfterSlowDrag(-2000), -1800);

    // Just 60 units, but quick, which is enough to turn from page 4 to page 3.
    Flick(middle, middle + Vec2(30, 0));
    EXPECT_EQ(pager.CurrentPage(), 3);
}

TEST_F(WidgetTest, AnImmediateButtonReportsEachTapOnceAndGoesWithItsCaller) {
    const Ref<DeveloperButton> panel = CreateObject("Panel")->Add<DeveloperButton>();
    const Vec2 point(80, 840);
    // The button must have been asked for once before a finger can find it. It is placed in pixels
    // from the top left, so y = 840 is 120 down on a screen 960 high.
    Step();
    EXPECT_THAT(Tap(point), IsEmpty());
    // The further frames make sure that the tap is not reported twice.
    Step(3);
    EXPECT_EQ(panel->clicks, 1);
    panel->SetEnabled(false);
    Step();
    EXPECT_TRUE(widgets.IsOpen(point));
}

TEST_F(WidgetTest, LabelsFollowTheLanguageAtOnce) {
    std::string kept;
    WorldState<Localization>().OnLanguageSet([&](const std::string& name) { kept = name; });
    // An unknown language is kept by name, while the label shows the English text.
    for (const auto& [language, text] : {std::pair("Korean", "안녕"), {"English", "Hello"}, {"Elvish", "Hello"}}) {
        WorldState<Localization>().SetCurrentLanguage(language);
        EXPECT_THAT(widgets.VisibleTexts(), ElementsAre(text));
        EXPECT_EQ(kept, language);
    }
    // The callback writes to the local `kept`, so it is taken off before that goes out of scope.
    WorldState<Localization>().OnLanguageSet({});
    Get<Label>("Corner").SetText("12");
    EXPECT_THAT(widgets.VisibleTexts(), ElementsAre("12"));
    Get<Label>("Corner").SetPhrase("Unknown");
    EXPECT_THAT(widgets.VisibleTexts(), IsEmpty());
}

using WidgetAssetTest = WorldTest;

TEST_F(WidgetAssetTest, FaultyPhrasesAndSpritesStopTheStart) {
    const std::string both = "phrases: {Hi: {Korean: 안녕, English: Hi}}\n";
    const std::pair<std::string, std::string> cases[] = {
        {"Phrases: a\nphrases:\n  Hi: {English: Hi}", "test.yaml:3: the Korean text is missing"},
        {"Phrases: a\nphrases: {Hi: {Korean: 안녕, English: Hi, there}}", "expected Korean or English"},
        {"Phrases: a\n" + both + "---\nPhrases: b\n" + both, "'Hi' is also in"},
        {"template: t\ncomponents: {Label: {phrase: Hi}}", "there is no phrase 'Hi'"},
        {"Sprite: s\nsvg: <rect/>", "needs a 'size'"},
        {"Sprite: s\nsize: 10", "either 'svg' or 'file'"},
        {"Sprite: s\nborder: 5\nsvg: <svg viewBox='0 0 20 10'></svg>", "leave a middle"},
    };
    for (const auto& [yaml, problem] : cases) {
        // Nothing loaded by an earlier case may linger, or the phrase 'Hi' would already be known.
        world.emplace();
        EXPECT_THAT([&] { Load(yaml); }, testing::ThrowsMessage<AssetError>(HasSubstr(problem)));
    }
}

/// Every letter is one em wide.
TextLayout LayOut(std::string_view text, TextFormat format, Vec2 box) {
    format.size = 10;
    format.lineSpacing = 1;
    return LayOutText(text, format, box, [](char32_t) { return 1.f; });
}

std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (const PlacedLetter& placed : layout.letters) {
        // The letter before this one is its neighbour in memory, and the check for an empty result
        // keeps the first letter from looking back.
        if (!lines.empty() && (&placed - 1)->pen.y != placed.pen.y) lines += U'|';
        lines += placed.letter;
    }
    return lines;
}

TEST(TextLayoutTest, LinesBreakAtSpacesAndInsideWordsOnlyAsALastResort) {
    // Spaces are not placed as letters, so "ab cd" fills the first line and reads "abcd".
    EXPECT_EQ(Lines(LayOut("ab cd 가나다\ne", {.wrap = true}, {50, 100})), U"abcd|가나다|e");
    EXPECT_EQ(Lines(LayOut("abcdefg", {.wrap = true, .shrink = false}, {50, 100})), U"abcde|fg");
    // Even a box of no size gets one letter on each line, so the layout always comes to an end.
    EXPECT_EQ(Lines(LayOut("abc", {.wrap = true}, {0, 0})), U"a|b|c");
    // A sequence cut short gives one question mark and does not swallow the z after it; the two
    // stray bytes give one each.
    EXPECT_EQ(DecodeUtf8("a\xea\xb0z\x80\xff"), U"a?z??");
}

TEST(TextLayoutTest, TextShrinksOnlyAsFarAsItMust) {
    EXPECT_EQ(LayOut("abcde", {}, {50, 10}).size, 10);
    // A long word shrinks before it is broken: ten letters in 50 need size 5, as do two lines in a
    // height of 10. The lower limit allows for a size that is found by approximation.
    for (const TextLayout& layout : {LayOut("abcdefghij", {.wrap = true}, {50, 100}), LayOut("a\nb", {}, {50, 10})}) {
        EXPECT_LE(layout.size, 5);
        EXPECT_GT(layout.size, 4.7f);
    }
}

TEST(TextLayoutTest, TextIsAlignedInItsBox) {
    const auto firstPen = [](TextAlign across, VerticalAlign down) {
        return LayOut("ab", {.align = across, .verticalAlign = down}, {100, 50}).letters[0].pen;
    };
    // The pen is measured from the bottom left of the box. The top line starts at 40 and its
    // letters stand 1.5 above that; in the middle it starts at 20.
    EXPECT_THAT(firstPen(TextAlign::Left, VerticalAlign::Top), IsAt(0, 41.5f));
    EXPECT_THAT(firstPen(TextAlign::Center, VerticalAlign::Middle), IsAt(40, 21.5f));
    // The text is 20 wide, so at the right it begins at 100 - 20 = 80.
    EXPECT_THAT(firstPen(TextAlign::Right, VerticalAlign::Bottom), IsAt(80, 1.5f));
}

}  // namespace
}  // namespace Korvane
