#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Reader.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Math.h"

// How each kind of field is read from a file and carried into a copy. Besides those below, a field may be a record
// with a `Describe` of its own, or of any class with `void Read(const Node&, Reader&)` (and with
// `void Remap(const CopyMap&)` if it holds references to scene things).
namespace Korvane {

void ReadValue(const Node& node, Reader& reader, bool& value);
void ReadValue(const Node& node, Reader& reader, int& value);
void ReadValue(const Node& node, Reader& reader, std::int64_t& value);
void ReadValue(const Node& node, Reader& reader, float& value);
void ReadValue(const Node& node, Reader& reader, std::string& value);
/// A list of components, or one number for all of them.
void ReadValue(const Node& node, Reader& reader, Vec2& value);
void ReadValue(const Node& node, Reader& reader, Vec3& value);
void ReadValue(const Node& node, Reader& reader, Vec4& value);
/// Euler angles.
void ReadValue(const Node& node, Reader& reader, Quat& value);
void ReadValue(const Node& node, Reader& reader, Color& value);
void ReadValue(const Node& node, Reader& reader, Layer& value);
void ReadValue(const Node& node, Reader& reader, LayerMask& value);

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T>
concept DescribedRecord = requires {
    &T::Describe;
};

std::size_t ReadEnumerator(const Node& node, std::span<const std::string_view> names);

}  // namespace Detail

template <class T>
void ReadValue(const Node& node, Reader& reader, T& value) {
    if constexpr (requires { value.Read(node, reader); }) {
        value.Read(node, reader);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(Detail::ReadEnumerator(node, EnumNames<T>));
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cvref_t<decltype(*value)>;
        value = node.IsNull() ? nullptr : static_cast<Target*>(&reader.ResolveAsset(node, Wanted::Of<Target>()));
    } else if constexpr (Detail::IsInstanceOf<T, Ref>) {
        using Target = std::remove_reference_t<decltype(*value)>;
        value = node.IsNull() ? T() : T(reader.ResolveSceneThing(node, Wanted::Of<Target>()).GetHandle());
    } else if constexpr (Detail::IsInstanceOf<T, std::optional>) {
        value.reset();
        if (!node.IsNull()) ReadValue(node, reader, value.emplace());
    } else if constexpr (Detail::IsInstanceOf<T, std::vector>) {
        value.clear();
        for (const Node& item : node.Items()) {
            if (item.IsNull()) item.Fail("a list entry must not be empty");
            ReadValue(item, reader, value.emplace_back());
        }
    } else if constexpr (Detail::IsInstanceOf<T, std::map>) {
        value.clear();
        for (const Node::Entry& entry : node.Entries()) {
            typename T::key_type key{};
            ReadValue(entry.key, reader, key);
            ReadValue(entry.value, reader, value[key]);
        }
    } else {
        static_assert(Detail::DescribedRecord<T>, "this type cannot be authored");
        Detail::Describer<T>* holder = &value;
        TypeOf<T>().Read(holder, node, reader);
        TypeOf<T>().CheckRequired(holder, node);
    }
}

/// Makes the references in a copied value point inside the copy.
template <class T>
void RemapValue(T& value, const CopyMap& copies) {
    if constexpr (requires { value.Remap(copies); }) {
        value.Remap(copies);
    } else if constexpr (Detail::IsInstanceOf<T, Ref>) {
        value = T(copies(value.GetHandle()));
    } else if constexpr (Detail::IsInstanceOf<T, std::optional>) {
        if (value) RemapValue(*value, copies);
    } else if constexpr (Detail::IsInstanceOf<T, std::vector>) {
        for (auto& item : value) RemapValue(item, copies);
    } else if constexpr (Detail::IsInstanceOf<T, std::map>) {
        for (auto& entry : value) RemapValue(entry.second, copies);
    } else if constexpr (Detail::DescribedRecord<T>) {
        TypeOf<T>().Remap(static_cast<Detail::Describer<T>*>(&value), copies);
    }
}

}  // namespace Korvane
