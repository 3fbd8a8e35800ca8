/*
 * Runs an overlay for a fixed span of real time and reports one result to the caller. Show hands
 * the callback to the component in the new overlay, the tween started on the first frame sets
 * `finished`, and Close turns that flag into the result.
 */
#include "platform/ads/PlaceholderAd.h"

#include "platform/Overlay.h"

namespace Korvane {

void PlaceholderAd::Describe(Fields<PlaceholderAd>& fields) {
    fields.Add("seconds", &PlaceholderAd::seconds)
        .Add("onProgress", &PlaceholderAd::onProgress)
        .Add("onFinished", &PlaceholderAd::onFinished)
        .Bind("Close", &PlaceholderAd::Close);
}

void PlaceholderAd::Show(std::string_view templateId, Done done) {
    const Ref<SceneObject> overlay = ShowOverlay(templateId);
    if (const Ref<PlaceholderAd> ad = overlay ? overlay->Find<PlaceholderAd>() : nullptr) {
        ad->done = std::move(done);
    } else {
        done(AdResult::Failed);
    }
}

void PlaceholderAd::OnFirstFrame() {
    Tween({.duration = seconds, .ease = Ease::Linear, .clock = Clock::Real}, [this](float progress) {
        onProgress.Invoke(progress);
        finished = progress == 1;
        if (finished) onFinished.Invoke();
    });
}

void PlaceholderAd::Close() {
    Owner().Destroy();
    // The callback is moved out before it runs, so a second Close finds it empty and reports
    // nothing.
    if (const Done report = std::exchange(done, nullptr)) report(finished ? AdResult::Finished : AdResult::Skipped);
}

}  // namespace Korvane
