/*
 * Answers requests for the next piece by stepping through a stage. The loop index and the number
 * of friends decide between a start, loop or end piece, and the far edge of each piece is kept for
 * matching the next loop piece. Requests are declined until a stage has been initialized.
 */
#include "gameplay/track/PatternLoader.h"

#include "engine/core/Random.h"
#include "gameplay/session/Blackboard.h"

namespace Korvane::Runvale {

void PatternLoader::DoSubscribeEvents() {
    SubscribeEvent(&PatternLoader::OnInitializeStageDataRequest);
    SubscribeEvent(&PatternLoader::OnGetPatternRequest);
}

bool PatternLoader::OnGetPatternRequest(const GetPatternRequest&, GetPatternData& answer) {
    if (!currentData) return false;
    answer.pattern = GetPattern();
    // Read after `GetPattern`, which sets it.
    answer.stageIndex = tempStageIndex;
    return true;
}

void PatternLoader::Initialize(int stageIndex) {
    Blackboard::i()->SetPatternIndex(stageIndex);
    currentData = &StageTable::i()->FindStageData(stageIndex);
    tempLoopIndex = StartIsNext;
    prevTopEntrance = Pattern::AnyEntrance;
}

Ref<Pattern> PatternLoader::GetPattern() {
    // Saved before an end piece moves `PatternIndex` on, so that piece still reports its own
    // stage.
    tempStageIndex = Blackboard::i()->PatternIndex();
    const bool atStart = tempLoopIndex == StartIsNext;
    // With a `loopCount` of 3, the start piece takes the index from -1 to 0 and three loop pieces
    // take it to 3. The end piece then follows if there are enough friends; otherwise more loop
    // pieces come first.
    const bool atEnd = !atStart && tempLoopIndex >= currentData->loopCount &&
                       Blackboard::i()->StageFriendCount() >= currentData->friendRequireCount;

    const Ref<Pattern> pattern = atStart ? GetStartPattern() : atEnd ? GetEndPattern() : GetLoopPattern();
    if (atEnd) {
        Initialize(tempStageIndex + 1);
    } else {
        ++tempLoopIndex;
    }
    prevTopEntrance = pattern->EntrancesTop();
    return pattern;
}

Ref<Pattern> PatternLoader::GetStartPattern() const {
    return ChooseRandomPattern(*currentData->startPattern, Pattern::AnyEntrance);
}

Ref<Pattern> PatternLoader::GetEndPattern() const {
    return ChooseRandomPattern(*currentData->endPattern, Pattern::AnyEntrance);
}

Ref<Pattern> PatternLoader::GetConnectorPattern() const {
    return ChooseRandomPattern(*currentData->connectorPattern, Pattern::AnyEntrance);
}

Ref<Pattern> PatternLoader::GetLoopPattern() const {
    std::vector<WeightedPatternGroup>& groups = currentData->loopPatternList;
    while (const WeightedPatternGroup* drawn = DrawByWeight(groups)) {
        if (const Ref<Pattern> pattern = ChooseRandomPattern(*drawn->value, prevTopEntrance)) return pattern;
        groups.erase(groups.begin() + (drawn - groups.data()));
    }
    // The connector is chosen without regard to the previous far edge.
    return GetConnectorPattern();
}

Ref<Pattern> PatternLoader::ChooseRandomPattern(const PatternGroup& group, int entrances) {
    const std::vector<Ref<Pattern>> fitting = group.Fitting(entrances);
    return fitting.empty() ? nullptr : Rng().Pick(fitting);
}

}  // namespace Korvane::Runvale
