/*
 * Makes the service classes known to the type registry, one call for each area: platform sign-in
 * and cloud, achievements, ads, analytics and reward points.
 */
#include "services/ServiceTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "services/achievements/AchievementRouter.h"
#include "services/achievements/RewardTables.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobController.h"
#include "services/ads/ZentorADController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/gameservices/CloudActions.h"
#include "services/gameservices/GPGSManager.h"
#include "services/gameservices/PlatformManager.h"
#include "services/rewardpoints/VelmoraRelay.h"
#include "services/rewardpoints/VelmoraSettings.h"

namespace Korvane {

void RegisterServiceTypes(TypeRegistry& types) {
    using namespace Runvale;
    // The classes come from two namespaces: `AchievementRouter` and its tables live in
    // `Korvane::Runvale`, `AdManager` in `Korvane` itself. The directive above lets both be named
    // plainly.
    types.Add<PlatformManager, GPGSManager, RequestCloudLoad, RequestCloudSave>();
    // Tables and their row types are added beside the router that reads them. Their common base,
    // `AchievementRewardData`, is not added.
    types.Add<AchievementRouter, ScoreRewardTable, PlayCountRewardTable, PlatformAchievementRewardData,
              InternalAchievementRewardData>();
    types.Add<AdManager, AdmobController, ZentorADController>();
    types.Add<AnalyticsManager, FirebaseManager>();
    types.Add<VelmoraManager, VelmoraRelay, VelmoraSettings>();
}

}  // namespace Korvane
