/*
 * Renders small scenes into an offscreen window and compares single pixels of the captured picture
 * with expected colours. A fixture loads its assets, opens a display of a known size and spawns a
 * scene; Draw then renders it and stores a capture in the shared `picture`. The pixel helpers read
 * that stored capture, so a change to the scene shows up in them after the next Draw and not
 * before. World points reach the picture through the main camera, widget points are pixels
 * already.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/WidgetGroup.h"
#include "platform/graphics/Display.h"
#include "sample/SampleScene.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using Rgb = glm::ivec3;

// Each channel may be off by up to 4, so 128 accepts 124 to 132. The channels are signed ints, so
// a negative difference does not wrap round before glm::abs.
MATCHER_P(Shows, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
    return glm::all(glm::lessThanEqual(glm::abs(arg - expected), Rgb(4)));
}

class DrawingTest : public WorldTest {
protected:
    // Has to run before Draw, which dereferences `display`. The world is told the same size as the
    // window, so that layout and camera agree with the picture.
    void Open(Screen size) {
        display.emplace(WindowOptions{.size = size, .offscreen = true});
        WorldState<Screen>() = size;
    }

    void Draw() {
        display->Draw();
        picture = display->GetWindow().Capture();
    }

    // Fractions are cut off, so x = 65.5 reads pixel 65. Rows count upwards: widgets anchored
    // BottomLeft are found at small y.
    Rgb AtPixel(Vec2 point) { return picture.At(static_cast<int>(point.x), static_cast<int>(point.y)); }
    Rgb At(Vec3 point) { return AtPixel(Camera::Main()->WorldToScreen(point)); }

    std::optional<Display> display;
    Picture picture{0, 0};
};

/// Seen from straight above: white ground for x below 0, and blue water lower down beside it. The sun throws each
/// shadow as far along z as its caster is high.
class PoolsideTest : public DrawingTest {
protected:
    static constexpr Rgb Blue{0, 0, 255};

    PoolsideTest() {
        // Seen from above, a slab is red for x from -2 to 2 and z from -1 to 1 around its
        // position, with a green block on top for x from 0.5 to 1.5. The green marks one side,
        // which lets a test tell left from right.
        Load(R"(
Model: poolside
shapes: [ffffff -5 0 0 10 2 20 glow, 0000ff 5 0 0 10 1 20 glow]
---
Model: slab
shapes: [ff0000 0 0 0 4 .1 2 glow, 00ff00 1 .1 0 1 .1 1 glow]
---
template: slab
components: {Renderer: {model: slab}}
---
template: overhead
position: [0, 50, 0]
rotation: [90, 0, 0]
components: {Camera: {height: 20}}
---
template: poolside
components: {Renderer: {model: poolside}}
children:
  Camera: {extends: overhead}
  Sun: {rotation: [45, 0, 0], components: {Light: }}
)");
        // The camera shows 20 units on 100 pixels, which makes five pixels to the unit, with x = 0
        // at pixel 50.
        Open({100, 100});
        Spawn("poolside");
    }

    Ref<Renderer> Slab(Vec3 position) {
        return Instantiate(*Assets().FindTemplate("slab"), position, NoRotation)->Find<Renderer>();
    }
};

TEST_F(PoolsideTest, ShadowsDarkenOnlyTheGroundAndOnlyOnce) {
    // The ground's top is at y = 2, so a slab at y = 7 is 5 above it and its shadow falls around z
    // = 5, from 4 to 6. The slabs cover x from -2 to 2 and from -5 to -1.
    Slab({0, 7, 0});
    Slab({-3, 7, 0});
    Draw();
    const Rgb shade = At({-4, 2, 5});
    EXPECT_LT(shade.r, 220);
    // The shade is bluish rather than grey.
    EXPECT_GT(shade.b, shade.r);
    // Both shadows overlap at x = -1.5, yet the ground is no darker there than at x = -4, which
    // lies under one of them.
    EXPECT_THAT(At({-1.5f, 2, 5}), Shows(shade));
    // z = 7 is past the shadow's end at z = 6.
    EXPECT_THAT(At({-4, 2, 7}), Shows(Rgb(255)));
    EXPECT_THAT(At({1, 2, 5}), Shows(Blue));

    Light::Main()->shadowStrength = 0;
    Draw();
    EXPECT_THAT(At({-4, 2, 5}), Shows(Rgb(255)));
}

TEST_F(PoolsideTest, SeeThroughThingsBlendFromFarToNear) {
    // The upper slab is spawned first, so drawing in order of creation would give the wrong mix.
    // From far to near, blue under half red is (128, 0, 128), and half black over that is (64, 0,
    // 64). The other way round would give (128, 0, 64).
    Slab({5, 9, 0})->OwnMaterial().tint = {0, 0, 0, 0.5f};
    Slab({5, 5, 0})->OwnMaterial().tint.a = 0.5f;
    Draw();
    EXPECT_THAT(At({4, 2, 0}), Shows(Rgb(64, 0, 64)));
}

TEST_F(PoolsideTest, AMirroredModelShowsItsOutside) {
    // A negative scale reverses the winding of the triangles, so face culling has to be reversed
    // too or the model is seen from within. The green block moves from x = 6 to x = 4.
    Slab({5, 5, 0})->Owner().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_THAT(At({4, 2, 0}), Shows(Rgb(0, 255, 0)));
    EXPECT_THAT(At({6, 2, 0}), Shows(Rgb(255, 0, 0)));
}

TEST_F(PoolsideTest, EdgesAreSmoothed) {
    // The slab's left edge is at x = 3.1, which is pixel 50 + 3.1 * 5 = 65.5. Half of pixel 65 is
    // covered, so red and blue mix evenly.
    Slab({5.1f, 5, 0});
    Draw();
    EXPECT_THAT(At({3.1f, 2, 0}), Shows(Rgb(128, 0, 128)));
}

/// Two canvas units to the pixel, on black.
class WidgetDrawingTest : public DrawingTest {
protected:
    WidgetDrawingTest() {
        // The frame's border reads left, top, right, bottom: the green middle of the drawing
        // begins 10 below its top and ends 30 above its bottom. The second picture fills just the
        // upper left quarter of its view box, the rest stays transparent.
        Load(R"(
Sprite: frame
size: [60, 60]
border: [20, 10, 20, 30]
svg: |
  <rect width="60" height="60" fill="#f00"/>
  <rect x="20" y="10" width="20" height="20" fill="#0f0"/>
---
template: screen
components: {Canvas: , WidgetGroup: }
children:
  Frame:
    components:
      Rect: {anchor: BottomLeft, size: [400, 200]}
      Image: {sprite: frame}
  Picture:
    components:
      Rect: {anchor: BottomLeft, position: [0, 300], size: [1080, 120]}
      Image: {sprite: {svg: '<svg viewBox="0 0 2 2" fill="#00f"><rect width="1" height="1"/></svg>'}}
  Text:
    components:
      Rect: {size: [400, 200]}
      Label: {size: 160, outline: 8, outlineColor: "#ff0000"}
)");
        Open({540, 960});
        screen = Spawn("screen");
    }

    /// What is not black in the upper part of the screen, where the label is.
    Area InkOf(const std::string& text) {
        screen->FindInChildren<Label>()->SetText(text);
        Draw();
        // Starts inside out, with a minimum beyond the 540 x 960 screen, so the first lit pixel
        // sets both corners. With no ink the size stays negative and fails the width check.
        Area ink{Vec2(1000), Vec2(0)};
        // Row 300 is above both pictures, the higher of which ends at pixel (300 + 120) / 2 = 210.
        for (Vec2 point(0, 300); point.y < 960; ++point.y) {
            for (point.x = 0; point.x < 540; ++point.x) {
                if (AtPixel(point) != Rgb(0)) ink = {glm::min(ink.min, point), glm::max(ink.max, point + 1.f)};
            }
        }
        return ink;
    }

    Ref<SceneObject> screen;
};

TEST_F(WidgetDrawingTest, SlicedSpritesKeepTheirEdgesAndOthersStretch) {
    const Rgb red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), black(0);
    // In pixels the frame is 200 x 100 with borders of 10 left and right, 15 below and 5 above, so
    // green spans x 10 to 189 and y 15 to 94. The other picture spans y 150 to 210, and its blue
    // quarter x below 270 and y from 180.
    const std::pair<Vec2, Rgb> expected[] = {
        {{9, 50}, red},     {{10, 50}, green},   {{189, 50}, green}, {{190, 50}, red},    {{200, 50}, black},
        {{100, 14}, red},   {{100, 15}, green},  {{100, 94}, green}, {{100, 95}, red},    {{100, 100}, black},
        {{269, 200}, blue}, {{270, 200}, black}, {{100, 180}, blue}, {{100, 179}, black},
    };
    Draw();
    for (const auto& [point, color] : expected) EXPECT_THAT(AtPixel(point), Shows(color)) << point.x << ", " << point.y;

    // Set on the root, the opacity has to reach the image in a child.
    screen->Find<WidgetGroup>()->SetOpacity(0.5f);
    Draw();
    EXPECT_THAT(AtPixel({100, 50}), Shows(green / 2));
}

TEST_F(WidgetDrawingTest, TextIsCentredAndShrinksIntoItsBox) {
    for (const char* text : {"HOH", "한글", "HHHHHHHHHH", "아주아주긴글"}) {
        const Area ink = InkOf(text);
        EXPECT_LT(glm::distance(ink.Center(), {270, 480}), 4) << text;
        // The box is 200 pixels wide, so the long texts must have shrunk to fit. The limit of 204
        // leaves 4 pixels of overhang.
        EXPECT_THAT(ink.Size().x, testing::AllOf(testing::Gt(130), testing::Le(204))) << text;
    }
}

TEST_F(WidgetDrawingTest, WhatTheAtlasDroppedIsDrawnAgain) {
    const Ref<Rect> stretched = screen->FindChild("Picture")->Find<Rect>();
    // The last height repeats the first after six others, so an image evicted in between has to be
    // made again.
    for (const float height : {1900.f, 1800.f, 1700.f, 1600.f, 1500.f, 1400.f, 1300.f, 1900.f}) {
        stretched->SetSize({2000, height});
        Draw();
        // The picture starts at pixel 150 and is height / 2 pixels tall, with blue in its upper
        // half. A share of 0.3 lies between 0.25 and 0.5 and so hits blue at each height.
        EXPECT_THAT(AtPixel({10, 150 + height * 0.3f}), Shows(Rgb(0, 0, 255)));
    }
}

class SampleSceneTest : public DrawingTest, public testing::WithParamInterface<Screen> {};

TEST_P(SampleSceneTest, EverythingIsDrawnInItsPlace) {
    Open(GetParam());
    const Ref<SceneObject> root = BuildSampleScene();
    StepSeconds(0.25f);
    Draw();
    // Pictures are saved if the variable names a folder. The width in the file name keeps one
    // screen size from overwriting the other.
    if (const char* folder = std::getenv("RUNVALE_SCREENSHOTS")) {
        picture.SavePng(fmt::format("{}/sample_{}.png", folder, picture.width));
    }

    const auto middleOf = [&](const std::string& path) {
        return root->FindPath("Screen/Panel/" + path)->Find<Rect>()->ScreenCenter();
    };
    // Takes a point in the body's own space, so it follows the figure through its hop.
    const auto onFigure = [&](Vec3 point) { return At(root->FindPath("Figure/Body")->ToWorld(point)); };
    EXPECT_THAT(At({20, 2, -30}), Shows(Rgb(0x45, 0xbd, 0xec))) << "the background";
    EXPECT_THAT(At({8, 2, -12}), Shows(Rgb(0x97, 0xd4, 0x56))) << "a tile";
    EXPECT_THAT(onFigure({0, 3.8f, 0}), Shows(Rgb(0xf0, 0x48, 0x4e))) << "the cap, at the top of the hop";
    // 0xb0 is 176, well below the green of 212 that the lit tile shows.
    EXPECT_LT(At({-2, 2, -9}).g, 0xb0) << "the figure's shadow";
    EXPECT_THAT(AtPixel(middleOf("Toggle")), Shows(Rgb(0x8a, 0x5c, 0xd6)));
    EXPECT_THAT(AtPixel(middleOf("Slider/Fill")), Shows(Rgb(0xff, 0x8c, 0x38)));

    // What lies around a point, within a share of the screen's width.
    const auto around = [&](Vec2 center, float share) {
        // Collects a square of pixels for things whose exact place is not fixed, such as sparks or
        // the strokes of letters. The reach grows with the screen: a share of 0.03 is about 16
        // pixels at a width of 540 and 32 at 1080.
        std::vector<Rgb> found;
        const float reach = share * static_cast<float>(picture.width);
        for (Vec2 offset(-reach); offset.y < reach; ++offset.y) {
            for (offset.x = -reach; offset.x < reach; ++offset.x) found.push_back(AtPixel(center + offset));
        }
        return found;
    };
    const auto expectAround = [&](Vec2 center, float share, Rgb color, const char* what) {
        // testing::Value gives a plain bool, so a failure prints the label and not the collected
        // pixels.
        EXPECT_TRUE(testing::Value(around(center, share), testing::Contains(Shows(color)))) << what;
    };
    expectAround(Camera::Main()->WorldToScreen({4, 6, 0}), 0.08f, {0xff, 0x9e, 0xbb}, "sparks");
    expectAround(middleOf("Pages/Content/Page/English"), 0.03f, {0x34, 0x42, 0x8f}, "outlined English");
    expectAround(middleOf("Pages/Content/Page/Korean"), 0.03f, {0x2b, 0x25, 0x40}, "Korean");
    expectAround(middleOf("Close"), 0.03f, {0x47, 0xc2, 0x6b}, "the button");
    expectAround(middleOf("Portrait"), 0.1f, {0xf0, 0x48, 0x4e}, "the cap in the render texture");
    expectAround(middleOf("Portrait"), 0.1f, {0xff, 0xf6, 0xe0}, "the panel through the render texture");
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleSceneTest, testing::Values(Screen{540, 960}, Screen{1080, 2340}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.width, test.param.height); });

}  // namespace
}  // namespace Korvane
