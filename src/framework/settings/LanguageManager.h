#pragma once

#include "framework/objects/MonoSingleton.h"
#include "messages/AppMessages.h"

namespace Korvane {

/// Switches the language of the interface on request.
class LanguageManager : public MonoSingleton<LanguageManager> {
private:
    void DoSubscribeEvents() override;
    void OnRequestLanguageChange(const LanguageChangeRequest& request);
};

}  // namespace Korvane
