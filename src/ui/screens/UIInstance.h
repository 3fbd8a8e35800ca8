#pragma once

#include "framework/objects/MonoInstance.h"

namespace Korvane {

/// An item of a screen that spawns copies of itself.
template <class TUIInstance>
class UIInstance : public MonoInstance<TUIInstance> {};

}  // namespace Korvane
