#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"

namespace Korvane {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Body, BoxCollider, BoxCollider2D>();
    types.Add<Camera, Light, Material, Model, Palette, Renderer>();
}

}  // namespace Korvane
