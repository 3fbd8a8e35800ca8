#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

enum class SystemLanguage { Unknown, Chinese, English, French, German, Japanese, Korean, Portuguese, Russian, Spanish };

struct Locale {
    /// Reads a name such as "ko_KR.UTF-8". Nothing for "C", "POSIX" and the empty name.
    static std::optional<Locale> Parse(std::string_view name);

    SystemLanguage ToSystemLanguage() const;

    friend bool operator==(const Locale&, const Locale&) = default;

    std::string language;  ///< Such as "ko".
    std::string country;   ///< Such as "KR"; may be empty.
};

}  // namespace Korvane
