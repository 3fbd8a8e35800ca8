/*
 * Checks stage rows as they load and answers which row and which pieces apply. Filtering by
 * entrance mask serves two ends: picking pieces that can follow another, and proving at load time
 * that the essential groups can be used at all. Bad data ends in an InvalidData exception, so
 * lookups can rely on what was checked.
 */
#include "gameplay/track/StageData.h"

#include <fmt/core.h>

#include "gameplay/items/ItemData.h"
#include "gameplay/session/FlowRoutines.h"

namespace Korvane::Runvale {

void PatternGroup::Describe(Fields<PatternGroup>& fields) {
    fields.Add("patternList", &PatternGroup::patternList);
}

std::vector<Ref<Pattern>> PatternGroup::Fitting(int entrances) const {
    std::vector<Ref<Pattern>> fitting = patternList;
    // Works on a copy, so patternList stays whole; the result keeps its order and is empty when
    // nothing fits.
    std::erase_if(fitting, [&](Ref<Pattern> pattern) { return !pattern->CanFollow(entrances); });
    return fitting;
}

void StageData::Describe(Fields<StageData>& fields) {
    fields.Add("stageIndex", &StageData::stageIndex)
        .Require("startPattern", &StageData::startPattern)
        .Require("endPattern", &StageData::endPattern)
        .Require("connectorPattern", &StageData::connectorPattern)
        .Add("loopPatternList", &StageData::loopPatternList)
        .Add("itemProbabilityTable", &StageData::itemProbabilityTable)
        .Add("loopCount", &StageData::loopCount)
        .Add("friendRequireCount", &StageData::friendRequireCount)
        .Require("onStageExitHitRoutine", &StageData::onStageExitHitRoutine)
        .Require("onStageStartHitRoutine", &StageData::onStageStartHitRoutine);
}

void StageData::OnLoaded() {
    const std::pair<const char*, const PatternGroup*> essentials[] = {
        {"startPattern", startPattern}, {"endPattern", endPattern}, {"connectorPattern", connectorPattern}};
    for (const auto& [field, group] : essentials) {
        // One usable piece is enough; the others in the group may still be closed.
        if (!group->Fitting(Pattern::AnyEntrance).empty()) continue;
        throw InvalidData(fmt::format("\"{}\" needs a piece with an open column at its near edge", field));
    }
    for (const WeightedPatternGroup& loop : loopPatternList) {
        // A weight of 0 passes, and so does an empty list.
        if (!loop.value || loop.weight < 0) throw InvalidData("a loop entry needs a group and a weight of 0 or more");
    }
}

const StageData& StageTable::FindStageData(int stageIndex) const {
    const StageData* row = Find([&](const StageData& stage) { return stage.stageIndex == stageIndex; });
    // With rows for stages 0, 1 and 2, a request for 7 gets the last row. This needs at least one
    // row, which OnLoaded ensures.
    return row ? *row : *At(Count() - 1);
}

void StageTable::OnLoaded() {
    if (Count() == 0) throw InvalidData("there must be at least one stage");
}

}  // namespace Korvane::Runvale
