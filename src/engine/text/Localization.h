#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

namespace Korvane {

struct Translations;

/// The game's phrases in the current language: `WorldState<Localization>()`.
class Localization {
public:
    /// "Korean", then "English".
    static std::span<const std::string_view> Languages();

    /// English until it is set.
    const std::string& CurrentLanguage() const { return language; }
    /// Labels follow at once. Under a name that is not among the languages they show English.
    void SetCurrentLanguage(std::string name);
    /// `listener` hears of every language set from now on, for keeping it between starts.
    void OnLanguageSet(std::function<void(const std::string&)> listener) { onLanguageSet = std::move(listener); }

    /// Empty when there is no such phrase.
    const std::string& Text(std::string_view phrase) const;
    /// For `OnLoaded`: throws `InvalidData` unless the phrase exists or its name is empty.
    void CheckPhrase(std::string_view phrase) const;

private:
    const Translations* Find(std::string_view phrase) const;

    std::string language = "English";
    std::function<void(const std::string&)> onLanguageSet;
    mutable std::map<std::string_view, const Translations*> index;  ///< Filled on first use.
};

/// The text of a phrase in the current language.
const std::string& Translate(std::string_view phrase);

}  // namespace Korvane
