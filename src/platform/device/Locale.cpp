/*
 * Splits a locale name into language and country, and looks the language up in a fixed table.
 */
#include "platform/device/Locale.h"

#include <utility>

namespace Korvane {

std::optional<Locale> Locale::Parse(std::string_view name) {
    // Cuts off encoding and modifier, so "C.UTF-8" counts as "C". Without either, the search gives
    // `npos` and the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
    const std::size_t separator = name.find('_');
    if (separator == std::string_view::npos) return Locale{std::string(name), ""};
    return Locale{std::string(name.substr(0, separator)), std::string(name.substr(separator + 1))};
}

SystemLanguage Locale::ToSystemLanguage() const {
    using enum SystemLanguage;
    static constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
        {"zh", Chinese}, {"en", English},    {"fr", French},  {"de", German},  {"ja", Japanese},
        {"ko", Korean},  {"pt", Portuguese}, {"ru", Russian}, {"es", Spanish},
    };
    for (const auto& [code, known] : Codes) {
        // The match is exact, so a code outside the table, such as "it", gives Unknown.
        if (code == language) return known;
    }
    return Unknown;
}

}  // namespace Korvane
