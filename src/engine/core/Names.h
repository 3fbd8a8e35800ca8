#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Korvane {

/// The name of a type without namespaces: "Door" for `Korvane::Runvale::Door`.
std::string PlainName(const std::type_info& type);

namespace Detail {

inline constexpr std::size_t MaxEnumerators = 24;

/// The compiler spells an enumerator as "Type::Name" and any other value as "(Type)7".
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, std::size_t... Index>
constexpr std::array<std::string_view, MaxEnumerators> EnumeratorNames(std::index_sequence<Index...>) {
    return {EnumeratorName<static_cast<Enum>(Index)>()...};
}

}  // namespace Detail

/// The names of a scoped enumeration with small values, indexed by value and empty where there is none.
template <class Enum>
inline constexpr auto EnumNames = Detail::EnumeratorNames<Enum>(std::make_index_sequence<Detail::MaxEnumerators>());

template <class Enum>
std::string_view EnumName(Enum value) {
    return EnumNames<Enum>.at(static_cast<std::size_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < EnumNames<Enum>.size(); ++index) {
        if (!name.empty() && EnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace Korvane
