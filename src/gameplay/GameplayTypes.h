#pragma once

namespace Korvane {

class TypeRegistry;

/// Lets asset files name the components and data assets of the game's rules.
void RegisterGameplayTypes(TypeRegistry& types);

}  // namespace Korvane
