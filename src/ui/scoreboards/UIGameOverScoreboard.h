#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane {
class Image;
class Label;
}  // namespace Korvane

namespace Korvane::Runvale {

/// Shows how the run ended. The message may be the name of a phrase.
class UIGameOverScoreboard
    : public UISingleton<UIGameOverScoreboard, GameOverScoreboardOpenRequest, GameOverScoreboardCloseRequest> {
public:
    static void Describe(Fields<UIGameOverScoreboard>& fields);

private:
    void BeforeOpenAnimation(const GameOverScoreboardOpenRequest& request) override;

    Ref<Image> image;
    Ref<Label> text;  ///< Keeps its own text for an ending without a message.
};

}  // namespace Korvane::Runvale
