/*
 * Declares the function that adds the service types to a registry.
 */
#pragma once

namespace Korvane {

class TypeRegistry;

void RegisterServiceTypes(TypeRegistry& types);

}  // namespace Korvane
