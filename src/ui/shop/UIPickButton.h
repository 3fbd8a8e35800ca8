#pragma once

#include "ui/consoles/UIConsole.h"

namespace Korvane::Runvale {

/// Says on the draw button whether the next draw is free.
class UIPickButton : public UIConsole {
public:
    static void Describe(Fields<UIPickButton>& fields);

private:
    void Refresh() override;

    Ref<SceneObject> defaultPickLabel;
    Ref<SceneObject> freePickLabel;
};

}  // namespace Korvane::Runvale
