#include "framework/utilities/ActivateRandomChildren.h"

#include "framework/utilities/ActivateRandom.h"

namespace Korvane {

void ActivateRandomChildren::Describe(Fields<ActivateRandomChildren>& fields) {
    fields.Add("amount", &ActivateRandomChildren::amount).Add("children", &ActivateRandomChildren::children);
}

void ActivateRandomChildren::OnEnable() {
    if (children.empty()) children = Owner().Children();
    ActivateRandom(children, amount);
}

}  // namespace Korvane
