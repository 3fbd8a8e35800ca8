#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// Lays the shadow of its object's renderer at a height of its own.
class PlanarShadow : public Component {
public:
    static void Describe(Fields<PlanarShadow>& fields);

private:
    void OnFirstFrame() override;

    float planeHeight = 0;
};

}  // namespace Korvane::Runvale
