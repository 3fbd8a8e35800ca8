#pragma once

namespace Korvane {

class TypeRegistry;

/// Lets asset files name the components and data assets of the framework.
void RegisterFrameworkTypes(TypeRegistry& types);

}  // namespace Korvane
