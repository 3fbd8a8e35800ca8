#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// Writes the application's version into the label on its object.
class UIApplicationVersionLabel : public Component {
public:
    static void Describe(Fields<UIApplicationVersionLabel>& fields);

private:
    void OnFirstFrame() override;

    std::string format = "v{0}";
};

}  // namespace Korvane
