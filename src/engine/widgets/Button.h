/*
 * A clickable that answers each click, from a finger or from code, by invoking `onClick`.
 */
#pragma once

#include "engine/assets/Event.h"
#include "engine/widgets/Control.h"

namespace Korvane {

class Button : public Clickable {
public:
    static void Describe(Fields<Button>& fields);

    void Click() override { onClick.Invoke(); }

private:
    Event<> onClick;
};

}  // namespace Korvane
