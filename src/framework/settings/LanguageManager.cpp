/*
 * Handles language requests by setting the current language, either the one named or the next in
 * the list, and then announces the change.
 */
#include "framework/settings/LanguageManager.h"

#include "engine/scene/Services.h"
#include "engine/text/Localization.h"

namespace Korvane {
namespace {

/// The last language is followed by the first, and an unknown one by itself.
std::string LanguageAfter(const std::string& current) {
    const auto languages = Localization::Languages();
    auto found = std::ranges::find(languages, current);
    // Must come before the increment below, which is not allowed on the end iterator. It also
    // covers an empty list, so front() has an element to return.
    if (found == languages.end()) return current;
    // With English and Korean listed in that order, Korean steps to the end and wraps to English.
    return std::string(++found == languages.end() ? languages.front() : *found);
}

}  // namespace

void LanguageManager::DoSubscribeEvents() {
    SubscribeEvent(&LanguageManager::OnRequestLanguageChange);
}

void LanguageManager::OnRequestLanguageChange(const LanguageChangeRequest& request) {
    Localization& localization = WorldState<Localization>();
    localization.SetCurrentLanguage(request.isToggle ? LanguageAfter(localization.CurrentLanguage())
                                                     : request.language);
    // Sent after the switch, so handlers that read the current language find the new one.
    Broadcast(LanguageChangeData{});
}

}  // namespace Korvane
