#pragma once

#include <array>
#include <map>

#include "engine/assets/Asset.h"

namespace Korvane {

/// The languages of the game's texts, in their fixed order.
inline constexpr std::array<std::string_view, 2> LanguageNames{"Korean", "English"};

/// One phrase in every language, in the order of `LanguageNames`.
struct Translations {
    void Read(const Node& node, Reader& reader);

    std::array<std::string, LanguageNames.size()> texts;
};

/// Some of the game's phrases. There may be any number of these documents, but a name belongs to only one.
class Phrases : public Asset {
public:
    static void Describe(Fields<Phrases>& fields);
    void OnLoaded() override;

    const auto& ByName() const { return phrases; }

private:
    std::map<std::string, Translations> phrases;
};

}  // namespace Korvane
