/*
 * Starts the listed analytics back ends in list order; each decides for itself when it is ready
 * for events.
 */
#include "services/analytics/AbstractAnalyticsManager.h"

namespace Korvane {

void AbstractAnalyticsManager::Describe(Fields<AbstractAnalyticsManager>& fields) {
    fields.Add("controllers", &AbstractAnalyticsManager::controllers);
}

void AbstractAnalyticsManager::OnStartRoutine() {
    for (const Ref<AnalyticsController>& controller : controllers) controller->Initialize();
}

}  // namespace Korvane
