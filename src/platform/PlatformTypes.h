/*
 * Declares the registration of platform types, needing only a forward-declared registry.
 */
#pragma once

namespace Korvane {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace Korvane
