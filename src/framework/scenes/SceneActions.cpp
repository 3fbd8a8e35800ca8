/*
 * Binds the two scene-loading actions to their asset fields and sends the requested load through a
 * SceneLoader.
 */
#include "framework/scenes/SceneActions.h"

#include "framework/scenes/SceneLoader.h"

namespace Korvane {

// Real seconds: a load done after 0.2 still holds the loading screen for the full 1.
constexpr float LeastLoadSeconds = 1;

void LoadScene::Describe(Fields<LoadScene>& fields) {
    fields.Inherit<UIAction>().Add("sceneIndex", &LoadScene::sceneIndex).Add("mode", &LoadScene::mode);
}

void RequestLoadScene::Describe(Fields<RequestLoadScene>& fields) {
    fields.Inherit<UIAction>()
        .Require("loaderPrefab", &RequestLoadScene::loaderPrefab)
        .Add("sceneIndex", &RequestLoadScene::sceneIndex);
}

void RequestLoadScene::Execute() const {
    SceneLoader::Load(*loaderPrefab, sceneIndex, LeastLoadSeconds);
}

}  // namespace Korvane
