#pragma once

#include "services/analytics/AbstractAnalyticsManager.h"

namespace Korvane::Runvale {

/// Decides which records become which events.
class AnalyticsManager : public AbstractAnalyticsManager {
private:
    void DoSubscribeEvents() override;
};

}  // namespace Korvane::Runvale
