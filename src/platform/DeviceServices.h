#pragma once

#include "platform/ads/LocalPlacementAdNetwork.h"
#include "platform/ads/LocalUnitAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/device/DesktopDevice.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/http/HttpsClient.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFiles.h"

namespace Korvane {

class World;

/// The desktop forms of everything that the game asks of a device, apart from picture, sound and touch.
struct DeviceServices {
    explicit DeviceServices(DeviceOptions options);

    /// Offers them all through `Service<T>()`. They must outlive the world.
    void ProvideTo(World& world);

    DesktopDevice device;
    Preferences preferences;
    SaveFiles saveFiles;
    LocalGameServices gameServices;
    LocalUnitAdNetwork unitAds;
    LocalPlacementAdNetwork placementAds;
    LocalAnalytics analytics;
    HttpsClient http;
};

}  // namespace Korvane
