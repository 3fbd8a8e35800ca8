/*
 * Switches a prop on and off through stage messages, which it hears while enabled if
 * `useActivation` is set.
 */
#include "gameplay/track/PatternActiveProp.h"

namespace Korvane::Runvale {

void PatternActiveProp::Describe(Fields<PatternActiveProp>& fields) {
    fields.Add("useActivation", &PatternActiveProp::useActivation);
}

void PatternActiveProp::DoSubscribeEvents() {
    SubscribeEvent(&PatternActiveProp::OnStageStart);
    SubscribeEvent(&PatternActiveProp::OnStageClear);
}

void PatternActiveProp::OnEnableRoutine() {
    if (useActivation) SubscribeEvents();
}

void PatternActiveProp::OnDisposeRoutine() {
    PatternProp::OnDisposeRoutine();
    activate = false;
}

bool PatternActiveProp::OnStageStart(const StageStartData& data) {
    // A later stage's start counts too: a prop of stage 2 reacts to stage 3, but not to stage 1.
    // The result tells whether anything changed.
    if (activate || data.stageIndex < StageIndex()) return false;
    activate = true;
    return true;
}

bool PatternActiveProp::OnStageClear(const StageClearData& data) {
    if (!activate || data.stageIndex != StageIndex()) return false;
    activate = false;
    return true;
}

}  // namespace Korvane::Runvale
