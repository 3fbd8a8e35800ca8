#pragma once

namespace Korvane {

class TypeRegistry;

namespace Runvale {

/// The actions by which buttons and lists in assets send requests. Only asset files name them.
void RegisterRequestActions(TypeRegistry& types);

}  // namespace Runvale
}  // namespace Korvane
