/*
 * Turns the calls written for an event into bindings of a target, an operation and perhaps an
 * argument, and makes those calls when the event is invoked. Reading finds the target first, then
 * the operation on its type, then checks that the arguments fit, so that a wrong entry fails while
 * loading and not at the first call.
 */
#include "engine/assets/Event.h"

#include <fmt/core.h>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Korvane {
namespace {

/// The object itself or its first component with the operation `call`, which may be written "Class.Operation".
Object& FindCallee(SceneObject& object, const Node& call, std::string_view operation) {
    const std::size_t dot = call.Text().find('.');
    const auto offers = [&](const Object& candidate) {
        // A class prefix must equal the name of the candidate's type; the name of one of its base
        // classes does not match.
        return candidate.Type()->FindOperation(operation) &&
               (dot == std::string::npos || candidate.Type()->name == call.Text().substr(0, dot));
    };
    if (offers(object)) return object;
    for (const auto& component : object.Components()) {
        if (offers(*component)) return *component;
    }
    call.FailExpecting(fmt::format("an operation of \"{}\" or of one of its components", object.Name()));
}

std::pair<Object*, std::string> FindTarget(const Node& node, Reader& reader) {
    const Node* call = node.IsMap() ? node.Find("call") : nullptr;
    if (!call) return {&reader.ResolveAsset(node, Wanted::Of<Asset>()), "Execute"};

    // Without a dot, `npos + 1` is 0 and the text stays whole; "Animator.SetEnabled" gives
    // "SetEnabled".
    const std::string operation = call->Text().substr(call->Text().find('.') + 1);
    if (const Node* asset = node.Find("asset")) {
        node.AllowOnly({"asset", "call", "with"});
        return {&reader.ResolveAsset(*asset, Wanted::Of<Asset>()), operation};
    }
    node.AllowOnly({"target", "call", "with"});
    return {&FindCallee(reader.ResolveObject(node.At("target")), *call, operation), operation};
}

}  // namespace

void EventBindings::ReadBindings(const Node& node, Reader& reader, const std::vector<std::type_index>& argumentTypes) {
    // An asset that extends another is read more than once, so a later list replaces the earlier
    // one and does not add to it.
    bindings.clear();
    for (const Node& item : node.Items()) {
        const auto [target, name] = FindTarget(item, reader);
        Binding binding{target, target->Type()->FindOperation(name)};
        // Matters for assets: `FindCallee` has already made sure that an object or component has
        // the operation.
        if (!binding.operation) item.Fail(fmt::format("{} has no operation \"{}\"", target->Type()->name, name));

        // Types must agree exactly, without conversion: an event of `int` cannot feed a `float`
        // parameter. An operation without parameters fits any event and ignores what it sends.
        const std::vector<std::type_index>& parameters = binding.operation->parameters;
        if (const Node* argument = item.IsMap() ? item.Find("with") : nullptr) {
            binding.argument = binding.operation->ReadArgument(*argument, reader);
        } else if (!parameters.empty() && parameters != argumentTypes) {
            item.Fail(fmt::format("this event cannot supply the arguments of \"{}\"; give one with \"with\"", name));
        }
        bindings.push_back(std::move(binding));
    }
}

void EventBindings::Remap(const CopyMap& copies) {
    for (Binding& binding : bindings) {
        RemapValue(binding.target, copies);
        // Only the operation knows which type the `std::any` holds, so the remapping is left to
        // it.
        if (binding.argument.has_value()) binding.operation->RemapArgument(binding.argument, copies);
    }
}

void EventBindings::CallBindings(Operation::Arguments arguments) const {
    for (const Binding& binding : bindings) {
        if (!binding.target) continue;
        // A written argument is passed as a span of one, which is enough because `ReadArgument`
        // accepts only operations with a single parameter.
        binding.operation->Call(*binding.target,
                                binding.argument.has_value() ? std::span(&binding.argument, 1) : arguments);
    }
}

}  // namespace Korvane
