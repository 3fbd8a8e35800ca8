#include "engine/text/Localization.h"

#include <fmt/core.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Services.h"
#include "engine/text/Phrases.h"

namespace Korvane {

std::span<const std::string_view> Localization::Languages() {
    return LanguageNames;
}

void Localization::SetCurrentLanguage(std::string name) {
    language = std::move(name);
    if (onLanguageSet) onLanguageSet(language);
}

const std::string& Localization::Text(std::string_view phrase) const {
    static const std::string none;
    const Translations* translations = Find(phrase);
    if (!translations) return none;
    // The search stops short of the last language, English, which so stands in for any unknown one.
    const auto current = std::find(LanguageNames.begin(), LanguageNames.end() - 1, language);
    return translations->texts[current - LanguageNames.begin()];
}

void Localization::CheckPhrase(std::string_view phrase) const {
    if (!phrase.empty() && !Find(phrase)) throw InvalidData(fmt::format("there is no phrase '{}'", phrase));
}

const Translations* Localization::Find(std::string_view phrase) const {
    if (index.empty()) {
        for (const Phrases* document : Assets().All<Phrases>()) {
            for (const auto& [name, translations] : document->ByName()) index.emplace(name, &translations);
        }
    }
    const auto found = index.find(phrase);
    return found == index.end() ? nullptr : found->second;
}

const std::string& Translate(std::string_view phrase) {
    return WorldState<Localization>().Text(phrase);
}

}  // namespace Korvane
