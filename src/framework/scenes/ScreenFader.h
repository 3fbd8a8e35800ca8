#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

class Image;

/// Fades its scene in on the first frame, and out to black on the way to another.
class ScreenFader : public Component {
public:
    static void Describe(Fields<ScreenFader>& fields);

    void EndScene(const std::string& sceneName);

private:
    void OnLoaded() override;
    void OnFirstFrame() override;
    Routine FadeIn();
    Routine FadeOut();
    Routine FadeTo(Color target);

    Ref<Image> fadeImage;
    float fadeSpeed = 1.5f;  ///< The length of one fade, in seconds of game time.
    std::string loadLevelName;
    Task fade;
};

/// Shows its scene for a while, then has the fader lead to the next.
class SplashScreen : public Component {
public:
    static void Describe(Fields<SplashScreen>& fields);

private:
    void OnFirstFrame() override;
    void SplashScreenDone();

    Ref<ScreenFader> screenFader;
    std::string levelToLoad;
    float splashScreenTime = 2;
};

}  // namespace Korvane
