#include "ui/UiTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "ui/actions/RequestActions.h"
#include "ui/actions/ToggleActions.h"

namespace Korvane {

void RegisterUiTypes(TypeRegistry& types) {
    using namespace Runvale;
    RegisterRequestActions(types);
    types.Add<RequestToggleAction>();
}

}  // namespace Korvane
