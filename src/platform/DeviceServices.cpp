/*
 * Builds the local services around one data folder, registers each under the type callers ask for,
 * and has the world poll those that need it.
 */
#include "platform/DeviceServices.h"

#include "engine/scene/Services.h"
#include "engine/scene/World.h"

namespace Korvane {

// Members are built in the order of their declaration, so device must stay first: the others take
// their folder from it.
DeviceServices::DeviceServices(DeviceOptions options)
    : device(std::move(options)),
      preferences(device.DataFolder()),
      saveFiles(device.DataFolder()),
      gameServices(device.DataFolder() / "game-services"),
      analytics(device.DataFolder() / "analytics.jsonl") {}

void DeviceServices::ProvideTo(World& world) {
    ProvideService<IDevice>(device);
    ProvideService<Preferences>(preferences);
    ProvideService<SaveFiles>(saveFiles);
    ProvideService<IGameServices>(gameServices);
    // The same object as above, offered also under its concrete type.
    ProvideService<LocalGameServices>(gameServices);
    ProvideService<IUnitAdNetwork>(unitAds);
    ProvideService<IPlacementAdNetwork>(placementAds);
    ProvideService<IAnalytics>(analytics);
    ProvideService<IHttpClient>(http);
    world.AddPoller([this] {
        saveFiles.LookAgain();
        http.Poll();
    });
}

}  // namespace Korvane
