#pragma once

#include "engine/scene/Scenes.h"
#include "framework/actions/UIAction.h"

namespace Korvane {

class SceneLoader;

/// Loads a scene directly: no loading screen and no `SceneLoadData`.
class LoadScene : public UIAction {
public:
    static void Describe(Fields<LoadScene>& fields);

    void Execute() const override { LoadSceneAsync(sceneIndex, mode); }

private:
    int sceneIndex = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
};

/// Loads a scene behind a loading screen.
class RequestLoadScene : public UIAction {
public:
    static void Describe(Fields<RequestLoadScene>& fields);

    void Execute() const override;
    SceneHandle Scene() const { return {sceneIndex}; }

private:
    Ref<SceneLoader> loaderPrefab;
    int sceneIndex = 0;
};

}  // namespace Korvane
