#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// Lays its direct children out when asked to; see `Distribute`.
class OrderChildren : public Component {
public:
    static void Describe(Fields<OrderChildren>& fields);

    void OrderNow();

private:
    Vec3 direction{0};
    Vec3 offset{0};
    bool isInWorldSpace = false;
};

}  // namespace Korvane
