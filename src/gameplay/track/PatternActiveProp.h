#pragma once

#include "gameplay/track/PatternContent.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

/// A prop that is activated when its stage starts and rests again once that stage is cleared.
class PatternActiveProp : public PatternProp {
public:
    static void Describe(Fields<PatternActiveProp>& fields);

protected:
    void DoSubscribeEvents() override;
    void OnEnableRoutine() override;
    void OnDisableRoutine() override { UnsubscribeEvents(); }
    void OnDisposeRoutine() override;

private:
    bool OnStageStart(const StageStartData& data);
    bool OnStageClear(const StageClearData& data);

    bool useActivation = true;
};

}  // namespace Korvane::Runvale
