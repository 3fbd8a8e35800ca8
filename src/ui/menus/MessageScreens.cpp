/*
 * Puts the bar's pivot at the request's height, then lets UITimedMessage set the text and restart
 * the time until the bar closes.
 */
#include "ui/menus/MessageScreens.h"

#include "engine/graphics/Camera.h"

namespace Korvane::Runvale {
namespace {

// Without a main camera the height is 0 for either kind of request.
float Height(const MessageBarOpenRequest& request) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return 0;
    return request.useWorldPosition ? camera->WorldToScreen(request.position).y : request.position.y;
}

}  // namespace

void UIMessageBar::Describe(Fields<UIMessageBar>& fields) {
    fields.Inherit<UITimedMessage>().Require("pivot", &UIMessageBar::pivot);
}

void UIMessageBar::BeforeOpenAnimation(const MessageBarOpenRequest& request) {
    pivot->SetLocalPosition({0, Height(request), 0});
    UITimedMessage::BeforeOpenAnimation(request);
}

}  // namespace Korvane::Runvale
