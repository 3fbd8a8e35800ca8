/*
 * Copies an overlay template into the scene and marks the copy, not the template, to survive
 * loads; an unknown id is logged and yields null.
 */
#include "platform/Overlay.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Korvane {

Ref<SceneObject> ShowOverlay(std::string_view templateId) {
    const Ref<SceneObject> original = Assets().FindTemplate(templateId);
    if (!original) {
        Log::Error("There is no template {}", templateId);
        return nullptr;
    }
    const Ref<SceneObject> overlay = Instantiate(*original);
    KeepAcrossLoads(*overlay);
    return overlay;
}

}  // namespace Korvane
