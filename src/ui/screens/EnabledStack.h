#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Services.h"

namespace Korvane {

/// The enabled components of one class, in the order in which they were enabled. They enter and leave by themselves.
template <class T>
class EnabledStack {
public:
    static void Enter(Ref<T> member) { Members().push_back(member); }
    static void Leave(Ref<T> member) { std::erase(Members(), member); }
    /// The one enabled last; false when there is none.
    static Ref<T> Top() { return Members().empty() ? Ref<T>() : Members().back(); }

private:
    static std::vector<Ref<T>>& Members() { return WorldState<EnabledStack>().members; }

    std::vector<Ref<T>> members;
};

}  // namespace Korvane
