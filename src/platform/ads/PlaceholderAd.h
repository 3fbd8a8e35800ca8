#pragma once

#include "engine/assets/Event.h"
#include "engine/scene/Component.h"
#include "platform/ads/AdResult.h"

namespace Korvane {

/// The screen that stands in for a video ad. Closing it before its time is up skips the ad.
class PlaceholderAd : public Component {
public:
    using Done = std::function<void(AdResult)>;

    static void Describe(Fields<PlaceholderAd>& fields);

    /// `done` runs when the player closes it.
    static void Show(std::string_view templateId, Done done);

private:
    void OnFirstFrame() override;
    void Close();

    float seconds = 3;        ///< Of real time.
    Event<float> onProgress;  ///< From 0 to 1.
    Event<> onFinished;

    Done done;
    bool finished = false;
};

}  // namespace Korvane
