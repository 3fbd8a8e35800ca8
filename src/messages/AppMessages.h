#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "messages/Forward.h"

// Start-up, scenes, language, sound and light.
//
// In all of this folder, a `...Request` asks one owner to act, a `...Data` tells what has happened and a `...Response`
// answers a question.
namespace Korvane {

/// The first step of start-up; `AppStartRequest` follows one frame later.
struct AppInitializeRequest {};
struct AppStartRequest {};

struct SaveFileChangeRequest {
    std::string ID;  ///< A platform user's id, or the device's identifier for a guest.
};

/// Sent only for loads behind the loading screen.
struct SceneLoadData {
    SceneHandle scene;
    LoadSceneMode mode = LoadSceneMode::Single;
};

struct LanguageChangeRequest {
    bool isToggle = false;  ///< Move to the next language and ignore `language`.
    std::string language;
};
struct LanguageChangeData {};

/// Makes the scene's main light look like `light`.
struct ChangeMainLightRequest {
    Ref<Light> light;
};

/// Ends every screen particle that follows `pivot`.
struct UITimedParticleEndRequest {
    Ref<SceneObject> pivot;
};

namespace Runvale {

struct GameSceneLoadRequest {};

/// Makes an object that was created at run time live and die with the game scene.
struct MoveObjectToMainSceneRequest {
    Ref<SceneObject> gameObject;
};

struct SoundToggleRequest {
    bool value = false;
};

}  // namespace Runvale
}  // namespace Korvane
