#include "framework/utilities/OrderChildren.h"

#include "framework/utilities/Distribute.h"

namespace Korvane {

void OrderChildren::Describe(Fields<OrderChildren>& fields) {
    fields.Add("direction", &OrderChildren::direction)
        .Add("offset", &OrderChildren::offset)
        .Add("isInWorldSpace", &OrderChildren::isInWorldSpace)
        .Bind("OrderNow", &OrderChildren::OrderNow);
}

void OrderChildren::OrderNow() {
    Distribute(Owner().Children(), direction, offset, isInWorldSpace);
}

}  // namespace Korvane
