#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvane {

/// Shows a screen of one of the local services: a copy of the template, which outlasts scene loads and closes itself.
/// Nothing, with an error, when there is no such template.
Ref<SceneObject> ShowOverlay(std::string_view templateId);

}  // namespace Korvane
