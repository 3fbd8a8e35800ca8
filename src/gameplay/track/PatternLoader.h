#pragma once

#include "gameplay/track/StageData.h"
#include "messages/TrackMessages.h"

namespace Korvane::Runvale {

/// Chooses the pieces of the track: a stage's start piece, its loop pieces, its end piece, then the next stage's.
/// It runs ahead of the player; the stage that it is at is the blackboard's `PatternIndex`.
class PatternLoader : public MonoSingleton<PatternLoader> {
private:
    static constexpr int StartIsNext = -1;

    static Ref<Pattern> ChooseRandomPattern(const PatternGroup& group, int entrances);

    void DoSubscribeEvents() override;
    void OnInitializeStageDataRequest(const InitializeStageDataRequest& request) { Initialize(request.stageIndex); }
    bool OnGetPatternRequest(const GetPatternRequest&, GetPatternData& answer);

    void Initialize(int stageIndex);
    Ref<Pattern> GetPattern();
    Ref<Pattern> GetStartPattern() const;
    Ref<Pattern> GetEndPattern() const;
    Ref<Pattern> GetConnectorPattern() const;
    Ref<Pattern> GetLoopPattern() const;

    const StageData* currentData = nullptr;
    int tempStageIndex = 0;           ///< Of the piece handed out last.
    int tempLoopIndex = StartIsNext;  ///< Otherwise the number of loop pieces handed out in this stage.
    int prevTopEntrance = Pattern::AnyEntrance;
};

}  // namespace Korvane::Runvale
