#pragma once

#include <any>
#include <array>
#include <functional>

#include "engine/assets/Values.h"

namespace Korvane {

/// The part of an event that does not depend on its argument types.
class EventBindings {
public:
    void Remap(const CopyMap& copies);

protected:
    void ReadBindings(const Node& node, Reader& reader, const std::vector<std::type_index>& argumentTypes);
    void CallBindings(Operation::Arguments arguments) const;

private:
    struct Binding {
        Ref<Object> target;
        const Operation* operation = nullptr;
        std::any argument;  ///< Written in the file; takes the place of the event's own.
    };

    std::vector<Binding> bindings;
};

/// A list of calls authored in an asset file, made in order. A call whose target is gone is skipped.
///
///     onClick:
///       - actions/start                                     # an asset's Execute
///       - {type: RequestGamePause}                          # the same for an asset written on the spot
///       - {asset: sounds/click, call: Play}
///       - {target: ../Title, call: SetActive, with: false}  # an operation of an object or one of its components
///       - {target: /, call: Animator.SetEnabled, with: true}
///
/// An operation takes no argument, the one given by `with`, or exactly the event's own.
template <class... Args>
class Event : public EventBindings {
public:
    void Read(const Node& node, Reader& reader) { ReadBindings(node, reader, {typeid(Args)...}); }

    void Invoke(const Args&... arguments) const {
        const std::array<std::any, sizeof...(Args)> erased{arguments...};
        CallBindings(erased);
    }
};

}  // namespace Korvane
