#pragma once

#include "engine/assets/Documents.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"
#include "platform/DeviceServices.h"

namespace Korvane::Runvale {

struct ApplicationOptions {
    WorldOptions world;    ///< The seed and the calendar.
    DeviceOptions device;  ///< The data folder and the locale.
    Screen screen;
    IAudioDevice* audioDevice = nullptr;  ///< Must outlive the application. Without one nothing is heard.
};

/// The whole game, wired to its devices. Whoever owns it supplies the frames, the touches and the drawing.
class Application {
public:
    /// The start scene appears with the first frame. Throws `AssetError`.
    Application(const Documents& assets, ApplicationOptions options);

    /// Runs one frame that took `seconds`, up to but not including its drawing.
    void RunFrame(float seconds) { world.RunFrame(seconds); }

    DeviceServices& Devices() { return devices; }

    /// Every class and kind of document that the game's assets may name.
    static const TypeRegistry& Types();
    /// The `assets` folder beside the program, or else the one in the source tree that it was built from.
    static std::filesystem::path AssetsFolder();

private:
    void KeepLanguageBetweenStarts();

    DeviceServices devices;
    AudioManager audio;
    World world;  ///< Last, since its objects use the rest until they are gone.
};

}  // namespace Korvane::Runvale
