#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

// The screens that are nothing but their templates.
namespace Korvane {

/// Shown while an outside service is being waited for.
class UIAsyncOperationIndicator : public UISingleton<UIAsyncOperationIndicator, AsyncOperationIndicatorOpenRequest,
                                                     AsyncOperationIndicatorCloseRequest> {};

/// Takes all touches for as long as it is up.
class UIButtonBlocker : public UISingleton<UIButtonBlocker, ButtonBlockerOpenRequest, ButtonBlockerCloseRequest> {};

class UIPreferences : public UISingleton<UIPreferences, PreferencesOpenRequest, PreferencesCloseRequest> {};

namespace Runvale {

class UILoginPopup : public UISingleton<UILoginPopup, LoginPopupOpenRequest, LoginPopupCloseRequest> {};

class UILoginFailurePopup
    : public UISingleton<UILoginFailurePopup, LoginFailurePopupOpenRequest, LoginFailurePopupCloseRequest> {};

class UIUnderlayer : public UISingleton<UIUnderlayer, UnderlayerOpenRequest, UnderlayerCloseRequest> {};

}  // namespace Runvale
}  // namespace Korvane
