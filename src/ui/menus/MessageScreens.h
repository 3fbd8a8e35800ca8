#pragma once

#include "engine/widgets/Label.h"
#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane::Runvale {

/// Shows its request's message, and closes itself a while after the last one. The time stands still during a pause.
template <class TScreen, class TOpenRequest, class TCloseRequest>
class UITimedMessage : public UISingleton<TScreen, TOpenRequest, TCloseRequest> {
public:
    static void Describe(Fields<UITimedMessage>& fields) {
        fields.template Inherit<UISingleton<TScreen, TOpenRequest, TCloseRequest>>()
            .Require("label", &UITimedMessage::label)
            .Add("exitDelay", &UITimedMessage::exitDelay);
    }

protected:
    void BeforeOpenAnimation(const TOpenRequest& request) override {
        label->SetText(request.message);
        isExiting = false;
        exitDelta = 0;
    }

private:
    void OnFrame() final {
        if (exitDelta < exitDelay) {
            exitDelta += Time().delta;
        } else if (!std::exchange(isExiting, true)) {
            this->Dismiss();
        }
    }

    Ref<Label> label;
    float exitDelay = 1;

    float exitDelta = 0;
    bool isExiting = false;
};

/// A bar across the screen, at the height that the request gives.
class UIMessageBar : public UITimedMessage<UIMessageBar, MessageBarOpenRequest, MessageBarCloseRequest> {
public:
    static constexpr Vec3 PlainMessagePosition{0, -225, 0};

    static void Describe(Fields<UIMessageBar>& fields);

private:
    void BeforeOpenAnimation(const MessageBarOpenRequest& request) override;

    Ref<SceneObject> pivot;
};

/// What the partner's reward-points service has to say.
class UIVelmoraMessage
    : public UITimedMessage<UIVelmoraMessage, VelmoraMessageOpenRequest, VelmoraMessageCloseRequest> {};

}  // namespace Korvane::Runvale
