#pragma once

namespace Korvane {

class TypeRegistry;

/// Lets asset files name the components and data assets of the user interface.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace Korvane
