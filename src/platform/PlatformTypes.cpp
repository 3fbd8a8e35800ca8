/*
 * Registers the platform's own row and placeholder types with the type registry it is given.
 */
#include "platform/PlatformTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "platform/ads/PlaceholderAd.h"
#include "platform/gameservices/RecordRows.h"

namespace Korvane {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<AchievementRow, LeaderboardRow, PlaceholderAd>();
}

}  // namespace Korvane
