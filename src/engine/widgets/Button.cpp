/*
 * Opens `onClick` to data, beside the fields of `Clickable`.
 */
#include "engine/widgets/Button.h"

namespace Korvane {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Clickable>().Add("onClick", &Button::onClick);
}

}  // namespace Korvane
