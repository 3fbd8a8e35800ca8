#pragma once

#include "gameplay/track/PatternActiveProp.h"

namespace Korvane::Runvale {

/// A place where bots come onto the track.
class BotEntrance : public PatternActiveProp {};

/// Where a follower's speech bubble is shown.
class DialogPivot : public Component {};

/// Where bullets leave.
class MuzzlePivot : public Component {};

}  // namespace Korvane::Runvale
