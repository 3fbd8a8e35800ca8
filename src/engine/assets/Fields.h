/*
 * Lets authored fields and operations be reached by name through common interfaces, whatever their
 * C++ types. A class's `Describe` hands member pointers to `Fields<T>`, which wraps each in a
 * `MemberField` or `MemberOperation` and appends it to the `TypeInfo`. Readers, copies and events
 * then work with `void*` and `std::any`, and the wrappers cast back to the real types.
 */
#pragma once

#include <tuple>
#include <utility>

#include "engine/assets/Values.h"

namespace Korvane {

namespace Detail {

template <class Holder, class Value>
class MemberField final : public Field {
public:
    MemberField(std::string_view fieldName, bool isRequired, Value Holder::*pointer)
        : Field(fieldName, isRequired), member(pointer) {}

    void Read(void* holder, const Node& node, Reader& reader) const override { ReadValue(node, reader, Of(holder)); }
    void Copy(const void* from, void* to) const override { Of(to) = Of(from); }
    void Remap(void* holder, const CopyMap& copies) const override { RemapValue(Of(holder), copies); }
    // Tells `Require` what counts as left empty: an empty container or text, or a null pointer or
    // `Ref`.
    bool IsUnset(const void* holder) const override {
        if constexpr (requires(Value value) { value.empty(); }) {
            return Of(holder).empty();
        } else if constexpr (std::is_pointer_v<Value> || IsInstanceOf<Value, Ref>) {
            return !Of(holder);
        } else {
            // Other values, such as numbers, have no empty state and always count as set, even at
            // 0.
            return false;
        }
    }

private:
    // Gives the member only for exactly its own type, since the caller will use the untyped
    // address as that type.
    void* Address(void* holder, const std::type_info& type) const override {
        return type == typeid(Value) ? &Of(holder) : nullptr;
    }

    // A `void*` may only be cast back to the pointer type it came from. Holders derived from
    // `Object` must therefore be passed as `Object*`, and others as `Holder*`. The `const` is cast
    // away so that reading and writing share this method; only callers given a mutable holder may
    // write through the result.
    Value& Of(const void* holder) const {
        using Root = std::conditional_t<std::is_base_of_v<Object, Holder>, Object, Holder>;
        return static_cast<Holder*>(static_cast<Root*>(const_cast<void*>(holder)))->*member;
    }

    Value Holder::*member;
};

template <class Holder, class Method, class... Parameters>
class MemberOperation final : public Operation {
public:
    MemberOperation(std::string_view operationName, Method pointer)
        : Operation(operationName, {typeid(Parameters)...}), method(pointer) {}

    // Parameter i takes `arguments[i]`, so there must be at least as many arguments as parameters,
    // each of exactly the parameter's type; otherwise `any_cast` throws. `EventBindings` checks
    // this when it reads a binding. The method's result is dropped.
    void Call(Object& target, Arguments arguments) const override {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (static_cast<Holder&>(target).*method)(std::any_cast<const Parameters&>(arguments[Index])...);
        }
        (std::index_sequence_for<Parameters...>());
    }
    std::any ReadArgument(const Node& node, Reader& reader) const override {
        if constexpr (sizeof...(Parameters) == 1) {
            std::tuple<Parameters...> argument{};
            ReadValue(node, reader, std::get<0>(argument));
            return std::get<0>(argument);
        } else {
            node.Fail("only an operation with one parameter takes an argument");
        }
    }
    void RemapArgument([[maybe_unused]] std::any& argument, [[maybe_unused]] const CopyMap& copies) const override {
        // The cast yields a reference into the `std::any`, so the stored argument itself is
        // changed.
        if constexpr (sizeof...(Parameters) == 1) RemapValue(std::any_cast<Parameters&...>(argument), copies);
    }

private:
    Method method;
};

}  // namespace Detail

/// What a class's `static void Describe(Fields<T>&)` is handed, to name its authored fields and bindable operations.
/// Names must be string literals. Only the fields named here are carried into a copy.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& described) : type(described) {}

    /// Takes over what a base class describes. A class without a `Describe` of its own does so by itself.
    template <class Base>
    Fields& Inherit() {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Object, Base>);
        // The base's entries land in this same `TypeInfo`, so a derived type's table is complete
        // by itself.
        Detail::DescribeInto<Base>(type);
        return *this;
    }

    // `Holder` may be a base of `T`: `&T::member` has the base's type when the member is
    // inherited, and converts on the way into `AddField`.
    template <class Value, class Holder>
    Fields& Add(std::string_view name, Value Holder::*member) {
        return AddField<Value>(name, false, member);
    }

    /// A reference, list or text that must not be left empty.
    template <class Value, class Holder>
    Fields& Require(std::string_view name, Value Holder::*member) {
        return AddField<Value>(name, true, member);
    }

    template <class Result, class Holder, class... Parameters>
    Fields& Bind(std::string_view name, Result (Holder::*method)(Parameters...)) {
        return AddOperation<Parameters...>(name, method);
    }
    // `const` is part of a method pointer's type, so const methods need this second overload.
    template <class Result, class Holder, class... Parameters>
    Fields& Bind(std::string_view name, Result (Holder::*method)(Parameters...) const) {
        return AddOperation<Parameters...>(name, method);
    }

private:
    template <class Value>
    Fields& AddField(std::string_view name, bool required, Value T::*member) {
        type.fields.emplace_back(static_cast<Field*>(new Detail::MemberField<T, Value>(name, required, member)));
        return *this;
    }

    // References and `const` are stripped because a `std::any` holds plain values: a parameter
    // `const std::string&` is recorded, read and cast as `std::string`.
    template <class... Parameters, class Method>
    Fields& AddOperation(std::string_view name, Method method) {
        using Bound = Detail::MemberOperation<T, Method, std::remove_cvref_t<Parameters>...>;
        type.operations.emplace_back(static_cast<Operation*>(new Bound(name, method)));
        return *this;
    }

    TypeInfo& type;
};

}  // namespace Korvane
