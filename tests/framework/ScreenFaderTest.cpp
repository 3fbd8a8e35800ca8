/*
 * Runs a splash scene from its first frame until the next scene is active, reading the state of
 * the cover image on the way.
 */
#include "engine/widgets/Image.h"
#include "framework/FrameworkTypes.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using Splash = WorldTest;

TEST_F(Splash, FadesInWaitsAndFadesOutToTheNextScene) {
    RegisterFrameworkTypes(types);
    Load(R"(
scene: splash
number: 0
children:
  Screen:
    components:
      Canvas:
      ScreenFader: {fadeImage: ./Cover}
      SplashScreen: {screenFader: ., levelToLoad: next}
    children:
      Cover: {components: {Image: {color: "#000000"}}}
---
scene: next
number: 1
)");
    LoadSceneAsync(0);
    StepSeconds(0.75f);
    const Ref<Image> cover = FindAllInWorld<Image>().at(0);
    // Half clear after 0.75 s, so the cover is hidden by 1.75 s.
    EXPECT_NEAR(cover->GetColor().a, 0.5f, 0.05f);
    StepSeconds(1);
    EXPECT_FALSE(cover->IsLive());
    StepSeconds(1.65f);
    EXPECT_TRUE(cover->IsLive());
    // At 3.4 s the cover is back and nearly opaque; the scene changes within the next 0.3 s.
    EXPECT_GT(cover->GetColor().a, 0.85f);
    StepSeconds(0.3f);
    EXPECT_EQ(ActiveSceneName(), "next");
}

}  // namespace
}  // namespace Korvane
