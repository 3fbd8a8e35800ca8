/*
 * Fills the preference panels from the current login, sound setting and language. UIConsole drives
 * them: it subscribes first, then calls Refresh on the first frame and again on each later
 * enabling. The login panel also refreshes on messages.
 */
#include "ui/consoles/PreferenceConsoles.h"

#include "engine/scene/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "gameplay/account/Memory.h"
#include "messages/AppMessages.h"
#include "messages/ServiceMessages.h"
#include "platform/gameservices/IGameServices.h"

namespace Korvane::Runvale {

constexpr char GuestPhrase[] = "Preferences_Guest";

void UILoginConsole::Describe(Fields<UILoginConsole>& fields) {
    fields.Require("loginButton", &UILoginConsole::loginButton)
        .Require("logoutButton", &UILoginConsole::logoutButton)
        .Require("id", &UILoginConsole::id);
}

void UILoginConsole::DoSubscribeEvents() {
    SubscribeEvent<LoginData>(&UILoginConsole::RefreshButton);
    SubscribeEvent<LogoutData>(&UILoginConsole::RefreshButton);
}

void UILoginConsole::RefreshButton() {
    // Read from the service and not from a message, so login, logout and a plain Refresh can share
    // this method.
    const LocalUser& user = Service<IGameServices>().User();
    loginButton->Owner().SetActive(!user.authenticated);
    logoutButton->Owner().SetActive(user.authenticated);
    if (user.authenticated) {
        // A display name is literal text, while the guest entry is a phrase key and so follows the
        // language.
        id->SetText(user.displayName);
    } else {
        id->SetPhrase(GuestPhrase);
    }
}

void UISoundConsole::Describe(Fields<UISoundConsole>& fields) {
    fields.Require("soundToggle", &UISoundConsole::soundToggle);
}

void UISoundConsole::Refresh() {
    soundToggle->SetOn(Memory::UseSound());
}

void UILanguageConsole::Describe(Fields<UILanguageConsole>& fields) {
    fields.Add("languageButton", &UILanguageConsole::languageButton).Add("text", &UILanguageConsole::text);
}

void UILanguageConsole::DoSubscribeEvents() {
    SubscribeEvent<LanguageChangeData>(&UILanguageConsole::Refresh);
}

}  // namespace Korvane::Runvale
