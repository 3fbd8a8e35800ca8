#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Korvane {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Body, BoxCollider, BoxCollider2D>();
}

}  // namespace Korvane
