/*
 * Sets up the device, requests a language if none has been chosen yet, then broadcasts the two
 * start-up requests from a routine.
 */
#include "framework/scenes/_APP.h"

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "framework/settings/DeviceFlag.h"
#include "messages/AppMessages.h"
#include "platform/device/IDevice.h"

namespace Korvane::Runvale {
namespace {

constexpr int FramesPerSecond = 60;

/// Such as "ko_KR"; empty when the device has no locale.
std::string ReadLocale(const IDevice& device) {
    const std::optional<Locale> locale = device.DefaultLocale();
    if (!locale) {
        Log::Message("locale null");
        return {};
    }
    std::string text = locale->language + "_" + locale->country;
    Log::Message("Android lang: {}", text);
    return text;
}

}  // namespace

void _APP::OnFirstFrame() {
    IDevice& device = Service<IDevice>();
    device.SetTargetFrameRate(FramesPerSecond);
    device.SetLoadingPriority(LoadingPriority::High);

    // The country decides, not the language: "ko_KR" and "en_KR" both match, "en_US" does not. An
    // empty locale does not match either and so leads to English.
    const bool inKorea = ReadLocale(device).find("KR") != std::string::npos;
    // The stored flag keeps later starts from overriding a language the player has switched to.
    if (!LanguageInitializedFlag.Get()) {
        Broadcast(LanguageChangeRequest{.language = inKorea ? "Korean" : "English"});
        LanguageInitializedFlag.Set(true);
    }
    StartRoutine(Start());
}

Routine _APP::Start() {
    Broadcast(AppInitializeRequest{});
    // The order matters to the save store, which prepares its guest file on the first request and
    // selects its start file on the second.
    co_await NextFrame();
    Broadcast(AppStartRequest{});
}

}  // namespace Korvane::Runvale
