#pragma once

#include "framework/objects/MonoObject.h"

namespace Korvane::Runvale {

/// A small panel that shows a piece of the preferences or the account. It only displays: its buttons work by actions.
class UIConsole : public MonoObject<UIConsole> {
protected:
    /// On the first frame, and whenever the console is enabled again.
    virtual void Refresh() = 0;

private:
    void OnStartRoutine() final {
        SubscribeEvents();
        isInitialized = true;
        Refresh();
    }
    void OnEnable() final {
        if (isInitialized) Refresh();
    }
    void OnDestroyRoutine() final { UnsubscribeEvents(); }

    bool isInitialized = false;
};

}  // namespace Korvane::Runvale
