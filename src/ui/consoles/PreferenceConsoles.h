#pragma once

#include "ui/consoles/UIConsole.h"

namespace Korvane {
class Button;
class Label;
class Toggle;
}  // namespace Korvane

namespace Korvane::Runvale {

/// Shows who is playing, and the one of its two buttons that changes that. It keeps up while it is hidden.
class UILoginConsole : public UIConsole {
public:
    static void Describe(Fields<UILoginConsole>& fields);

private:
    void DoSubscribeEvents() override;
    void Refresh() override { RefreshButton(); }
    void RefreshButton();

    Ref<Button> loginButton;
    Ref<Button> logoutButton;
    Ref<Label> id;
};

class UISoundConsole : public UIConsole {
public:
    static void Describe(Fields<UISoundConsole>& fields);

private:
    void Refresh() override;

    Ref<Toggle> soundToggle;
};

/// Has nothing to keep current, as long as its label shows a phrase: those follow the language by themselves.
class UILanguageConsole : public UIConsole {
public:
    static void Describe(Fields<UILanguageConsole>& fields);

private:
    void DoSubscribeEvents() override;
    void Refresh() override {}

    Ref<Button> languageButton;
    Ref<Label> text;
};

}  // namespace Korvane::Runvale
