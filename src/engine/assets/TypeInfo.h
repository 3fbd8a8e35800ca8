#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Names.h"
#include "engine/core/Object.h"

namespace Korvane {

class Asset;
class Component;
class Node;
class Reader;

/// From the objects and components of an original to their copies.
class CopyMap {
public:
    void Add(const Tracked& original, const Tracked& copy) { copies[original.GetHandle().index] = copy.GetHandle(); }
    /// The copy's handle, or `original` itself when its target was not copied.
    Handle operator()(Handle original) const;

private:
    std::unordered_map<std::uint32_t, Handle> copies;
};

/// One authored field. `holder` points at the `Object`, or at the plain record, that has it.
class Field {
public:
    Field(std::string_view fieldName, bool isRequired) : name(fieldName), required(isRequired) {}
    virtual ~Field() = default;

    virtual void Read(void* holder, const Node& node, Reader& reader) const = 0;
    virtual void Copy(const void* from, void* to) const = 0;
    virtual void Remap(void* holder, const CopyMap& copies) const = 0;
    virtual bool IsUnset(const void* holder) const = 0;

    /// The value inside `holder`; null unless it is a `T`.
    template <class T>
    T* As(Object& holder) const {
        return static_cast<T*>(Address(&holder, typeid(T)));
    }

    const std::string_view name;
    const bool required;

private:
    virtual void* Address(void* /*holder*/, const std::type_info& /*type*/) const { return nullptr; }
};

/// A member function that asset files can bind to an event or call by name.
class Operation {
public:
    using Arguments = std::span<const std::any>;

    Operation(std::string_view operationName, std::vector<std::type_index> parameterTypes)
        : name(operationName), parameters(std::move(parameterTypes)) {}
    virtual ~Operation() = default;

    virtual void Call(Object& target, Arguments arguments) const = 0;
    /// For an operation with one parameter: an argument written in the file, and the same for a copy.
    virtual std::any ReadArgument(const Node& node, Reader& reader) const = 0;
    virtual void RemapArgument(std::any& argument, const CopyMap& copies) const = 0;

    const std::string_view name;
    const std::vector<std::type_index> parameters;
};

/// What a class has said about itself in its `Describe`. Loading, checking and copying all work from this.
struct TypeInfo {
    enum class Family { Other, Component, Asset };

    std::string name;
    Family family = Family::Other;
    Object* (*construct)() = nullptr;  ///< Null for abstract classes and plain records.
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<std::unique_ptr<Operation>> operations;

    std::unique_ptr<Object> Create() const;
    const Operation* FindOperation(std::string_view operationName) const;
    /// Sets the fields that `map` names, and refuses any other key.
    void Read(void* holder, const Node& map, Reader& reader) const;
    void Remap(void* holder, const CopyMap& copies) const;
    /// Fails at `where` when a required field is unset.
    void CheckRequired(const void* holder, const Node& where) const;
    void AddComponentBasics();
};

namespace Detail {

/// A class without a `Describe` of its own inherits its base's, whose parameter names that base.
template <class Describer>
Describer* DescriberOf(void (*)(Fields<Describer>&));
template <class T>
using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;

template <class T>
void DescribeInto(TypeInfo& type) {
    Fields<Describer<T>> fields(type);
    T::Describe(fields);
}

template <class T>
TypeInfo BuildType() {
    TypeInfo type{.name = PlainName(typeid(T))};
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        type.construct = []() -> Object* { return new T(); };
    }
    if constexpr (std::is_base_of_v<Component, T>) type.AddComponentBasics();
    if constexpr (std::is_base_of_v<Asset, T>) type.family = TypeInfo::Family::Asset;
    DescribeInto<T>(type);
    return type;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = Detail::BuildType<T>();
    return type;
}

}  // namespace Korvane
