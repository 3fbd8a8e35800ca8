#pragma once

namespace Korvane {

class TypeRegistry;

/// Lets asset files name the engine's components and data assets.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Korvane
