/*
 * Loads a follower's own fields on top of those of a bot. The three routines are required, while
 * the effects and the experience may be left out.
 */
#include "gameplay/bots/FollowerData.h"

#include "framework/effects/FXPlayData.h"
#include "gameplay/bots/Follower.h"
#include "gameplay/combat/HitRoutines.h"
#include "gameplay/session/FlowRoutines.h"

namespace Korvane::Runvale {

void FollowerData::Describe(Fields<FollowerData>& fields) {
    fields.Inherit<BotData>()
        .Add("onRescueFX", &FollowerData::onRescueFX)
        .Add("onReleaseFX", &FollowerData::onReleaseFX)
        .Require("onHitRoutine", &FollowerData::onHitRoutine)
        .Require("onRingOutRoutine", &FollowerData::onRingOutRoutine)
        .Require("onFallOutRoutine", &FollowerData::onFallOutRoutine)
        .Add("exp", &FollowerData::exp);
}

void FollowerData::OnLoaded() {
    BotData::OnLoaded();
    // Checked at load, so that a prefab without a Follower stops here and not when it is first
    // used.
    if (!prefab.As<Follower>()) throw InvalidData("\"prefab\" must carry a Follower");
}

// Require in Describe is what lets this dereference the field directly.
const OnCharacterRingOutRoutine& FollowerData::OnRingOutRoutine() const {
    return *onRingOutRoutine;
}

const OnCharacterFallOutRoutine& FollowerData::OnFallOutRoutine() const {
    return *onFallOutRoutine;
}

}  // namespace Korvane::Runvale
