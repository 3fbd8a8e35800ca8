#include "gameplay/GameplayTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "gameplay/account/Memory.h"
#include "gameplay/session/Blackboard.h"

namespace Korvane {

void RegisterGameplayTypes(TypeRegistry& types) {
    using namespace Runvale;
    types.Add<Memory, Blackboard>();
}

}  // namespace Korvane
