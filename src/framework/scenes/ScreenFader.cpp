/*
 * Fades a full image between transparent and black around a scene change, and lets a splash screen
 * trigger that change after a delay. One task holds the current fade, so a fade-out replaces a
 * fade-in that is still running.
 */
#include "framework/scenes/ScreenFader.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"

namespace Korvane {

constexpr Color Transparent{0, 0, 0, 0};
constexpr Color Black{0, 0, 0, 1};

void ScreenFader::Describe(Fields<ScreenFader>& fields) {
    fields.Require("fadeImage", &ScreenFader::fadeImage)
        .Add("fadeSpeed", &ScreenFader::fadeSpeed)
        .Bind("EndScene", &ScreenFader::EndScene);
}

void ScreenFader::OnLoaded() {
    // The value divides the frame time in FadeTo: a negative one would keep t from ever reaching
    // 1.
    if (fadeSpeed <= 0) throw InvalidData("fadeSpeed must be above 0");
}

void ScreenFader::OnFirstFrame() {
    // EndScene may already have started a fade-out, which must not be replaced.
    if (!fade.IsRunning()) fade = StartRoutine(FadeIn());
}

void ScreenFader::EndScene(const std::string& sceneName) {
    // A finished FadeIn has switched the image off.
    fadeImage->Owner().SetActive(true);
    loadLevelName = sceneName;
    // Left running, FadeIn would fight over the colour and then hide the image.
    fade.Cancel();
    fade = StartRoutine(FadeOut());
}

Routine ScreenFader::FadeIn() {
    co_await FadeTo(Transparent);
    fadeImage->Owner().SetActive(false);
}

Routine ScreenFader::FadeOut() {
    co_await FadeTo(Black);
    LoadSceneAsync(loadLevelName);
}

Routine ScreenFader::FadeTo(Color target) {
    const Color start = fadeImage->GetColor();
    // With fadeSpeed 1.5 and frames of 0.03 seconds, t grows by 0.02 a frame, so the fade takes
    // about 50 frames.
    for (float t = 0; t < 1; t += Time().delta / fadeSpeed) {
        fadeImage->SetColor(Lerp(start, target, t));
        co_await NextFrame();
    }
}

void SplashScreen::Describe(Fields<SplashScreen>& fields) {
    fields.Require("screenFader", &SplashScreen::screenFader)
        .Require("levelToLoad", &SplashScreen::levelToLoad)
        .Add("splashScreenTime", &SplashScreen::splashScreenTime);
}

void SplashScreen::OnFirstFrame() {
    After(splashScreenTime, [this] { SplashScreenDone(); });
}

void SplashScreen::SplashScreenDone() {
    screenFader->EndScene(levelToLoad);
}

}  // namespace Korvane
